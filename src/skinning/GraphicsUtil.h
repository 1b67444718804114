#pragma once

#include <QPainterPath>
#include <QPointF>

#include <optional>

/// The shape of an arrow: head size, shaft width and how the head's edges curve.
struct ArrowStyle {
    /// Full width of the head at its base; -1 makes it as wide as it is long.
    qreal headWidth = -1;
    qreal headLength = 10;
    qreal shaftThickness = 2;
    /// Where the head's back edges meet the axis, as a fraction of the head length from its base towards the tip.
    qreal shaftPosition = 0;
    /// Where the control points of the head's edges lie, as a fraction from the base towards the tip ...
    qreal edgeControlPosition = 0.5;
    /// ... and how far off the axis, as a fraction of half the head width. 1 - position gives straight edges.
    qreal edgeControlSize = 0.5;
};

/// What `GraphicsUtil::drawArrow` traced: a closed outline to fill, or, for an arrow shorter than its head,
/// a plain line that the caller strokes `lineWidth` wide in opaque black whatever fill it had chosen.
struct ArrowTrace {
    QPainterPath path;
    bool isLine = false;
    qreal lineWidth = 0;
};

/// Geometry helpers for the shapes that no picture covers: connector arrows and dashed rounded boxes.
/// They only trace paths; the caller chooses fill and stroke.
namespace GraphicsUtil {

/// An arrow from `start` to the tip `end` whose shaft bends towards `control`. Empty when start equals end.
ArrowTrace drawArrow(const QPointF& start, const QPointF& end, const QPointF& control, const ArrowStyle& style = {});

/// Appends a rounded rectangle made of quadratic curves, starting and ending at (x, y + radius), down the
/// left side first; no closing element, so a dash pattern runs round it unbroken.
void curvedBox(QPainterPath& target, qreal x, qreal y, qreal width, qreal height, qreal radius);

} // namespace GraphicsUtil

namespace GeomUtil {

/// Where the line through a1 and a2 crosses the line through b1 and b2; none for parallel lines.
/// Two equal points count as a vertical line through them.
std::optional<QPointF> getLineIntersection(const QPointF& a1, const QPointF& a2, const QPointF& b1, const QPointF& b2);

} // namespace GeomUtil
