#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QPainter>

/// Maps points drawn on a grid of a picture's own size into the rectangle it is painted in, so that the
/// drawing stretches with the rectangle while the sketch pen's strokes keep their width.
struct PictureGrid {
    QRectF target;
    QSizeF native;

    double sx() const { return target.width() / native.width(); }
    double sy() const { return target.height() / native.height(); }
    QPointF operator()(double x, double y) const { return {target.left() + x * sx(), target.top() + y * sy()}; }
    QRectF rect(double x, double y, double width, double height) const
    {
        return {(*this)(x, y), (*this)(x + width, y + height)};
    }
    /// A length along both axes, as the smaller scale gives it.
    double length(double value) const { return value * std::min(sx(), sy()); }
    QPolygonF polygon(std::initializer_list<QPointF> points) const
    {
        QPolygonF mapped;
        for (const QPointF& point : points)
            mapped << (*this)(point.x(), point.y());
        return mapped;
    }
};

/// A picture of that natural size whose drawing runs antialiased inside a saved painter state.
inline Picture antialiasedPicture(const QSizeF& natural, std::function<void(QPainter&, const QRectF&)> draw)
{
    return {.naturalSize = natural,
        .paint =
            [draw = std::move(draw)](QPainter& painter, const QRectF& target) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                draw(painter, target);
                painter.restore();
            },
        .surface = {}};
}

/// The rectangle inside by `by`, half a default stroke unless said, so that a sketched outline stays within
/// the picture.
inline QRectF inset(const QRectF& rect, qreal by = SketchPen::kDefaultWidth / 2)
{
    return rect.adjusted(by, by, -by, -by);
}

/// Fills a traced outline, then strokes it with the pen.
inline void filledOutline(QPainter& painter, const QPainterPath& traced, const QColor& fill, const SketchPen& pen)
{
    SketchPen::fill(painter, traced, fill);
    pen.stroke(painter, traced);
}
