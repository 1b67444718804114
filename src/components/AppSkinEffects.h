#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <functional>

class QImage;
class QPainter;

/// Drop shadows, tints and blurs that the application's skins lay over their parts.
namespace AppSkin::Effects {

/// A drop shadow: offset and blur in pixels; no colour means none.
struct Shadow {
    QPointF offset;
    QColor color;
    qreal blur = 0;

    bool isNull() const { return !color.isValid() || color.alpha() == 0; }

    /// Icons on bars: one pixel straight down, black at 0.4.
    static Shadow iconS1() { return {QPointF(0, 1), QColor(0, 0, 0, 102), 0}; }
    /// Icons and labels on the dark blue buttons: two pixels down-right in a deep blue, softened.
    static Shadow iconS2() { return {QPointF(1.41, 1.41), QColor::fromRgb(0x1545A8), 2}; }
    /// Labels: one pixel down-right, black at 0.4.
    static Shadow labelS3() { return {QPointF(0.71, 0.71), QColor(0, 0, 0, 102), 0}; }
    /// Whole buttons: four pixels down-right, black at 0.3, blurred.
    static Shadow buttonS4() { return {QPointF(2.83, 2.83), QColor(0, 0, 0, 77), 4}; }
};

using Drawing = std::function<void(QPainter&, const QRectF&)>;

/// Paints what `draw` draws inside `bounds` at `alpha`, with the shadow under it.
void paintWithShadow(QPainter& painter, const QRectF& bounds, const Shadow& shadow, qreal alpha, const Drawing& draw);
/// Paints what `draw` draws inside `rect` in one solid colour, keeping its transparency.
void paintTinted(QPainter& painter, const QRectF& rect, const QColor& color, const Drawing& draw);
/// Paints the shadow of a rounded rectangle, without the rectangle.
void paintShapeShadow(QPainter& painter, const QRectF& rect, qreal radius, const Shadow& shadow);
/// Blurs a premultiplied image in place with two box passes of the given radius in pixels.
void blur(QImage& image, int radius);

} // namespace AppSkin::Effects
