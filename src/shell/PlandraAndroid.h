#pragma once

#include "base/Services.h"
#include "shell/AppPictureSource.h"
#include "shell/SplashView.h"
#include "storage/AIRWebController.h"

#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <memory>

class SplashView;

/// The application window, the root of everything shown: it shows the loading label until the first full
/// screen, fixes the process-wide settings once the event loop runs (`initApp`), and hands over to the
/// screen controller.
class Base final : public QWidget {
    Q_OBJECT

public:
    /// `storage` is the document storage controller, owned by the window.
    explicit Base(std::unique_ptr<AIRWebController> storage, QWidget* parent = nullptr);
    ~Base() override;

    /// Start-up, once: scale factor, session settings, package parts, then `CreateLayout::drawLayout`.
    void initApp();
    /// Removes the loading label; later calls do nothing.
    void removeBG();
    /// Returns memory the process no longer uses to the system.
    static void forceClearGarbage();

    /// The scale factor for a device screen: at least 1. Scales fonts and layout sizes when it changes.
    void updateAppScaleFactor(const QSize& deviceScreen);

    AIRWebController* airWebController() const { return storage.get(); }
    QLabel* loadingLabel() const { return label; }

protected:
    /// Closing the window asks about unsaved changes as Close does, then quits; Cancel keeps it open.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutPass();
    void showStartupFailure(const QString& reason);

    std::unique_ptr<AIRWebController> storage;
    QPointer<QLabel> label;
    int lastWidth = -1;
    int lastHeight = -1;
    bool initDone = false;
};

/// The running application: it owns the services and the window. A test builds its own and starts fresh.
class PlandraAndroid {
public:
    /// `arguments` are the program's, after Qt took its own; the first may name a document to open.
    explicit PlandraAndroid(const QStringList& arguments = {});
    ~PlandraAndroid();

    /// Opens the window at the device screen's size and starts the application once the event loop runs.
    void start();

    Base& window() { return *base; }
    Services& services() { return owned; }

private:
    Services owned;
    AppPictureSource pictures;
    std::unique_ptr<Base> base;
    QPointer<SplashView> splash;
    QStringList args;
};
