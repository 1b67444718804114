#pragma once

#include "base/Services.h"
#include "model/PageAssetsLoader.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class SlideAssetsLoader;
struct AssetLoadState;

/// The document pictures on their way, one load per package path, shared by every picture control that shows
/// the path. A load sits in the document's load queue until the document closes, so a picture that failed is
/// not asked for again meanwhile; a control that asks for it then hears of the failure at once.
class ImageLoads final : public QObject {
    Q_OBJECT
public:
    static ImageLoads& instance() { return Services::current().get<ImageLoads>(); }
    ~ImageLoads() override;

    /// Starts the load of the path unless one is queued already. The answer arrives later, as `loaded` or
    /// `failed`, for every asker.
    void request(const QString& path);

Q_SIGNALS:
    void loaded(const QString& path, const QImage& bitmap);
    void failed(const QString& path);

private:
    friend class ::Services;
    ImageLoads();

    struct Load {
        std::shared_ptr<AssetLoadState> state;
        QPointer<SlideAssetsLoader> loader;
        bool reported = false;
    };
    void arrived(const AssetLoadResult& result);
    void ended(const QString& path);
    /// Loads that another part of the application queued end unseen; the document says when all have.
    void settleQueuedElsewhere();

    QHash<QString, Load> loads;
};
