#include "skinning/SketchPen.h"

#include "skinning/StrokeCache.h"

#include <QBrush>
#include <QHash>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// Knots of the wobble lie this far apart along an outline; samples of the traced curve lie closer.
constexpr qreal kKnotSpacing = 32.0;
constexpr qreal kSampleSpacing = 4.0;
// Outlines shorter than this wobble less, so small pieces are not shaken out of shape.
constexpr qreal kFullWobbleLength = 40.0;
// Joints sharper than this keep their corner.
constexpr qreal kCornerCosine = 0.82;
constexpr int kCacheLimit = 4096;
// At this many device pixels to a painter unit or fewer, the wobble (at most three quarters of a unit) stays within
// 0.3 of a device pixel and the stroke is thinner than one: on a small outline the hand cannot be seen there, and
// the exact outline, a few segments, is drawn in place of the traced one, a segment every few units. A long one
// keeps its gentle bow.
constexpr qreal kSteadyScale = 0.4;

quint64 mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

quint64 mixIn(quint64 hash, quint64 value)
{
    return mix(hash ^ mix(value));
}

quint64 mixIn(quint64 hash, qreal value)
{
    quint64 bits = 0;
    const double exact = value == 0 ? 0.0 : double(value); // -0 and 0 trace alike
    std::memcpy(&bits, &exact, sizeof bits);
    return mixIn(hash, bits);
}

/// A value in [-1, 1] for a knot of one run of one outline.
qreal knotValue(quint64 runKey, qint64 knot)
{
    const quint64 h = mixIn(runKey, quint64(knot));
    return qreal(h >> 11) / qreal(1ull << 53) * 2.0 - 1.0;
}

qreal smoothstep(qreal t)
{
    t = std::clamp(t, qreal(0), qreal(1));
    return t * t * (3 - 2 * t);
}

/// Smooth value noise along a run, eased to 0 at both of its ends so that runs meet exactly.
qreal offsetAt(quint64 runKey, qreal s, qreal length)
{
    const qreal position = s / kKnotSpacing;
    const qint64 knot = qint64(std::floor(position));
    const qreal t = smoothstep(position - qreal(knot));
    const qreal noise = knotValue(runKey, knot) * (1 - t) + knotValue(runKey, knot + 1) * t;
    // A gentle bow over the whole run, as a hand makes when it draws a stroke in one go.
    const qreal bow = knotValue(runKey, -7) * std::sin(M_PI * s / length);
    const qreal ease = std::min(qreal(6), length / 2);
    const qreal taper = smoothstep(std::min(s, length - s) / ease);
    return (0.65 * noise + 0.35 * bow) * taper;
}

QPointF unit(const QPointF& v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 1e-9 ? v / length : QPointF();
}

/// One element of an exact path, flattened, with the directions in which it leaves and arrives.
struct Piece {
    QPolygonF points;
    QPointF startDirection;
    QPointF endDirection;
};

struct Subpath {
    std::vector<Piece> pieces;
    bool closed = false;
};

QPolygonF flattenCubic(const QPointF& p0, const QPointF& c1, const QPointF& c2, const QPointF& p3)
{
    const qreal hull = QLineF(p0, c1).length() + QLineF(c1, c2).length() + QLineF(c2, p3).length();
    const int steps = std::clamp(int(std::ceil(hull / 1.5)), 6, 160);
    QPolygonF points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal u = 1 - t;
        points << p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    return points;
}

std::vector<Subpath> splitIntoSubpaths(const QPainterPath& exact)
{
    std::vector<Subpath> subpaths;
    QPointF current;
    for (int i = 0; i < exact.elementCount(); ++i) {
        const QPainterPath::Element e = exact.elementAt(i);
        if (e.isMoveTo()) {
            subpaths.emplace_back();
            current = e;
            continue;
        }
        if (subpaths.empty())
            subpaths.emplace_back();
        Piece piece;
        if (e.isLineTo()) {
            const QPointF to = e;
            piece.points << current << to;
            piece.startDirection = piece.endDirection = unit(to - current);
            current = to;
        } else if (e.isCurveTo() && i + 2 < exact.elementCount()) {
            const QPointF c1 = e;
            const QPointF c2 = exact.elementAt(i + 1);
            const QPointF to = exact.elementAt(i + 2);
            piece.points = flattenCubic(current, c1, c2, to);
            piece.startDirection = unit((c1 != current ? c1 : c2 != current ? c2 : to) - current);
            piece.endDirection = unit(to - (c2 != to ? c2 : c1 != to ? c1 : current));
            current = to;
            i += 2;
        } else {
            continue;
        }
        if (QLineF(piece.points.first(), piece.points.last()).length() < 1e-9 && piece.points.size() <= 2)
            continue;
        subpaths.back().pieces.push_back(std::move(piece));
    }
    for (Subpath& subpath : subpaths) {
        if (subpath.pieces.empty())
            continue;
        const QPointF first = subpath.pieces.front().points.first();
        const QPointF last = subpath.pieces.back().points.last();
        subpath.closed = QLineF(first, last).length() < 1e-6;
    }
    return subpaths;
}

/// Joins pieces into runs that bend smoothly into each other; a run ends at a corner.
std::vector<QPolygonF> runsOf(const Subpath& subpath)
{
    std::vector<QPolygonF> runs;
    for (size_t i = 0; i < subpath.pieces.size(); ++i) {
        const Piece& piece = subpath.pieces[i];
        const bool smoothJoint = i > 0 && !runs.empty()
            && QPointF::dotProduct(subpath.pieces[i - 1].endDirection, piece.startDirection) > kCornerCosine;
        if (smoothJoint) {
            QPolygonF& run = runs.back();
            run.removeLast();
            run << piece.points;
        } else {
            runs.push_back(piece.points);
        }
    }
    return runs;
}

struct Walker {
    const QPolygonF& points;
    std::vector<qreal> at; // distance along the run of each point

    explicit Walker(const QPolygonF& run)
        : points(run)
    {
        at.reserve(run.size());
        qreal total = 0;
        for (int i = 0; i < run.size(); ++i) {
            if (i > 0)
                total += QLineF(run[i - 1], run[i]).length();
            at.push_back(total);
        }
    }

    qreal length() const { return at.back(); }

    QPointF pointAt(qreal s) const
    {
        const auto found = std::lower_bound(at.begin(), at.end(), s);
        const size_t i = std::clamp<size_t>(size_t(found - at.begin()), 1, at.size() - 1);
        const qreal span = at[i] - at[i - 1];
        const qreal t = span > 1e-12 ? (s - at[i - 1]) / span : 0;
        return points[int(i - 1)] * (1 - t) + points[int(i)] * t;
    }
};

/// The run's samples, each moved across the run by the wobble.
QPolygonF wobbled(const QPolygonF& run, quint64 runKey, qreal amplitude)
{
    const Walker walker(run);
    const qreal length = walker.length();
    if (length < 1e-6)
        return {};
    const qreal spacing = std::clamp(length / 16, qreal(0.75), kSampleSpacing);
    const int count = std::max(1, int(std::ceil(length / spacing)));
    QPolygonF exact;
    exact.reserve(count + 1);
    for (int k = 0; k <= count; ++k)
        exact << walker.pointAt(length * k / count);
    if (amplitude <= 0)
        return exact;

    const qreal strength = amplitude * std::min(qreal(1), length / kFullWobbleLength);
    QPolygonF moved = exact;
    for (int k = 1; k < count; ++k) {
        const QPointF along = unit(exact[k + 1] - exact[k - 1]);
        const QPointF across(-along.y(), along.x());
        moved[k] = exact[k] + across * (strength * offsetAt(runKey, length * k / count, length));
    }
    return moved;
}

/// A smooth curve through the samples (Catmull-Rom, as cubic segments). A loop's samples end where they start, and
/// its ends take their tangents from each other, so that it closes without a kink.
void appendThrough(QPainterPath& out, const QPolygonF& q, bool loop)
{
    const int n = q.size();
    if (n == 2) {
        out.lineTo(q[1]);
        return;
    }
    loop = loop && n > 3;
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF before = i > 0 ? q[i - 1] : loop ? q[n - 2] : q[0];
        const QPointF after = i + 2 < n ? q[i + 2] : loop ? q[1] : q[n - 1];
        out.cubicTo(q[i] + (q[i + 1] - before) / 6, q[i + 1] - (after - q[i]) / 6, q[i + 1]);
    }
}

QPainterPath trace(const QPainterPath& exact, quint32 seed, qreal amplitude)
{
    QPainterPath out;
    const std::vector<Subpath> subpaths = splitIntoSubpaths(exact);
    for (size_t s = 0; s < subpaths.size(); ++s) {
        const std::vector<QPolygonF> runs = runsOf(subpaths[s]);
        bool started = false;
        for (size_t r = 0; r < runs.size(); ++r) {
            const quint64 runKey = mixIn(mixIn(mixIn(quint64(seed), quint64(s)), quint64(r)), quint64(runs.size()));
            const QPolygonF samples = wobbled(runs[r], runKey, amplitude);
            if (samples.size() < 2)
                continue;
            if (!started) {
                out.moveTo(samples.first());
                started = true;
            }
            // One smooth run round a closed outline is a loop.
            const Subpath& subpath = subpaths[s];
            const bool loop = subpath.closed && runs.size() == 1
                && QPointF::dotProduct(subpath.pieces.back().endDirection, subpath.pieces.front().startDirection)
                    > kCornerCosine;
            appendThrough(out, samples, loop);
        }
        if (started && subpaths[s].closed)
            out.closeSubpath();
    }
    return out;
}

struct TraceCache {
    QMutex mutex;
    QHash<quint64, QPainterPath> paths;
};

TraceCache& traceCache()
{
    static TraceCache cache;
    return cache;
}

std::optional<QPainterPath> keptTrace(quint64 key)
{
    TraceCache& cache = traceCache();
    QMutexLocker lock(&cache.mutex);
    const auto found = cache.paths.constFind(key);
    if (found == cache.paths.cend())
        return std::nullopt;
    return *found;
}

QPainterPath keepTrace(quint64 key, const QPainterPath& traced)
{
    TraceCache& cache = traceCache();
    QMutexLocker lock(&cache.mutex);
    if (cache.paths.size() >= kCacheLimit)
        cache.paths.clear();
    cache.paths.insert(key, traced);
    return traced;
}

// Marks the keys of rounded rectangles, which are looked up by their rectangle and radius.
constexpr quint64 kRoundedRectKey = 0x526f756e64526563ull;

/// The key of a rounded rectangle's outline: `hand` tells the traced outline of each seed and wobble from the exact
/// one (0).
quint64 roundedRectKey(const QRectF& rect, qreal radius, quint64 hand)
{
    // Drawn small, every border looks its key up: one round of mixing a value is enough to tell rectangles apart.
    const auto add
        = [](quint64 key, qreal value) { return mix(key ^ std::bit_cast<quint64>(value == 0 ? 0.0 : double(value))); };
    const QRectF r = rect.normalized();
    const qreal clamped = std::clamp(radius, qreal(0), std::min(r.width(), r.height()) / 2);
    quint64 key = add(mix(kRoundedRectKey ^ hand), clamped);
    for (const qreal side : {r.x(), r.y(), r.width(), r.height()})
        key = add(key, side);
    return key;
}

quint64 keyOf(const QPainterPath& exact, quint32 seed, qreal amplitude)
{
    quint64 key = mixIn(mixIn(quint64(seed), amplitude), quint64(exact.elementCount()));
    for (int i = 0; i < exact.elementCount(); ++i) {
        const QPainterPath::Element e = exact.elementAt(i);
        key = mixIn(mixIn(mixIn(key, quint64(e.type)), e.x), e.y);
    }
    return key;
}

QPainterPath exactRoundedOutline(const QRectF& rect, qreal radius)
{
    const QRectF r = rect.normalized();
    const qreal clamped = std::clamp(radius, qreal(0), std::min(r.width(), r.height()) / 2);
    QPainterPath exact;
    exact.addRoundedRect(r, clamped, clamped);
    return exact;
}

/// The stroke of that colour and width. Most pens are the default one, which every border shares rather than
/// building and dropping its own.
QPen strokeOf(const QColor& color, qreal width)
{
    static const QPen standard(QColor(Qt::black), SketchPen::kDefaultWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (width == SketchPen::kDefaultWidth && color == standard.color())
        return standard;
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

/// Whether the painter draws so small that the pen's hand cannot be seen.
bool handUnseen(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    const qreal scale = std::max(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    return scale <= kSteadyScale;
}

} // namespace

SketchPen::SketchPen(const QColor& color, qreal width)
    : strokeColor(color)
    , strokeWidth(width)
    , strokePen(strokeOf(color, width))
{
}

void SketchPen::setColor(const QColor& color)
{
    strokeColor = color;
    strokePen = strokeOf(strokeColor, strokeWidth);
}

void SketchPen::setWidth(qreal width)
{
    strokeWidth = width;
    strokePen = strokeOf(strokeColor, strokeWidth);
}

QPainterPath SketchPen::traced(const QPainterPath& exact, quint64 key) const
{
    if (std::optional<QPainterPath> found = keptTrace(key))
        return *std::move(found);
    return keepTrace(key, trace(exact, wobbleSeed, wobbleAmplitude));
}

QPainterPath SketchPen::path(const QPainterPath& exact) const
{
    return traced(exact, keyOf(exact, wobbleSeed, wobbleAmplitude));
}

QPainterPath SketchPen::line(const QPointF& from, const QPointF& to) const
{
    QPainterPath exact(from);
    exact.lineTo(to);
    return path(exact);
}

QPainterPath SketchPen::polyline(const QPolygonF& points, bool closed) const
{
    QPainterPath exact;
    exact.addPolygon(points);
    if (closed)
        exact.closeSubpath();
    return path(exact);
}

QPainterPath SketchPen::rect(const QRectF& rect) const
{
    QPainterPath exact;
    exact.addRect(rect.normalized());
    return path(exact);
}

QPainterPath SketchPen::roundedRect(const QRectF& rect, qreal radius) const
{
    // Every button's border comes again at each paint: found by its rectangle, its outline is built only to be
    // traced, which costs several times the look-up.
    const quint64 key = roundedRectKey(rect, radius, mixIn(mixIn(quint64(wobbleSeed), wobbleAmplitude), 1ull));
    if (std::optional<QPainterPath> found = keptTrace(key))
        return *std::move(found);
    return keepTrace(key, trace(exactRoundedOutline(rect, radius), wobbleSeed, wobbleAmplitude));
}

QPainterPath SketchPen::ellipse(const QRectF& rect) const
{
    QPainterPath exact;
    exact.addEllipse(rect.normalized());
    return path(exact);
}

QPainterPath SketchPen::arc(const QRectF& rect, qreal startAngle, qreal spanAngle) const
{
    QPainterPath exact;
    exact.arcMoveTo(rect, startAngle);
    exact.arcTo(rect, startAngle, spanAngle);
    return path(exact);
}

void SketchPen::stroke(QPainter& painter, const QPainterPath& traced) const
{
    StrokeCache::stroke(painter, traced, pen());
}

void SketchPen::fill(QPainter& painter, const QPainterPath& traced, const QBrush& brush)
{
    StrokeCache::fill(painter, traced, brush);
}

void SketchPen::drawShape(QPainter& painter, const QPainterPath& exact) const
{
    if (!handUnseen(painter) || !StrokeCache::strokeSmall(painter, exact, pen()))
        stroke(painter, path(exact));
}

void SketchPen::drawLine(QPainter& painter, const QPointF& from, const QPointF& to) const
{
    QPainterPath exact(from);
    exact.lineTo(to);
    drawShape(painter, exact);
}

void SketchPen::drawPolyline(QPainter& painter, const QPolygonF& points, bool closed) const
{
    QPainterPath exact;
    exact.addPolygon(points);
    if (closed)
        exact.closeSubpath();
    drawShape(painter, exact);
}

void SketchPen::drawRect(QPainter& painter, const QRectF& r) const
{
    QPainterPath exact;
    exact.addRect(r.normalized());
    drawShape(painter, exact);
}

void SketchPen::drawRoundedRect(QPainter& painter, const QRectF& r, qreal radius) const
{
    const QRectF normal = r.normalized();
    if (!normal.isNull() && handUnseen(painter)) {
        // Drawn small, a border's kept picture is found by its rectangle; its exact outline is built only when the
        // picture is drawn.
        const StrokeCache::KnownOutline exact{.key = roundedRectKey(normal, radius, 0),
            .extent = normal,
            .make = [&normal, radius] { return exactRoundedOutline(normal, radius); }};
        if (StrokeCache::strokeSmall(painter, exact, pen()))
            return;
    }
    stroke(painter, roundedRect(r, radius));
}

void SketchPen::drawEllipse(QPainter& painter, const QRectF& r) const
{
    QPainterPath exact;
    exact.addEllipse(r.normalized());
    drawShape(painter, exact);
}

void SketchPen::drawArc(QPainter& painter, const QRectF& r, qreal startAngle, qreal spanAngle) const
{
    QPainterPath exact;
    exact.arcMoveTo(r, startAngle);
    exact.arcTo(r, startAngle, spanAngle);
    drawShape(painter, exact);
}

void SketchPen::drawPath(QPainter& painter, const QPainterPath& exact) const
{
    drawShape(painter, exact);
}
