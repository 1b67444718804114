/*
 * Turns mouse events on the zone into a list of direction codes and compares it with the
 * registered templates. The event filter only stores the pointer and starts or ends strokes; the
 * clock's ticks do the recording, through `sample`. A release opens a window: a press within it
 * continues the same capture, while its expiry ends the capture and has `matchGesture` emit one
 * verdict. Single and multi-stroke captures are matched against separate lists.
 */
#include "editor/gesture/MouseGesture.h"

#include "editor/gesture/GestureClock.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The full turn, starting 22.5 degrees before the positive x axis, in 100 steps; entry k is the sector in which
// step k begins, so a step that straddles a boundary belongs to the lower code.
constexpr std::array<int, 100> makeAngleTable()
{
    std::array<int, 100> table{};
    // Whole-number division: step 12 gives 96 / 100 = 0, and step 13 gives 104 / 100 = 1.
    for (int k = 0; k < 100; ++k)
        table[size_t(k)] = (k * 8) / 100;
    return table;
}
constexpr std::array<int, 100> kAngleTable = makeAngleTable();

int circularDistance(int a, int b)
{
    // Codes lie on a circle, so 0 and 7 are 1 apart, not 7, and opposite directions are 4 apart.
    const int d = std::abs(a - b);
    return d > 4 ? 8 - d : d;
}

} // namespace

MouseGesture::MouseGesture(QWidget* zoneIn, GestureClock* clockIn, QObject* parent)
    : QObject(parent)
    , zone(zoneIn)
    , ownClock(clockIn ? nullptr : std::make_unique<TimerGestureClock>())
    , clock(clockIn ? clockIn : ownClock.get())
{
    connect(clock, &GestureClock::sampleTick, this, &MouseGesture::sample);
    connect(clock, &GestureClock::windowExpired, this, &MouseGesture::windowExpired);
    if (zone)
        zone->installEventFilter(this);
    addEvents();
}

MouseGesture::~MouseGesture()
{
    // Reaches a borrowed clock too, so that clock must outlive this object.
    clock->stopSampling();
    clock->stopWindow();
}

void MouseGesture::addGesture(const QString& datas, const QString& text, Rescore match)
{
    singleGestures.push_back({datas, parseMoves(text), std::move(match)});
}

void MouseGesture::addMultipleGesture(const QString& datas, const QString& text, Rescore match)
{
    multipleGestures.push_back({datas, parseMoves(text), std::move(match)});
}

void MouseGesture::addEvents()
{
    listening = true;
}

void MouseGesture::removeEvents()
{
    listening = false;
    // The release of a stroke under way is then ignored and opens no window, but a window already
    // open still ends in a verdict.
    releaseListening = false;
}

bool MouseGesture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != zone)
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
    // Qt reports a quick second press as a double click, which here is simply the next stroke.
    case QEvent::MouseButtonDblClick:
        if (!listening || mouse->button() != Qt::LeftButton)
            return false;
        pointerPressed(mouse->position());
        return true;
    case QEvent::MouseMove:
        if (!releaseListening)
            return false;
        pointerMoved(mouse->position());
        return true;
    case QEvent::MouseButtonRelease:
        if (!releaseListening || mouse->button() != Qt::LeftButton)
            return false;
        pointerReleased(mouse->position());
        return true;
    default:
        return false;
    }
}

void MouseGesture::pointerPressed(const QPointF& position)
{
    if (!listening)
        return;
    pointer = position;
    // The points, the codes and `lastPoint` stay and sampling has not stopped, so the jump to the
    // new stroke is recorded as part of the capture.
    if (isTimerRunning) {
        isMultipleAction = true;
        isTimerRunning = false;
        clock->stopWindow();
        Q_EMIT startCapture(false);
        return;
    }
    isMultipleAction = false;
    releaseListening = true;
    moves.clear();
    points.clear();
    rectEmpty = true;
    lastPoint = QPoint(int(position.x()), int(position.y()));
    clock->startSampling(DEFAULT_TIME_STEP);
    Q_EMIT startCapture(true);
}

void MouseGesture::pointerMoved(const QPointF& position)
{
    pointer = position;
}

void MouseGesture::pointerReleased(const QPointF& position)
{
    if (!releaseListening)
        return;
    // Sampling goes on until the window ends, so a later tick can still record the release point.
    pointer = position;
    Q_EMIT stopCapture();
    isTimerRunning = true;
    clock->startWindow(kStrokeWindow);
}

void MouseGesture::sample()
{
    // Cut towards zero, as the zone's whole-pixel position would be.
    const QPoint at(int(pointer.x()), int(pointer.y()));
    const int dx = at.x() - lastPoint.x();
    const int dy = at.y() - lastPoint.y();
    // A step of exactly 8 is dropped (64 > 64 fails), while 6 by 6 counts (72). `lastPoint` moves
    // only with a kept sample, so slow movement adds up until it counts.
    if (dx * dx + dy * dy > DEFAULT_PRECISION * DEFAULT_PRECISION) {
        points.append(at);
        moves.append(directionCode(dx, dy));
        lastPoint = at;
        if (rectEmpty) {
            minX = maxX = at.x();
            minY = maxY = at.y();
            rectEmpty = false;
        } else {
            minX = std::min(minX, at.x());
            maxX = std::max(maxX, at.x());
            minY = std::min(minY, at.y());
            maxY = std::max(maxY, at.y());
        }
    }
    Q_EMIT capturing();
}

void MouseGesture::windowExpired()
{
    isTimerRunning = false;
    releaseListening = false;
    clock->stopSampling();
    matchGesture();
    Q_EMIT stopCapture();
}

QRect MouseGesture::captureRect() const
{
    if (rectEmpty)
        return {};
    return QRect(minX, minY, maxX - minX, maxY - minY);
}

void MouseGesture::matchGesture()
{
    const std::vector<Registered>& candidates = isMultipleAction ? multipleGestures : singleGestures;
    int best = 1000000;
    const Registered* winner = nullptr;
    MatchRecord record{points, moves, lastPoint, captureRect(), {}, 0};
    for (const Registered& candidate : candidates) {
        int cost = costLeven(candidate.moves, moves);
        // Re-scoring also gets near misses up to 30, and its result replaces the cost: it can
        // bring a 25 down to an accepted 12, or raise a 10 to a refused 40.
        if (cost <= DEFAULT_FIABILITY && candidate.match) {
            record.datas = candidate.datas;
            record.cost = cost;
            cost = std::max(0, candidate.match(record));
        }
        if (cost < best && cost <= kAcceptedCost) {
            winner = &candidate;
            best = cost;
        }
    }
    isMultipleAction = false;
    if (winner)
        Q_EMIT gestureMatch(winner->datas, uint(best));
    else
        Q_EMIT noMatch();
}

int MouseGesture::directionCode(int dx, int dy)
{
    // The added eighth of pi centres each sector on its direction. Straight down gives 5/8 pi, or
    // 31.25 hundredths of the turn, so index 31 and code 2.
    double angle = std::atan2(double(dy), double(dx)) + std::numbers::pi / 8;
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    // Rounding can bring a tiny negative angle up to the full turn, index 100, which the clamp
    // keeps inside the table.
    const int index = std::clamp(int(std::floor(angle / (2 * std::numbers::pi) * 100)), 0, 99);
    return kAngleTable[size_t(index)];
}

int MouseGesture::costLeven(const QList<int>& templ, const QList<int>& captured)
{
    if (templ.isEmpty())
        return kNoAlignment;
    // A leading "." makes a template for a tap: it matches only a capture without any step.
    if (templ.first() == -1)
        return captured.isEmpty() ? 0 : kNoAlignment;
    const qsizetype n = templ.size();
    const qsizetype m = captured.size() - 1;
    if (m < 1)
        return kNoAlignment;
    std::vector<int> previous(size_t(m + 1), kNoAlignment);
    std::vector<int> row(size_t(m + 1), kNoAlignment);
    // The one free start, so both sequences must begin together.
    previous[0] = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        row[0] = kNoAlignment;
        for (qsizetype j = 1; j <= m; ++j) {
            // A code may pair with several neighbours in the other sequence, so repeats cost
            // nothing: template 0 2 against 0 0 2 2 costs 0, and against 0 1 2 costs 1.
            const int before = std::min({previous[size_t(j)], row[size_t(j - 1)], previous[size_t(j - 1)]});
            row[size_t(j)] = circularDistance(templ[i - 1], captured[j - 1]) + before;
        }
        std::swap(previous, row);
    }
    return previous[size_t(m)];
}

// Other characters are skipped, so "0 2" and "02" give the same codes.
QList<int> MouseGesture::parseMoves(const QString& text)
{
    QList<int> codes;
    for (const QChar c : text) {
        if (c == u'.') {
            codes.append(-1);
            continue;
        }
        bool ok = false;
        const int value = QString(c).toInt(&ok, 16);
        if (ok)
            codes.append(value);
    }
    return codes;
}
