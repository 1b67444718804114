// Select, edit and undo with the properties panel open, in the whole application at 1280x800: a tap on a
// control of the shown screen, a step of its x in the panel's "Position & Size" section, and a tap on Undo,
// in documents of 1 and 100 screens of 100 controls. Each figure runs from the input to the application at rest
// with all that it changed painted: `select_ms`, `edit_ms` and `undo_ms` are medians over the iterations.
#include "BenchProcess.h"
#include "MockupContent.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "editor/Editor.h"
#include "model/WFControlModel.h"
#include "platform/AtomicFile.h"
#include "platform/Zip.h"
#include "shell/CreateLayout.h"
#include "shell/DocumentCommands.h"
#include "shell/PlandraAndroid.h"
#include "shell/RestProbe.h"
#include "storage/AIRWebController.h"
#include "toolkit/UIComponent.h"
#include "ui/props/Properties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

/// Points the user's folders at a fresh temporary folder, so that the documents written stay away from the
/// real ones.
struct FreshHome {
    QTemporaryDir folder;

    FreshHome()
    {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qputenv(name, (folder.path() + QLatin1Char('/') + QLatin1String(name)).toUtf8());
    }
};

/// Runs the event loop until the application is at rest, and a few turns more so that what a step posted,
/// painting among it, has run too.
void settle(QWidget& window)
{
    QElapsedTimer clock;
    clock.start();
    int calm = 0;
    while (calm < 3 && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        calm = RestProbe::isAtRest(&window) ? calm + 1 : 0;
    }
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The started application with its editor on screen.
struct Application {
    FreshHome home;
    PlandraAndroid plandra;

    Application()
    {
        plandra.start();
        while (!CreateLayout::instance().hasStarted())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        settle(window());
    }

    QWidget& window() { return plandra.window(); }

    /// Writes a package of `screens` screens of 100 controls into the documents folder and opens it as the
    /// document list does; false when it did not open.
    bool open(int screens)
    {
        CreateLayout::instance().commands().menu_Close(true);
        settle(window());
        const QString name = QStringLiteral("Bench %1.wfp").arg(screens);
        const QList<ZipEntry> entries = {
            {u"content.xml"_qs, writeXml(MockupContent::content(screens, 100))},
            {u"comments.xml"_qs, QByteArrayLiteral("<wfcomments/>")},
            {u"META-INF/manifest.xml"_qs, QByteArrayLiteral("<manifest/>")},
        };
        const ZipWriteResult archive = Zip::write(entries);
        const QString folder = ManageModel::instance().docsStorageDirectory();
        if (!archive.ok() || !QDir().mkpath(folder)
            || !AtomicFile::write(QDir(folder).filePath(name), archive.bytes).ok())
            return false;
        // The documents list was read at start-up, before this package was written.
        CreateLayout::instance().commands().addOpenDocEvents();
        CreateLayout::instance().airWebController()->validateOpenFile(QDir(folder).filePath(name));
        settle(window());
        return WFControlModel::instance().isDocOpen;
    }

    /// Where a tap lands on a view of the shown screen, in window coordinates.
    QPoint tapPoint(const UIComponent* view)
    {
        auto* canvas = qobject_cast<QGraphicsView*>(Editor::instance().widget());
        const QPoint onCanvas = canvas->mapFromScene(view->sceneBoundingRect().center());
        return canvas->viewport()->mapTo(&window(), onCanvas);
    }

    /// The buttons of the shown screen that a tap at their centre reaches, the topmost first: their centre
    /// lies on the visible canvas, over no other control and apart from the other buttons found.
    QList<UIComponent*> reachableButtons()
    {
        auto* canvas = qobject_cast<QGraphicsView*>(Editor::instance().widget());
        const XmlNode page = WFControlModel::instance().xmlPages.firstElement(u"page");
        QList<XmlNode> controls = page.firstElement(u"controls").elements(u"control");
        std::reverse(controls.begin(), controls.end());
        QList<UIComponent*> found;
        for (const XmlNode& control : controls) {
            const QList<UIComponent*> views = Editor::instance().controlViewsById({control.attribute(u"id")});
            if (control.attribute(u"name") != u"Button" || views.isEmpty())
                continue;
            UIComponent* view = views.first();
            const QList<QGraphicsItem*> under = canvas->scene()->items(view->sceneBoundingRect().center());
            const bool topmost = !under.isEmpty() && (under.first() == view || view->isAncestorOf(under.first()));
            const bool apart = std::none_of(found.begin(), found.end(), [view](const UIComponent* other) {
                return other->sceneBoundingRect().adjusted(-20, -20, 20, 20).intersects(view->sceneBoundingRect());
            });
            if (topmost && apart && window().childAt(tapPoint(view)) == canvas->viewport())
                found.append(view);
        }
        return found;
    }

    void tap(const QPoint& point)
    {
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        settle(window());
    }

    template <typename T> T* child(const QString& name) { return window().findChild<T*>(name); }
};

std::unique_ptr<Application> application;

void SelectEditUndo(benchmark::State& state)
{
    if (!application)
        application = std::make_unique<Application>();
    Application& app = *application;
    if (!app.open(int(state.range(0)))) {
        state.SkipWithError("the document did not open");
        return;
    }
    const QList<UIComponent*> first = app.reachableButtons();
    if (first.isEmpty()) {
        state.SkipWithError("no button can be tapped");
        return;
    }
    app.tap(app.tapPoint(first.first()));
    auto* open = app.child<QAbstractButton>(u"btnProperties"_qs);
    if (!open) {
        state.SkipWithError("the properties button is missing");
        return;
    }
    QTest::mouseClick(open, Qt::LeftButton);
    settle(app.window());
    // The panel now covers a part of the canvas.
    const QList<UIComponent*> buttons = app.reachableButtons();
    if (buttons.size() < 2) {
        state.SkipWithError("no two buttons can be tapped beside the panel");
        return;
    }
    const QStringList ids = {buttons[0]->id(), buttons[1]->id()};
    const QList<QPoint> points = {app.tapPoint(buttons[0]), app.tapPoint(buttons[1])};
    auto* stepper = app.child<QDoubleSpinBox>(u"nsPosX"_qs);
    auto* undo = app.child<QAbstractButton>(u"btnUndo"_qs);
    if (!Properties::instance() || !Properties::instance()->isVisible() || !stepper || !undo) {
        state.SkipWithError("the properties panel did not open");
        return;
    }

    // The stepper's increment button is the upper half of its right end.
    const QPoint stepUp = stepper->mapTo(&app.window(), QPoint(stepper->width() - 3, 3));
    const QPoint undoPoint = undo->mapTo(&app.window(), undo->rect().center());
    std::vector<double> select, edit, reverted;
    QElapsedTimer clock;
    int turn = 0;
    for (auto _ : state) {
        const QString& id = ids.at(++turn % 2);
        clock.start();
        app.tap(points.at(turn % 2));
        select.push_back(double(clock.nsecsElapsed()) / 1e6);
        const double before = stepper->value();

        clock.start();
        app.tap(stepUp);
        edit.push_back(double(clock.nsecsElapsed()) / 1e6);
        const bool stepped = stepper->value() == before + 1;

        clock.start();
        app.tap(undoPoint);
        reverted.push_back(double(clock.nsecsElapsed()) / 1e6);

        state.SetIterationTime((select.back() + edit.back() + reverted.back()) / 1e3);
        const QList<UIComponent*> views = Editor::instance().controlViewsById({id});
        if (views.isEmpty() || Properties::instance()->targets() != views || !stepped || stepper->value() != before) {
            state.SkipWithError("the tap, the step or the undo did not take");
            break;
        }
    }
    state.counters["select_ms"] = median(select);
    state.counters["edit_ms"] = median(edit);
    state.counters["undo_ms"] = median(reverted);
}

} // namespace

int main(int argc, char** argv)
{
    BenchProcess::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plandra"));
    benchmark::RegisterBenchmark("SelectEditUndo", SelectEditUndo)
        ->Arg(1)
        ->Arg(100)
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    BenchProcess::run(argc, argv);
    application.reset();
    return 0;
}
