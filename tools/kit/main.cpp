// Renders the feedback kit (message box, notification, busy overlay, dialog frame, drop-down and colour
// picker) over an empty window, one picture each, so that they can be looked at side by side at several
// scale factors: kitsheet OUTDIR [SCALE ...].
#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/Services.h"
#include "components/AppStage.h"
#include "components/BusyOverlay.h"
#include "components/ColorPickerBox.h"
#include "components/CustomAlert.h"
#include "components/CustomColorPicker.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanel.h"
#include "components/DialogHost.h"
#include "components/OverlayLayer.h"
#include "components/UserAlertsController.h"
#include "skinning/Fonts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMouseEvent>
#include <QTextStream>
#include <QVariantAnimation>

#include <functional>

namespace {

/// Runs the event loop until `done` holds or two seconds pass, so that fades and slides come to rest.
void settle(
    const std::function<bool()>& done = [] { return false; }, int ms = 700)
{
    // The wait is bounded by `ms`, 700 by default. The default predicate stays false, so a plain
    // settle() runs for the whole of that time.
    QDeadlineTimer deadline(ms);
    // The emptiness test has to come first, because calling an empty std::function throws.
    // settle({}, 900) passes such an empty one and so waits the full 900 ms.
    while (!deadline.hasExpired() && !(done && done()))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct Stage {
    explicit Stage(int scale)
    {
        // The scale is process-wide state, so it is set before the layer is made, and each new
        // stage overwrites what the one before it set.
        ManageModel::instance().appScaleFactor = scale;
        Constants::applyScaleFactor(scale);
        // Scale 1 has a size of its own; larger scales multiply 1024 x 768, so scale 2 gives a
        // window of 2048 x 1536.
        window.resize(scale == 1 ? QSize(1280, 800) : QSize(1024 * scale, 768 * scale));
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0xE9, 0xEB, 0xEE));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        layer = new OverlayLayer(&window);
        AppStage::instance().setLayer(layer);
        window.show();
        settle();
    }

    void shoot(const QString& path)
    {
        // grab() paints the window and its child widgets only, so whatever is to be in the picture
        // must be a child of the window at this moment. The file suffix picks the image format.
        window.grab().save(path);
        QTextStream(stdout) << path << '\n';
    }

    QWidget window;
    OverlayLayer* layer = nullptr;
};

void renderAll(const QString& dir, int scale)
{
    // Locals are destroyed in reverse order, so the dialog host and the stage with its window go
    // before the services do.
    Services services;
    Fonts::registerApplicationFonts();
    Stage stage(scale);
    // With OUTDIR `out` and scale 2 the first picture becomes out/kit-s2-messagebox.png.
    const QString prefix = dir + QStringLiteral("/kit-s%1-").arg(scale);

    CustomAlert::show(QStringLiteral("Do you want to save the changes to this file?"), QStringLiteral("Save changes"),
        CustomAlert::YES | CustomAlert::NO | CustomAlert::CANCEL);
    settle();
    stage.shoot(prefix + QStringLiteral("messagebox.png"));
    // All pictures share one window, so each component is taken away before the next one is shown.
    CustomAlert::removeAlert();

    UserAlertsController::instance().addNewTip(QStringLiteral("savesuccess"));
    settle({}, 900);
    stage.shoot(prefix + QStringLiteral("notification.png"));
    UserAlertsController::instance().forceClose();

    BusyOverlay::instance().showProgressBar(QStringLiteral("Opening document..."));
    settle({}, 600);
    stage.shoot(prefix + QStringLiteral("busy.png"));
    BusyOverlay::instance().hideProgressBar();
    settle();

    DialogHost host;
    auto* panel = new CustomPanel;
    panel->setTitle(QStringLiteral("Dialog frame"));
    panel->setResizeable(true);
    // The size is handed over unscaled, whereas the drop-down and the swatch below multiply their
    // geometry themselves.
    host.setPopup(panel, 420, 300);
    settle({}, 800);
    stage.shoot(prefix + QStringLiteral("dialog.png"));
    host.closePopup();
    settle();

    auto* dropDown = new CustomDropDown(&stage.window);
    // Position and size are both multiplied: at scale 2 the box sits at (80, 80) and measures 400
    // x 80.
    dropDown->setGeometry(QRect(QPoint(40, 40) * scale, QSize(200, 40) * scale));
    dropDown->setDataProvider({QStringLiteral("All"), QStringLiteral("Controls"), QStringLiteral("Containers"),
        QStringLiteral("Layout"), QStringLiteral("iPhone"), QStringLiteral("Markup")});
    dropDown->setSelectedIndex(1);
    dropDown->show();
    dropDown->setOpen(true);
    settle();
    stage.shoot(prefix + QStringLiteral("dropdown.png"));
    dropDown->setOpen(false);
    delete dropDown;
    settle();

    auto* swatch = new CustomColorPicker(&stage.window);
    swatch->setGeometry(QRect(QPoint(300, 120) * scale, QSize(22, 22) * scale));
    swatch->setShowOpacity(true);
    swatch->setSelectedColor(0x3374C8);
    swatch->setSelectedAlpha(0.8);
    swatch->show();
    swatch->addEvents();
    settle();
    // The swatch lives in this thread, so the call runs the lambda at once, before settle()
    // starts.
    QMetaObject::invokeMethod(swatch, [swatch] {
        // The point (5, 5) lies inside the 22-pixel swatch at every scale. sendEvent() delivers
        // synchronously, which is why the events can live on the stack.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(swatch, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, {}, {});
        QApplication::sendEvent(swatch, &release);
    });
    settle({}, 900);
    stage.shoot(prefix + QStringLiteral("colorpicker.png"));
    delete swatch;
    settle();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: kitsheet OUTDIR [SCALE ...]\n";
        return 2;
    }
    QDir().mkpath(args.first());
    QList<int> scales;
    // toInt() yields 0 for text that is not a whole number, so `abc`, `0` and `-3` all become
    // scale 1.
    for (const QString& arg : args.mid(1))
        scales.append(std::max(1, arg.toInt()));
    if (scales.isEmpty())
        scales = {1, 2};
    for (int scale : scales)
        renderAll(args.first(), scale);
    return 0;
}
