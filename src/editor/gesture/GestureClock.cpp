/*
 * Runs a capture's two timings either on real Qt timers, whose timeouts pass straight on as the
 * clock's signals, or on counters that `advance` moves on: milliseconds since the last tick, and
 * milliseconds left in the window, where -1 means no window.
 */
#include "editor/gesture/GestureClock.h"

#include <algorithm>

TimerGestureClock::TimerGestureClock(QObject* parent)
    : GestureClock(parent)
{
    window.setSingleShot(true);
    connect(&sampling, &QTimer::timeout, this, &GestureClock::sampleTick);
    connect(&window, &QTimer::timeout, this, &GestureClock::windowExpired);
}

void TimerGestureClock::startSampling(int periodMs)
{
    sampling.setTimerType(Qt::PreciseTimer);
    sampling.start(periodMs);
}

void TimerGestureClock::startWindow(int durationMs)
{
    window.start(durationMs);
}

void SteppedGestureClock::startSampling(int periodMs)
{
    samplingPeriod = periodMs;
    sinceTick = 0;
}

void SteppedGestureClock::startWindow(int durationMs)
{
    windowLeft = durationMs;
}

void SteppedGestureClock::advance(int ms)
{
    while (ms > 0) {
        // An idle timer counts as due at ms + 1, so it never limits the step: with a tick due in
        // 5, no window and ms 12, the step is 5.
        const int toTick = isSampling() ? samplingPeriod - sinceTick : ms + 1;
        const int toWindow = windowLeft >= 0 ? windowLeft : ms + 1;
        const int step = std::min({ms, toTick, toWindow});
        ms -= step;
        if (isSampling())
            sinceTick += step;
        if (windowLeft >= 0)
            windowLeft -= step;
        // A tick due at the same moment as the window's end comes first, as the capture is still open.
        if (isSampling() && sinceTick >= samplingPeriod) {
            sinceTick = 0;
            Q_EMIT sampleTick();
        }
        if (windowLeft == 0) {
            // Cleared before the signal, so that a slot can start a new window.
            windowLeft = -1;
            Q_EMIT windowExpired();
        }
    }
}
