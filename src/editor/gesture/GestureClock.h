#pragma once

#include <QObject>
#include <QTimer>

/// The two timers of a gesture capture: a repeating sampling tick and a one-shot window after a release.
///
/// `TimerGestureClock` runs on real time; `SteppedGestureClock` only moves when told to, so that a caller can
/// feed a stroke and the ticks between its points in a known order.
class GestureClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void startSampling(int periodMs) = 0;
    virtual void stopSampling() = 0;
    virtual bool isSampling() const = 0;
    /// Starts the window anew, cancelling one that is running.
    virtual void startWindow(int durationMs) = 0;
    virtual void stopWindow() = 0;

Q_SIGNALS:
    void sampleTick();
    void windowExpired();
};

class TimerGestureClock final : public GestureClock {
    Q_OBJECT
public:
    explicit TimerGestureClock(QObject* parent = nullptr);

    void startSampling(int periodMs) override;
    void stopSampling() override { sampling.stop(); }
    bool isSampling() const override { return sampling.isActive(); }
    void startWindow(int durationMs) override;
    void stopWindow() override { window.stop(); }

private:
    QTimer sampling;
    QTimer window;
};

class SteppedGestureClock final : public GestureClock {
    Q_OBJECT
public:
    using GestureClock::GestureClock;

    void startSampling(int periodMs) override;
    void stopSampling() override { samplingPeriod = 0; }
    bool isSampling() const override { return samplingPeriod > 0; }
    void startWindow(int durationMs) override;
    void stopWindow() override { windowLeft = -1; }

    /// Moves time on, firing every tick and the window's end that fall within, in time order.
    void advance(int ms);

private:
    int samplingPeriod = 0;
    int sinceTick = 0;
    int windowLeft = -1;
};
