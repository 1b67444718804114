// The editor canvas at 1280x800, drawn in software, showing a grid of N labelled buttons over the whole page
// (`MockupContent::grid`), zoomed out until every one is visible: N = 1,000 and 5,000, each a separate run of
// the program (`--benchmark_filter=/5000`) so that the memory after the open is that of the one scene.
//
// `Open` times the open from the document model to the first whole paint, again after closing the document, and
// reports the first open of the run as `first_ms` and the process's resident memory after it as `rss_mb`. `DragFrame`,
// `PanFrame` and `PinchFrame` time every frame of a gesture (`first_ms`, `median_ms`, `p99_ms`, `max_ms`); `PinchSharp`
// is the time from the fingers lifting to the screen drawn sharp; `RepaintWhole` is one paint of the whole canvas.
#include "CanvasGestures.h"
#include "MockupContent.h"
#include "platform/HugePages.h"

#include "base/Services.h"
#include "base/XmlIO.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/OperationCanvas.h"
#include "operations/UndoRedoManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

using namespace CanvasGestures;

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

struct Scene {
    Services services;
    int count;
    double firstOpenMs = 0;
    double firstOpenRssMb = 0;

    explicit Scene(int controls)
        : count(controls)
    {
        MockupContent::prepareControls();
        WFControlModel& model = WFControlModel::instance();
        model.INT_MAX_PAGE_WIDTH = 4095;
        model.INT_MAX_PAGE_HEIGHT = 4095;
        Editor& editor = Editor::instance();
        OperationServices::instance().canvas = &editor.operationCanvas();
        editor.widget()->resize(1280, 800);
        editor.widget()->show();
        settle();
        firstOpenMs = open(MockupContent::content(MockupContent::grid(count)));
        firstOpenRssMb = residentMb();
    }

    /// From the document model to the first whole paint: the screen's view built, shown, zoomed out to show
    /// every control, laid out and painted. Milliseconds.
    static double open(const XmlNode& content)
    {
        QElapsedTimer clock;
        clock.start();
        WFControlModel& model = WFControlModel::instance();
        model.setDocument(content, parseXml(u"<wfcomments/>"_qs).root, parseXml(u"<manifest/>"_qs).root);
        Editor& editor = Editor::instance();
        DataHelper::instance().addPage(editor.operationCanvas().createScreenView(model.xmlPages.firstElement(u"page")));
        model.setIsDocumentRendered(true);
        editor.changeViewPage(0, std::nullopt, true);
        editor.zoomToContent();
        // The layout pass that the build left for the end, and the paint of the whole canvas that follows it.
        settle();
        return double(clock.nsecsElapsed()) / 1e6;
    }
    static void close()
    {
        WFControlModel::instance().clear();
        UndoRedoManager::instance().clearStack();
        Editor::instance().clear();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Where to press to drag the button in the middle of the grid.
    QPointF middleButton() const
    {
        const XmlNode controls = WFControlModel::instance().xmlPages.firstElement(u"page").firstElement(u"controls");
        const XmlNode t = controls.elements().at(count / 2).firstElement(u"transform");
        return pixelOf(QPointF(t.attribute(u"x").toDouble() + t.attribute(u"width").toDouble() / 2,
            t.attribute(u"y").toDouble() + t.attribute(u"height").toDouble() / 2));
    }
};

std::unique_ptr<Scene> made;

Scene& scene(int controls)
{
    if (!made || made->count != controls) {
        made.reset();
        made = std::make_unique<Scene>(controls);
    }
    return *made;
}

void Open(benchmark::State& state)
{
    Scene& s = scene(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Scene::close();
        const XmlNode content = MockupContent::content(MockupContent::grid(s.count));
        state.ResumeTiming();
        state.SetIterationTime(Scene::open(content) / 1000);
    }
    state.counters["first_ms"] = s.firstOpenMs;
    state.counters["rss_mb"] = s.firstOpenRssMb;
}

void RepaintWhole(benchmark::State& state)
{
    scene(int(state.range(0)));
    for (auto _ : state)
        surface()->repaint();
}

void DragFrame(benchmark::State& state)
{
    const QPointF start = scene(int(state.range(0))).middleButton();
    mouse(QEvent::MouseButtonPress, start);
    int step = 0;
    {
        FrameClock clock(state);
        for (auto _ : state) {
            ++step;
            clock.time([&] {
                mouse(QEvent::MouseMove, start + QPointF(step % 40, step % 30));
                frame();
            });
        }
    }
    mouse(QEvent::MouseButtonRelease, start + QPointF(step % 40, step % 30));
    settle();
    UndoRedoManager::instance().undo();
    settle();
}

void PanFrame(benchmark::State& state)
{
    scene(int(state.range(0)));
    int step = 0;
    {
        FrameClock clock(state);
        for (auto _ : state) {
            const int d = ++step % 2 ? 8 : -8;
            clock.time([&] {
                wheel(QPoint(d, d), Qt::NoModifier);
                frame();
            });
        }
    }
    Editor::instance().zoomToContent();
    settle();
}

void PinchFrame(benchmark::State& state)
{
    scene(int(state.range(0)));
    int step = 0;
    {
        FrameClock clock(state);
        for (auto _ : state) {
            const int d = ++step % 2 ? 30 : -30;
            clock.time([&] {
                wheel(QPoint(0, d), Qt::ControlModifier);
                frame();
            });
        }
    }
    Editor::instance().canvas()->endPinch();
    Editor::instance().zoomToContent();
    settle();
}

// From the fingers lifting to the screen drawn sharp at the new zoom.
void PinchSharp(benchmark::State& state)
{
    scene(int(state.range(0)));
    EditorCanvas* canvas = Editor::instance().canvas();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        canvas->beginPinch();
        canvas->updatePinch(++step % 2 ? 1.2 : 1 / 1.2, QPointF(640, 400));
        frame();
        state.ResumeTiming();
        canvas->endPinch();
        frame();
    }
}

void add(const char* name, void (*run)(benchmark::State&), int controls, bool manual)
{
    auto* b = benchmark::RegisterBenchmark(name, run)->Arg(controls)->Unit(benchmark::kMillisecond);
    if (manual)
        b->UseManualTime();
    // A fixed number of iterations, for counting instructions under a profiler.
    if (const int iterations = qEnvironmentVariableIntValue("PLANDRA_BENCH_ITERATIONS"); iterations > 0)
        b->Iterations(iterations);
    else if (run == Open)
        b->Iterations(3);
}

} // namespace

int main(int argc, char** argv)
{
    HugePages::restartWithHugePages(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int controls : {1000, 5000}) {
        add("Open", Open, controls, true);
        add("RepaintWhole", RepaintWhole, controls, false);
        add("DragFrame", DragFrame, controls, true);
        add("PanFrame", PanFrame, controls, true);
        add("PinchFrame", PinchFrame, controls, true);
        add("PinchSharp", PinchSharp, controls, false);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    made.reset();
    return 0;
}
