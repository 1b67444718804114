/*
 * Geometry for outlines: drawArrow traces a curved arrow as one path and uses getLineIntersection
 * to find where shaft and head meet, while curvedBox adds a rounded rectangle to a given path.
 */
#include "skinning/GraphicsUtil.h"

#include <cmath>

namespace {

qreal lengthOf(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

/// The vector made `length` long (turned round when negative); a zero vector stays zero.
QPointF scaledTo(const QPointF& v, qreal length)
{
    const qreal current = lengthOf(v);
    return current > 0 ? v * (length / current) : QPointF();
}

QPointF across(const QPointF& d)
{
    // A quarter turn with unchanged length: (1, 0) becomes (0, -1), which is up on screen.
    return QPointF(d.y(), -d.x());
}

} // namespace

ArrowTrace GraphicsUtil::drawArrow(
    const QPointF& start, const QPointF& end, const QPointF& control, const ArrowStyle& style)
{
    ArrowTrace trace;
    if (start == end)
        return trace;
    // Too short to hold a head, so the result is a bare line, and isLine and lineWidth tell the
    // caller to stroke it at shaft width.
    if (lengthOf(end - start) < style.headLength) {
        trace.isLine = true;
        trace.lineWidth = style.shaftThickness;
        trace.path.moveTo(start);
        trace.path.lineTo(end);
        return trace;
    }

    // A head width of -1 means as wide as long: length 12 gives a half width of 6.
    const qreal halfHead = (style.headWidth == -1 ? style.headLength : style.headWidth) / 2;
    const QPointF n = scaledTo(across(end - start), style.shaftThickness / 2);
    const QPointF s1 = start + n;
    const QPointF s2 = start - n;
    const QPointF c1 = control + n;
    const QPointF c2 = control - n;

    const QPointF arrival = end - control;
    const QPointF m = scaledTo(across(arrival), style.shaftThickness / 2);
    const QPointF e1 = end + m;
    const QPointF e2 = end - m;
    // The middle of the head's back, one head length before the end. If the control point is
    // nearer than that, the length turns negative: at distance 10 with a head of 15 it is -5,
    // which lands behind the control point, still 15 from the end.
    const QPointF base = control + scaledTo(arrival, lengthOf(arrival) - style.headLength);
    const QPointF w = scaledTo(m, halfHead);
    const QPointF h1 = base + w;
    const QPointF h2 = base - w;
    // Position 0 makes the head's back straight; larger values notch it towards the tip.
    const QPointF back = end * style.shaftPosition + base * (1 - style.shaftPosition);
    // With the head shapes in use the shaft's sides always cross the head's back edges.
    const QPointF j1 = GeomUtil::getLineIntersection(c1, e1, back, h1).value_or(h1);
    const QPointF j2 = GeomUtil::getLineIntersection(c2, e2, back, h2).value_or(h2);
    const QPointF q = end * style.edgeControlPosition + base * (1 - style.edgeControlPosition);
    const QPointF v = scaledTo(m, halfHead * style.edgeControlSize);

    QPainterPath& path = trace.path;
    path.moveTo(s1);
    path.quadTo(c1, j1);
    path.lineTo(h1);
    path.quadTo(q + v, end);
    path.quadTo(q - v, h2);
    path.lineTo(j2);
    path.quadTo(c2, s2);
    path.lineTo(s1);
    return trace;
}

void GraphicsUtil::curvedBox(QPainterPath& target, qreal x, qreal y, qreal w, qreal h, qreal r)
{
    constexpr qreal k1 = 0.707107;
    constexpr qreal k2 = 0.6;
    // Two curves per corner meet on its diagonal. With r = 10 they meet 2.93 in from both sides,
    // and the control points lie 4 past the straight edges.
    const qreal diagonal = (1 - k1) * r;
    const qreal beyond = (1 - k2) * r;
    target.moveTo(x, y + r);
    target.lineTo(x, y + h - r);
    target.quadTo(x, y + h - r + beyond, x + diagonal, y + h - diagonal);
    target.quadTo(x + r - beyond, y + h, x + r, y + h);
    target.lineTo(x + w - r, y + h);
    target.quadTo(x + w - r + beyond, y + h, x + w - diagonal, y + h - diagonal);
    target.quadTo(x + w, y + h - r + beyond, x + w, y + h - r);
    target.lineTo(x + w, y + r);
    target.quadTo(x + w, y + r - beyond, x + w - diagonal, y + diagonal);
    target.quadTo(x + w - r + beyond, y, x + w - r, y);
    target.lineTo(x + r, y);
    target.quadTo(x + r - beyond, y, x + diagonal, y + diagonal);
    target.quadTo(x, y + r - beyond, x, y + r);
}

std::optional<QPointF> GeomUtil::getLineIntersection(
    const QPointF& a1, const QPointF& a2, const QPointF& b1, const QPointF& b2)
{
    const bool aVertical = a1.x() == a2.x();
    const bool bVertical = b1.x() == b2.x();
    // Lines count as endless, so the crossing may lie outside the given points. Parallel lines
    // give no result, even when they coincide.
    if (aVertical && bVertical)
        return std::nullopt;
    const qreal ma = aVertical ? 0 : (a2.y() - a1.y()) / (a2.x() - a1.x());
    const qreal mb = bVertical ? 0 : (b2.y() - b1.y()) / (b2.x() - b1.x());
    if (aVertical)
        return QPointF(a1.x(), mb * a1.x() + (b1.y() - mb * b1.x()));
    if (bVertical)
        return QPointF(b1.x(), ma * b1.x() + (a1.y() - ma * a1.x()));
    if (ma == mb)
        return std::nullopt;
    const qreal ca = a1.y() - ma * a1.x();
    const qreal cb = b1.y() - mb * b1.x();
    // For y = x and y = -x + 4 this is (0 - 4) / (-1 - 1) = 2.
    const qreal x = (ca - cb) / (mb - ma);
    return QPointF(x, ma * x + ca);
}
