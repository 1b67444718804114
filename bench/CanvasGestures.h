#pragma once

// What the canvas benchmarks share: a finger (the mouse) and a wheel on the editor's canvas, the end of a frame
// as the window system ends it, a clock that times every frame of a gesture, and the gestures themselves.

#include "EditorWorkspace.h"

#include "editor/CanvasViewport.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "operations/UndoRedoManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace CanvasGestures {

inline QWidget* surface()
{
    return Editor::instance().canvas()->viewport();
}

/// The canvas pixel of a point of the page.
inline QPointF pixelOf(const QPointF& page)
{
    CanvasViewport& v = Editor::instance().viewport();
    return v.holderToCanvas(v.pageToHolder(page));
}

inline void mouse(QEvent::Type type, const QPointF& at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, surface()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(surface(), &event);
}

inline void wheel(const QPoint& delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(640, 400);
    QWheelEvent event(
        at, surface()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface(), &event);
}

/// What the window system does at the end of a frame: paint what the events invalidated, and only that.
inline void frame()
{
    QCoreApplication::processEvents();
}

using EditorWorkspace::settle;

/// Times each frame, reports it to the library and keeps it for the percentiles: `first_ms`, `median_ms` and
/// `p99_ms`, and the slowest, `max_ms`.
class FrameClock {
public:
    explicit FrameClock(benchmark::State& s)
        : state(s)
    {
    }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;
    template <class Step> void time(Step&& step)
    {
        QElapsedTimer clock;
        clock.start();
        step();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000);
    }
    ~FrameClock()
    {
        if (frames.empty())
            return;
        state.counters["first_ms"] = frames.front();
        std::sort(frames.begin(), frames.end());
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["max_ms"] = frames.back();
    }

private:
    benchmark::State& state;
    std::vector<double> frames;
};

/// Times each frame of a drag from `start` that goes round in small steps; the move is undone afterwards.
inline void dragFrames(benchmark::State& state, const QPointF& start)
{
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

/// Times each frame of turning the wheel by `delta` and back again, in turn: a pan, or with Ctrl a pinch.
inline void wheelFrames(benchmark::State& state, const QPoint& delta, Qt::KeyboardModifiers modifiers)
{
    int step = 0;
    FrameClock clock(state);
    for (auto _ : state) {
        const QPoint d = ++step % 2 ? delta : -delta;
        clock.time([&] {
            wheel(d, modifiers);
            frame();
        });
    }
}

/// From the fingers lifting to the screen drawn sharp at the new zoom, after pinching in and out in turn, from and
/// back to the zoom it began at.
inline void pinchSharp(benchmark::State& state)
{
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
    // After an odd count the canvas stays zoomed in; pinched back, the next run starts at the zoom this one did,
    // rather than each run of the benchmark zooming further in.
    if (step % 2) {
        canvas->beginPinch();
        canvas->updatePinch(1 / 1.2, QPointF(640, 400));
        frame();
        canvas->endPinch();
        frame();
    }
}

} // namespace CanvasGestures
