#pragma once

#include "base/Services.h"
#include "components/AppSkin.h"
#include "components/BWDisplayUtils.h"

#include <QImage>
#include <QWidget>

#include <functional>

/// How avatars fetch their pictures; the network layer fills it in. Without it every load fails.
struct AvatarFetch {
    static AvatarFetch& instance() { return Services::current().get<AvatarFetch>(); }

    /// Fetches `url` and calls `done` once with the bytes, or with `ok` false on failure.
    std::function<void(const QString& url, std::function<void(const QByteArray& data, bool ok)> done)> fetch;

private:
    friend class ::Services;
    AvatarFetch() = default;
};

/// A framed square avatar: a picture loaded from a web address, or an icon picture, falling back to the
/// default user picture. The owner sets the size (50 x 50 units).
class CustomImageLoader : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit CustomImageLoader(QWidget* parent = nullptr);

    bool useDefaultUserIcon() const { return defaultUserIcon; }
    /// On: shows the default user picture now, and again whenever a load fails.
    void setUseDefaultUserIcon(bool use);

    const AppSkin::Icon& icon() const { return iconPicture; }
    /// Shows an icon picture in place of any loaded picture.
    void setIcon(const AppSkin::Icon& icon);

    QString url() const { return address; }
    /// Starts loading the picture at a new address; the same address again does nothing. A load still
    /// pending for the previous address is dropped.
    void setUrl(const QString& url);

    /// The loaded picture, or a null image.
    const QImage& bitmap() const { return loaded; }

    void removeAllItems() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void loadFinished(const QByteArray& data, bool ok);
    void loadFailed();

    bool defaultUserIcon = false;
    AppSkin::Icon iconPicture;
    QString address;
    QImage loaded;
    /// Identifies the load whose answer is still wanted.
    int loadGeneration = 0;
};
