/*
 * Paints a bitmap through an optional crop into a rectangle, stretched or tiled. setDrawing()
 * turns the bitmap grey once and keeps the result, so repeated paints do not convert again.
 * paintDrawing() works from its arguments alone and does not look at `grey`.
 */
#include "controls/media/ImagePart.h"

#include <QPainter>

#include <cmath>

namespace {

QImage greyed(const QImage& bitmap)
{
    // This format lets each scan line be read as QRgb with plain, not premultiplied, colours. The
    // weights add up to 1, so white stays 255, while pure red becomes 57.
    QImage grey = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = line[x];
            const int level = std::clamp(
                int(std::lround(0.2225 * qRed(pixel) + 0.7169 * qGreen(pixel) + 0.0606 * qBlue(pixel))), 0, 255);
            line[x] = qRgba(level, level, level, qAlpha(pixel));
        }
    }
    return grey;
}

/// Where the part of the bitmap that lies inside the crop lands when the crop fills the target.
QRectF mapped(const QRectF& part, const QRectF& crop, const QRectF& target)
{
    // With a crop of 100 by 50 at (-20, 0) and a target of 200 by 100, both scales are 2, so a
    // bitmap part starting at x 0 lands 40 to the right of the target's edge. The crop's sides
    // must not be zero, which paintDrawing() ensures.
    const double sx = target.width() / crop.width();
    const double sy = target.height() / crop.height();
    return {target.x() + (part.x() - crop.x()) * sx, target.y() + (part.y() - crop.y()) * sy, part.width() * sx,
        part.height() * sy};
}

} // namespace

ImagePart::ImagePart(QGraphicsItem* parent)
    : UIPart(parent)
{
    setCacheAsBitmap(false);
}

void ImagePart::setDrawing(Drawing drawing)
{
    if (drawing.grey && !drawing.bitmap.isNull())
        drawing.bitmap = greyed(drawing.bitmap);
    current = std::move(drawing);
    update();
}

void ImagePart::paintPart(QPainter* painter)
{
    paintDrawing(*painter, current, QRectF(0, 0, width(), height()));
}

void ImagePart::paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target)
{
    if (drawing.bitmap.isNull() || target.isEmpty())
        return;
    const QRectF whole(drawing.bitmap.rect());
    const QRectF crop = drawing.crop.value_or(whole);
    if (!std::isfinite(crop.width()) || !std::isfinite(crop.height()) || crop.width() < 1 || crop.height() < 1)
        return;
    const QRectF inside = crop.intersected(whole);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(target, Qt::IntersectClip);
    if (!drawing.tile) {
        // Transparent pixels and the crop beyond the bitmap show white.
        painter.fillRect(target, Qt::white);
        if (!inside.isEmpty())
            painter.drawImage(mapped(inside, crop, target), drawing.bitmap, inside);
        painter.restore();
        return;
    }
    // One tile at the crop's own size, but never larger than what it fills.
    const QSizeF tileSize(std::min(crop.width(), target.width()), std::min(crop.height(), target.height()));
    // A crop of 300 by 40 in a target of 200 by 100 makes a tile of 200 by 40, repeated two and a
    // half times downwards. A side that rounds to zero would give a null image, hence the minimum
    // of one pixel.
    QImage tile(tileSize.toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::white);
    if (!inside.isEmpty()) {
        QPainter onTile(&tile);
        onTile.drawImage(inside.topLeft() - crop.topLeft(), drawing.bitmap, inside);
    }
    // Without this the pattern would start at the painter's origin and not at the target's corner.
    painter.setBrushOrigin(target.topLeft());
    painter.fillRect(target, QBrush(tile));
    painter.restore();
}
