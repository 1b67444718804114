/*
 * Renders a drawing callback into an off-screen image, recolours or blurs that image and paints it
 * back at the same place. The image has the resolution of the target, so effects stay sharp on
 * scaled displays. Shadows are rendered with a margin as wide as their blur and then moved by
 * their offset; blur radii are converted from painter units to image pixels first.
 */
#include "components/AppSkinEffects.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <vector>

namespace AppSkin::Effects {

namespace {

qreal deviceRatio(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1;
    const QTransform& t = painter.worldTransform();
    // The lengths of the transformed unit vectors, so a rotation alone does not count as zoom. A
    // device ratio of 2 under a scale of 1.5 gives 3.
    const qreal zoom = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return std::max<qreal>(1, ratio * zoom);
}

/// An image covering `bounds` at the painter's resolution, with `draw` painted into it.
QImage render(const QPainter& painter, const QRectF& bounds, const Drawing& draw)
{
    const qreal ratio = deviceRatio(painter);
    const QSize size(int(std::ceil(bounds.width() * ratio)), int(std::ceil(bounds.height() * ratio)));
    // At least one pixel each way, so that an empty rectangle still gives an image that can be
    // painted on.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(ratio, ratio);
    // Lets the callback draw in the same coordinates as on the real painter.
    p.translate(-bounds.topLeft());
    draw(p, bounds);
    p.end();
    // Set only after painting; a painter opened on an image with this ratio would apply the scale
    // a second time.
    image.setDevicePixelRatio(ratio);
    return image;
}

void colourise(QImage& image, const QColor& color)
{
    QPainter p(&image);
    // Keeps the alpha of each pixel and replaces its colour. The alpha of `color` is dropped here,
    // so a caller that wants it must apply it itself, as paintWithShadow does.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRectF(QPointF(), QSizeF(image.size())), QColor(color.red(), color.green(), color.blue()));
}

void boxPass(QImage& image, int radius, bool horizontal)
{
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    std::vector<int> sums(size_t(length + 1) * 4);
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const int stride = image.bytesPerLine() / 4;
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> QRgb& { return horizontal ? bits[line * stride + i] : bits[i * stride + line]; };
        for (int i = 0; i < length; ++i) {
            const QRgb px = at(i);
            // Running totals per channel, with entry 0 left at zero. The sum of a window is then
            // one subtraction, whatever the radius, and the pixels can be overwritten in place
            // because the totals of the line are complete.
            const size_t k = size_t(i + 1) * 4;
            sums[k] = sums[k - 4] + qAlpha(px);
            sums[k + 1] = sums[k - 3] + qRed(px);
            sums[k + 2] = sums[k - 2] + qGreen(px);
            sums[k + 3] = sums[k - 1] + qBlue(px);
        }
        const int span = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            const int lo = std::max(0, i - radius);
            const int hi = std::min(length, i + radius + 1);
            auto sum = [&](int c) { return sums[size_t(hi) * 4 + c] - sums[size_t(lo) * 4 + c]; };
            // Divides by the full window even at the edges, as if transparent pixels lay outside.
            // With radius 1 the alphas 0 0 255 0 0 become 0 85 85 85 0, and 28 56 85 56 28 after a
            // second pass.
            at(i) = qRgba(sum(1) / span, sum(2) / span, sum(3) / span, sum(0) / span);
        }
    }
}

} // namespace

void blur(QImage& image, int radius)
{
    if (radius <= 0 || image.isNull())
        return;
    // boxPass reads the pixels as 32-bit values, and averaging needs premultiplied colours so that
    // transparent pixels add no colour.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 2; ++pass) {
        boxPass(image, radius, true);
        boxPass(image, radius, false);
    }
}

void paintWithShadow(QPainter& painter, const QRectF& bounds, const Shadow& shadow, qreal alpha, const Drawing& draw)
{
    if (shadow.isNull() && alpha >= 1) {
        draw(painter, bounds);
        return;
    }
    const QRectF area = bounds.adjusted(-shadow.blur, -shadow.blur, shadow.blur, shadow.blur);
    // The parts are drawn together once, so `alpha` fades them as one picture and overlapping
    // parts do not show through each other.
    const QImage image = render(painter, area, draw);
    painter.save();
    painter.setOpacity(painter.opacity() * alpha);
    if (!shadow.isNull()) {
        QImage shade = image;
        colourise(shade, shadow.color);
        // Two passes of half the blur reach just as far as the margin: a blur of 4 at ratio 2
        // gives radius 4, and twice 4 image pixels are the 4 units around the bounds.
        blur(shade, int(std::round(shadow.blur / 2 * image.devicePixelRatio())));
        shade.setDevicePixelRatio(image.devicePixelRatio());
        painter.save();
        // Multiplies with the opacity set above: an alpha of 0.5 and a shadow alpha of 102 out of
        // 255 give 0.2.
        painter.setOpacity(painter.opacity() * shadow.color.alphaF());
        painter.drawImage(area.topLeft() + shadow.offset, shade);
        painter.restore();
    }
    painter.drawImage(area.topLeft(), image);
    painter.restore();
}

void paintTinted(QPainter& painter, const QRectF& rect, const QColor& color, const Drawing& draw)
{
    QImage image = render(painter, rect, draw);
    colourise(image, color);
    painter.drawImage(rect.topLeft(), image);
}

void paintShapeShadow(QPainter& painter, const QRectF& rect, qreal radius, const Shadow& shadow)
{
    if (shadow.isNull())
        return;
    const QRectF area = rect.adjusted(-shadow.blur, -shadow.blur, shadow.blur, shadow.blur);
    QImage shade = render(painter, area, [&](QPainter& p, const QRectF&) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The shape is filled with the shadow colour including its alpha, so neither recolouring
        // nor an extra opacity is needed.
        p.setBrush(shadow.color);
        p.drawRoundedRect(rect, radius, radius);
    });
    const qreal ratio = shade.devicePixelRatio();
    blur(shade, int(std::round(shadow.blur / 2 * ratio)));
    shade.setDevicePixelRatio(ratio);
    painter.drawImage(area.topLeft() + shadow.offset, shade);
}

} // namespace AppSkin::Effects
