/*
 * Turns a finger's press, move and release into scroll bar changes and lets a timer carry the
 * movement on. Moves past the threshold feed a smoothed velocity. A release soon after the last
 * move hands that velocity to glide, which applies it with friction until it is slow or neither
 * axis can go further. A new press stops the glide and clears the velocity.
 */
#include "components/KineticScroll.h"

#include "components/AppSkin.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr qreal kDragThresholdUnits = 8;
constexpr qreal kFrictionPerMs = 0.997;
constexpr qreal kStopVelocity = 0.02;
/// A finger that rested this long before lifting leaves the content where it is.
constexpr qint64 kRestMs = 80;

} // namespace

KineticScroll::KineticScroll(QAbstractScrollArea* scrollArea)
    : QObject(scrollArea)
    , area(scrollArea)
{
    // A scroll area asks for Qt's two-finger pan gesture, which would scroll the content a second time: the first
    // finger already drives it through the touch's mouse events.
    scrollArea->viewport()->ungrabGesture(Qt::PanGesture);
    fling.setInterval(16);
    connect(&fling, &QTimer::timeout, this, &KineticScroll::glide);
}

bool KineticScroll::canScroll(Qt::Orientation orientation) const
{
    if (!area)
        return false;
    const QScrollBar* bar = orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    return bar->maximum() > bar->minimum();
}

bool KineticScroll::press(const QPointF& globalPos)
{
    const bool wasGliding = fling.isActive();
    stop();
    tracking = true;
    dragging = false;
    pressPos = lastPos = globalPos;
    sampleClock.start();
    return !wasGliding;
}

bool KineticScroll::move(const QPointF& globalPos)
{
    if (!tracking)
        return false;
    if (!dragging) {
        const QPointF travel = globalPos - pressPos;
        const qreal threshold = AppSkin::units(kDragThresholdUnits);
        const bool vertical = std::abs(travel.y()) >= threshold;
        // Sideways travel counts only where there is a horizontal range to scroll; vertical travel
        // makes a drag in either case.
        const bool horizontal = std::abs(travel.x()) >= threshold && canScroll(Qt::Horizontal);
        if (!vertical && !horizontal)
            return false;
        dragging = true;
        // Scrolling starts from here, so the content does not jump by the distance it took to pass
        // the threshold.
        lastPos = globalPos;
        sampleClock.restart();
        return true;
    }
    const QPointF delta = lastPos - globalPos;
    // At least 1, as two moves within the same millisecond would divide by zero.
    const qreal elapsed = qreal(std::max<qint64>(1, sampleClock.restart()));
    // Averaging with the previous value evens out jitter: a steady 10 pixels per 10 ms gives 0.5,
    // 0.75, 0.875 and so on towards 1.
    velocity = 0.5 * velocity + 0.5 * delta / elapsed;
    lastPos = globalPos;
    scrollBy(delta);
    return true;
}

bool KineticScroll::release()
{
    if (!tracking)
        return false;
    tracking = false;
    if (!dragging)
        return false;
    dragging = false;
    const bool moving = std::abs(velocity.x()) > kStopVelocity || std::abs(velocity.y()) > kStopVelocity;
    if (sampleClock.elapsed() < kRestMs && moving) {
        glideClock.start();
        fling.start();
    }
    Q_EMIT changed();
    return true;
}

void KineticScroll::stop()
{
    fling.stop();
    velocity = {};
    remainder = {};
    Q_EMIT changed();
}

void KineticScroll::scrollBy(QPointF delta)
{
    if (!area)
        return;
    remainder += delta;
    // Scroll bars take whole pixels. Two steps of 0.6 scroll 0 and then 1 pixel and leave 0.2;
    // without the remainder a slow glide would stand still.
    const int dx = int(std::trunc(remainder.x()));
    const int dy = int(std::trunc(remainder.y()));
    remainder -= QPointF(dx, dy);
    QScrollBar* h = area->horizontalScrollBar();
    QScrollBar* v = area->verticalScrollBar();
    h->setValue(h->value() + dx);
    v->setValue(v->value() + dy);
    Q_EMIT changed();
}

void KineticScroll::glide()
{
    if (!area) {
        stop();
        return;
    }
    const qreal elapsed = qreal(std::max<qint64>(1, glideClock.restart()));
    scrollBy(velocity * elapsed);
    // Distance and friction both follow the measured time, not the timer's nominal interval. Over
    // 16 ms the speed falls to about 0.953 of itself; from 1 pixel per ms it takes about 1.3 s to
    // reach the stop limit.
    velocity *= std::pow(kFrictionPerMs, elapsed);
    // An axis without speed counts as ended, so a purely vertical glide stops at the top or
    // bottom.
    auto atEnd = [](const QScrollBar* bar, qreal speed) {
        return (speed > 0 && bar->value() >= bar->maximum()) || (speed < 0 && bar->value() <= bar->minimum())
            || speed == 0;
    };
    const bool stopped = std::abs(velocity.x()) < kStopVelocity && std::abs(velocity.y()) < kStopVelocity;
    if (stopped || (atEnd(area->horizontalScrollBar(), velocity.x()) && atEnd(area->verticalScrollBar(), velocity.y())))
        stop();
}
