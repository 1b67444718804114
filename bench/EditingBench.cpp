// The editor canvas showing a screen of 1,000 (and of 5,000) visible controls of a realistic mix of kinds at
// 1280x800, drawn in software: one frame of dragging a selected control, of panning and of pinching, each the
// input event and the repaint it causes; the time until the screen is sharp again after a pinch; and, to tell
// where a frame's time goes, a whole repaint, a one-pixel repaint and one guide-wide strip.
//
// The frame benchmarks time every frame and report its median and 99th percentile as `median_ms` and `p99_ms`,
// and the first frame of the gesture as `first_ms`.
#include "CanvasGestures.h"
#include "MockupContent.h"
#include "platform/HugePages.h"

#include "base/Services.h"
#include "base/XmlIO.h"
#include "controls/core/ControlFactory.h"
#include "editor/CanvasViewport.h"
#include "editor/DragLayer.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/OperationCanvas.h"
#include "operations/UndoRedoManager.h"
#include "skinning/Fonts.h"
#include "toolkit/CoveredViews.h"
#include "toolkit/SceneHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Fixture {
    Services services;
    int count;

    explicit Fixture(int controls)
        : count(controls)
    {
        MockupContent::prepareControls();
        WFControlModel& model = WFControlModel::instance();
        model.INT_MAX_PAGE_WIDTH = 4095;
        model.INT_MAX_PAGE_HEIGHT = 4095;
        model.setDocument(
            MockupContent::content(1, controls), parseXml(u"<wfcomments/>"_qs).root, parseXml(u"<manifest/>"_qs).root);
        Editor& editor = Editor::instance();
        OperationServices::instance().canvas = &editor.operationCanvas();
        DataHelper::instance().addPage(editor.operationCanvas().createScreenView(model.xmlPages.firstElement(u"page")));
        model.setIsDocumentRendered(true);
        editor.widget()->resize(1280, 800);
        editor.widget()->show();
        editor.changeViewPage(0, std::nullopt, true);
        settle();
    }

    QWidget* surface() { return CanvasGestures::surface(); }
    QPointF pixelOf(const QPointF& page) { return CanvasGestures::pixelOf(page); }
    /// Where to press to drag a button from the middle of the screen's order.
    QPointF buttonPress()
    {
        for (const XmlNode& control : WFControlModel::instance().xmlPages.descendants(u"control")) {
            if (control.attribute(u"name") != u"Button" || control.elementIndex() < count / 2)
                continue;
            const XmlNode t = control.firstElement(u"transform");
            return pixelOf(QPointF(t.attribute(u"x").toDouble() + 5, t.attribute(u"y").toDouble() + 5));
        }
        return {};
    }
    void mouse(QEvent::Type type, const QPointF& at) { CanvasGestures::mouse(type, at); }
    void wheel(const QPoint& delta, Qt::KeyboardModifiers modifiers) { CanvasGestures::wheel(delta, modifiers); }
    static void frame() { CanvasGestures::frame(); }
    static void settle() { CanvasGestures::settle(); }
};

std::unique_ptr<Fixture> made;

Fixture& fixture(int controls)
{
    if (!made || made->count != controls) {
        made.reset();
        made = std::make_unique<Fixture>(controls);
    }
    return *made;
}

using CanvasGestures::FrameClock;

void RepaintWhole(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));

    for (auto _ : state)
        f.surface()->repaint();
    state.counters["covered"] = CoveredViews::lastCoveredCount();
}

// The fixed cost of a paint that touches the screen at a single pixel.
void RepaintPixel(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    const QPoint at = f.pixelOf(QPointF(1, 1)).toPoint();
    for (auto _ : state)
        f.surface()->repaint(QRect(at, QSize(1, 1)));
}

// What one guide line of a drag would cost if the controls along it were drawn again.
void RepaintStrip(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    for (auto _ : state)
        f.surface()->repaint(QRect(640, 0, 5, 800));
}

void DragFrame(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    const QPointF start = f.buttonPress();
    f.mouse(QEvent::MouseButtonPress, start);
    int step = 0;
    {
        FrameClock clock(state);
        for (auto _ : state) {
            ++step;
            clock.time([&] {
                f.mouse(QEvent::MouseMove, start + QPointF(step % 40, step % 30));
                Fixture::frame();
            });
        }
    }
    f.mouse(QEvent::MouseButtonRelease, start + QPointF(step % 40, step % 30));
    Fixture::settle();
    UndoRedoManager::instance().undo();
    Fixture::settle();
}

void PanFrame(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    Editor::instance().setZoomPage(1.5);
    Fixture::settle();
    int step = 0;
    {
        FrameClock clock(state);
        for (auto _ : state) {
            const int d = ++step % 2 ? 8 : -8;
            clock.time([&] {
                f.wheel(QPoint(d, d), Qt::NoModifier);
                Fixture::frame();
            });
        }
    }
    Editor::instance().setZoomPage(1);
    Fixture::settle();
}

void PinchFrame(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    int step = 0;
    {
        FrameClock clock(state);
        for (auto _ : state) {
            const int d = ++step % 2 ? 30 : -30;
            clock.time([&] {
                f.wheel(QPoint(0, d), Qt::ControlModifier);
                Fixture::frame();
            });
        }
    }
    Editor::instance().canvas()->endPinch();
    Fixture::settle();
}

// From the fingers lifting to the screen drawn sharp at the new zoom.
void PinchSharp(benchmark::State& state)
{
    Fixture& f = fixture(int(state.range(0)));
    EditorCanvas* canvas = Editor::instance().canvas();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        canvas->beginPinch();
        canvas->updatePinch(++step % 2 ? 1.2 : 1 / 1.2, QPointF(640, 400));
        Fixture::frame();
        state.ResumeTiming();
        canvas->endPinch();
        Fixture::frame();
    }
    (void)f;
}

using Benchmark = void (*)(benchmark::State&);

void add(const char* name, Benchmark run, int controls, bool frames)
{
    auto* b = benchmark::RegisterBenchmark(name, run)->Arg(controls)->Unit(benchmark::kMillisecond);
    if (frames)
        b->UseManualTime();
    // A fixed number of iterations, for counting instructions under a profiler.
    if (const int iterations = qEnvironmentVariableIntValue("PLANDRA_BENCH_ITERATIONS"); iterations > 0)
        b->Iterations(iterations);
}

} // namespace

int main(int argc, char** argv)
{
    // As the application runs.
    HugePages::restartWithHugePages(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // For comparison: the guides and the frame drawn through the scene, as any item.
    DragLayer::setEnabled(!qEnvironmentVariableIsSet("PLANDRA_BENCH_NO_DRAG_LAYER"));
    // For comparison: every control drawn, also those that opaque ones above cover whole.
    CoveredViews::setEnabled(!qEnvironmentVariableIsSet("PLANDRA_BENCH_NO_COVERING"));
    // Grouped by the size of the screen, so that each screen is built once.
    for (int controls : {1000, 5000}) {
        add("RepaintWhole", RepaintWhole, controls, false);
        add("RepaintPixel", RepaintPixel, controls, false);
        add("RepaintStrip", RepaintStrip, controls, false);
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
