// The editor canvas at 1280x800, drawn in software, showing a grid of N labelled buttons over the whole page
// (`MockupContent::grid`), zoomed out until every one is visible: N = 1,000 and 5,000, each a separate run of
// the program (`--benchmark_filter=/5000`) so that the memory after the open is that of the one scene.
//
// `Open` times the open from the document model to the first whole paint, again after closing the document, and
// reports the first open of the run as `first_ms` and the process's resident memory after it as `rss_mb`. `DragFrame`,
// `PanFrame` and `PinchFrame` time every frame of a gesture (`first_ms`, `median_ms`, `p99_ms`, `max_ms`); `PinchSharp`
// is the time from the fingers lifting to the screen drawn sharp; `RepaintWhole` is one paint of the whole canvas.
#include "BenchProcess.h"
#include "CanvasGestures.h"
#include "EditorWorkspace.h"
#include "MockupContent.h"

#include "base/Services.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "model/WFControlModel.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

using namespace CanvasGestures;

struct Scene {
    Services services;
    int count;
    double firstOpenMs = 0;
    double firstOpenRssMb = 0;

    explicit Scene(int controls)
        : count(controls)
    {
        EditorWorkspace::prepare();
        EditorWorkspace::showEditor();
        firstOpenMs = open(MockupContent::content(MockupContent::grid(count)));
        firstOpenRssMb = EditorWorkspace::residentMb();
    }

    /// From the document model to the first whole paint: the screen's view built, shown, zoomed out to show
    /// every control, laid out and painted. Milliseconds. Out of line, so that a profiler can collect around it
    /// (`--toggle-collect='*Scene::open*'`).
    [[gnu::noinline]] static double open(const XmlNode& content)
    {
        QElapsedTimer clock;
        clock.start();
        EditorWorkspace::build(content);
        Editor& editor = Editor::instance();
        editor.changeViewPage(0, std::nullopt, true);
        editor.zoomToContent();
        // The layout pass that the build left for the end, and the paint of the whole canvas that follows it.
        settle();
        return double(clock.nsecsElapsed()) / 1e6;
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
        EditorWorkspace::close();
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
    dragFrames(state, scene(int(state.range(0))).middleButton());
}

void PanFrame(benchmark::State& state)
{
    scene(int(state.range(0)));
    wheelFrames(state, QPoint(8, 8), Qt::NoModifier);
    Editor::instance().zoomToContent();
    settle();
}

void PinchFrame(benchmark::State& state)
{
    scene(int(state.range(0)));
    wheelFrames(state, QPoint(0, 30), Qt::ControlModifier);
    Editor::instance().canvas()->endPinch();
    Editor::instance().zoomToContent();
    settle();
}

void PinchSharp(benchmark::State& state)
{
    scene(int(state.range(0)));
    pinchSharp(state);
}

} // namespace

int main(int argc, char** argv)
{
    BenchProcess::prepare();
    QApplication app(argc, argv);
    using EditorWorkspace::add;
    for (int controls : {1000, 5000}) {
        add("Open", Open, controls, true, 3);
        add("RepaintWhole", RepaintWhole, controls, false);
        add("DragFrame", DragFrame, controls, true);
        add("PanFrame", PanFrame, controls, true);
        add("PinchFrame", PinchFrame, controls, true);
        add("PinchSharp", PinchSharp, controls, false);
    }
    BenchProcess::run(argc, argv);
    made.reset();
    return 0;
}
