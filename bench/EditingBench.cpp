// The editor canvas showing a screen of 1,000 (and of 5,000) visible controls of a realistic mix of kinds at
// 1280x800, drawn in software: one frame of dragging a selected control, of panning and of pinching, each the
// input event and the repaint it causes; the time until the screen is sharp again after a pinch; and, to tell
// where a frame's time goes, a whole repaint, a one-pixel repaint and one guide-wide strip.
//
// The frame benchmarks time every frame and report its median and 99th percentile as `median_ms` and `p99_ms`,
// and the first frame of the gesture as `first_ms`.
#include "BenchProcess.h"
#include "CanvasGestures.h"
#include "EditorWorkspace.h"
#include "MockupContent.h"

#include "base/Services.h"
#include "editor/DragLayer.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "model/WFControlModel.h"
#include "toolkit/CoveredViews.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

using namespace CanvasGestures;

struct Fixture {
    Services services;
    int count;

    explicit Fixture(int controls)
        : count(controls)
    {
        EditorWorkspace::prepare();
        EditorWorkspace::build(MockupContent::content(1, controls));
        Editor& editor = Editor::instance();
        editor.widget()->resize(1280, 800);
        editor.widget()->show();
        editor.changeViewPage(0, std::nullopt, true);
        settle();
    }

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

void RepaintWhole(benchmark::State& state)
{
    fixture(int(state.range(0)));
    for (auto _ : state)
        surface()->repaint();
    state.counters["covered"] = CoveredViews::lastCoveredCount();
}

// The fixed cost of a paint that touches the screen at a single pixel.
void RepaintPixel(benchmark::State& state)
{
    fixture(int(state.range(0)));
    const QPoint at = pixelOf(QPointF(1, 1)).toPoint();
    for (auto _ : state)
        surface()->repaint(QRect(at, QSize(1, 1)));
}

// What one guide line of a drag would cost if the controls along it were drawn again.
void RepaintStrip(benchmark::State& state)
{
    fixture(int(state.range(0)));
    for (auto _ : state)
        surface()->repaint(QRect(640, 0, 5, 800));
}

void DragFrame(benchmark::State& state)
{
    dragFrames(state, fixture(int(state.range(0))).buttonPress());
}

void PanFrame(benchmark::State& state)
{
    fixture(int(state.range(0)));
    Editor::instance().setZoomPage(1.5);
    settle();
    wheelFrames(state, QPoint(8, 8), Qt::NoModifier);
    Editor::instance().setZoomPage(1);
    settle();
}

void PinchFrame(benchmark::State& state)
{
    fixture(int(state.range(0)));
    wheelFrames(state, QPoint(0, 30), Qt::ControlModifier);
    Editor::instance().canvas()->endPinch();
    settle();
}

void PinchSharp(benchmark::State& state)
{
    fixture(int(state.range(0)));
    pinchSharp(state);
}

} // namespace

int main(int argc, char** argv)
{
    BenchProcess::prepare();
    QApplication app(argc, argv);
    // For comparison: the guides and the frame drawn through the scene, as any item.
    DragLayer::setEnabled(!qEnvironmentVariableIsSet("PLANDRA_BENCH_NO_DRAG_LAYER"));
    // For comparison: every control drawn, also those that opaque ones above cover whole.
    CoveredViews::setEnabled(!qEnvironmentVariableIsSet("PLANDRA_BENCH_NO_COVERING"));
    // Grouped by the size of the screen, so that each screen is built once.
    using EditorWorkspace::add;
    for (int controls : {1000, 5000}) {
        add("RepaintWhole", RepaintWhole, controls, false);
        add("RepaintPixel", RepaintPixel, controls, false);
        add("RepaintStrip", RepaintStrip, controls, false);
        add("DragFrame", DragFrame, controls, true);
        add("PanFrame", PanFrame, controls, true);
        add("PinchFrame", PinchFrame, controls, true);
        add("PinchSharp", PinchSharp, controls, false);
    }
    BenchProcess::run(argc, argv);
    made.reset();
    return 0;
}
