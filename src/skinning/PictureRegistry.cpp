/*
 * Keeps drawing functions by name and turns them into paint on a live painter or into cached
 * pixmaps. The constructor fills the table with the application's pictures, and a later add under
 * the same name replaces one. On a cache miss, pixmap runs paint on a transparent pixmap, tints
 * the result and stores it.
 */
#include "skinning/PictureRegistry.h"

#include "skinning/ApplicationPictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRenderedLimit = 2048;
/// A picture of more device pixels is rendered at a lower ratio, and the cache holds at most this many bytes.
constexpr qint64 kMaxPicturePixels = qint64(4096) * 4096;
constexpr qint64 kRenderedBytes = qint64(256) << 20;

QSize devicePixels(const QSizeF& logical, qreal ratio)
{
    // The small subtraction absorbs floating-point error: a product a hair above 30 gives 30
    // pixels, not 31. At least one pixel remains on each side.
    return {std::max(1, int(std::ceil(logical.width() * ratio - 1e-6))),
        std::max(1, int(std::ceil(logical.height() * ratio - 1e-6)))};
}

QString cacheKey(const QString& name, const QSize& pixels, qreal ratio, const QColor& tint)
{
    return name + u'|' + QString::number(pixels.width()) + u'x' + QString::number(pixels.height()) + u'@'
        + QString::number(ratio) + u'|' + (tint.isValid() ? QString::number(tint.rgba(), 16) : QString());
}

} // namespace

PictureRegistry::PictureRegistry()
{
    ApplicationPictures::registerAll(*this);
}

void PictureRegistry::add(const QString& name, Picture picture)
{
    pictures.emplace(name, std::move(picture));
    // Keys begin with the name, so a kept rendering of a replaced picture would still be found.
    rendered.clear();
    renderedBytes = 0;
}

const Picture* PictureRegistry::find(const QString& name) const
{
    const auto found = pictures.constFind(name);
    // Points into the hash, so it must not be held across a call to add.
    return found == pictures.cend() ? nullptr : &*found;
}

QSizeF PictureRegistry::naturalSize(const QString& name) const
{
    const Picture* picture = find(name);
    return picture ? picture->naturalSize : QSizeF();
}

QStringList PictureRegistry::names() const
{
    QStringList result = pictures.keys();
    result.sort();
    return result;
}

bool PictureRegistry::paint(const QString& name, QPainter& painter, const QRectF& target) const
{
    const Picture* picture = find(name);
    if (!picture)
        return false;
    if (target.isEmpty())
        return true;
    if (picture->keepsPainter) {
        // Only hints the painter lacks are switched on, so switching them off again leaves the
        // caller's own in place.
        const QPainter::RenderHints added = picture->hints & ~painter.renderHints();
        if (added)
            painter.setRenderHints(added);
        picture->paint(painter, target);
        if (added)
            painter.setRenderHints(added, false);
        return true;
    }
    painter.save();
    painter.setRenderHints(picture->hints);
    picture->paint(painter, target);
    painter.restore();
    return true;
}

QPixmap PictureRegistry::pixmap(
    const QString& name, const QSizeF& size, qreal devicePixelRatio, const QColor& tint) const
{
    const Picture* picture = find(name);
    if (!picture)
        return {};
    const QSizeF logical = size.isEmpty() ? picture->naturalSize : size;
    qreal ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
    QSize pixels = devicePixels(logical, ratio);
    // A huge control, or a large one at a deep zoom, is drawn from a softer picture rather than gigabytes of one.
    const qint64 count = qint64(pixels.width()) * pixels.height();
    if (count > kMaxPicturePixels) {
        // The pixel count grows with the square of the ratio, hence the root: 4096x4096 at ratio 2
        // is four times the limit, so the ratio halves to 1.
        ratio *= std::sqrt(double(kMaxPicturePixels) / double(count));
        pixels = devicePixels(logical, ratio);
    }
    const QString key = cacheKey(name, pixels, ratio, tint);
    const auto found = rendered.constFind(key);
    if (found != rendered.cend())
        return *found;

    QPixmap result(pixels);
    result.fill(Qt::transparent);
    result.setDevicePixelRatio(ratio);
    {
        QPainter painter(&result);
        paint(name, painter, QRectF(QPointF(0, 0), logical));
        if (tint.isValid()) {
            // SourceIn keeps the alpha already painted and replaces only the colour.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(QRectF(QPointF(0, 0), logical), tint);
        }
    }
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    // Either limit empties the whole cache, not just its oldest entries; pixmaps already handed
    // out share their data and stay valid.
    if (rendered.size() >= kRenderedLimit || renderedBytes + bytes > kRenderedBytes) {
        rendered.clear();
        renderedBytes = 0;
    }
    rendered.insert(key, result);
    renderedBytes += bytes;
    return result;
}
