#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

class QBrush;
class QPainter;

/// The one steady hand behind every border, tab, track, shape and brace.
///
/// Each outline is traced with a slight wobble that depends only on the pen's seed, the shape and the distance
/// along it: the same shape gives the same pixels in every run. The wobble and the stroke width are in the
/// painter's units and do not grow with the shape, so one border frames a 55x24 button and a browser window
/// alike, and the outlines are curves, so they stay sharp at any zoom. Traced outlines are cached.
class SketchPen {
public:
    static constexpr qreal kDefaultWidth = 1.5;
    static constexpr qreal kDefaultWobble = 0.75;
    static constexpr quint32 kDefaultSeed = 0x5EED;

    explicit SketchPen(const QColor& color = Qt::black, qreal width = kDefaultWidth);

    QColor color() const { return strokeColor; }
    void setColor(const QColor& color);
    qreal width() const { return strokeWidth; }
    void setWidth(qreal width);
    /// Largest distance, in painter units, that a traced outline strays from the exact one; 0 draws exactly.
    qreal wobble() const { return wobbleAmplitude; }
    void setWobble(qreal amplitude) { wobbleAmplitude = amplitude; }
    quint32 seed() const { return wobbleSeed; }
    void setSeed(quint32 seed) { wobbleSeed = seed; }

    /// The stroke: this colour and width, round caps and joins.
    const QPen& pen() const { return strokePen; }

    /// Traced outlines. Closed shapes give closed subpaths, so they can be filled as well as stroked.
    QPainterPath line(const QPointF& from, const QPointF& to) const;
    QPainterPath polyline(const QPolygonF& points, bool closed = false) const;
    QPainterPath rect(const QRectF& rect) const;
    /// A "corner ellipse" of e is a radius of e / 2; the caller passes the radius.
    QPainterPath roundedRect(const QRectF& rect, qreal radius) const;
    QPainterPath ellipse(const QRectF& rect) const;
    /// Angles in degrees as QPainterPath::arcTo takes them: 0 at three o'clock, counter-clockwise.
    QPainterPath arc(const QRectF& rect, qreal startAngle, qreal spanAngle) const;
    /// Any exact path: straight runs keep their corners, curves are followed smoothly.
    QPainterPath path(const QPainterPath& exact) const;

    /// The drawings below stroke the traced outline. Where the painter draws so small that the hand cannot be
    /// seen (at 0.4 device pixels to a unit or fewer), a small outline is drawn exact, at the nearest quarter of
    /// a device pixel (`StrokeCache::strokeSmall`).
    void drawLine(QPainter& painter, const QPointF& from, const QPointF& to) const;
    void drawPolyline(QPainter& painter, const QPolygonF& points, bool closed = false) const;
    void drawRect(QPainter& painter, const QRectF& rect) const;
    void drawRoundedRect(QPainter& painter, const QRectF& rect, qreal radius) const;
    void drawEllipse(QPainter& painter, const QRectF& rect) const;
    void drawArc(QPainter& painter, const QRectF& rect, qreal startAngle, qreal spanAngle) const;
    void drawPath(QPainter& painter, const QPainterPath& exact) const;

    /// Strokes an outline that this pen traced.
    void stroke(QPainter& painter, const QPainterPath& traced) const;
    /// Fills an outline that this pen traced, without stroking it.
    static void fill(QPainter& painter, const QPainterPath& traced, const QBrush& brush);

private:
    QPainterPath traced(const QPainterPath& exact, quint64 key) const;
    void drawShape(QPainter& painter, const QPainterPath& exact) const;

    QColor strokeColor;
    qreal strokeWidth;
    QPen strokePen;
    qreal wobbleAmplitude = kDefaultWobble;
    quint32 wobbleSeed = kDefaultSeed;
};
