#include "toolkit/PictureSurfaces.h"

#include <cstring>

namespace {

const PictureSurfaces* current = nullptr;

// In device pixels: a larger picture is rare, and a surface kept for it would hold its memory through the paint.
constexpr qint64 kLargestKept = 256 * 256;

} // namespace

PictureSurfaces::PictureSurfaces()
    : outer(current)
{
    current = this;
}

PictureSurfaces::~PictureSurfaces()
{
    current = outer;
}

bool PictureSurfaces::isActive()
{
    return current != nullptr;
}

QPixmap PictureSurfaces::draw(
    const QSize& pixels, double ratio, QPainter::RenderHints hints, const std::function<void(QPainter&)>& paint)
{
    auto* kept = const_cast<PictureSurfaces*>(current);
    if (!kept || qint64(pixels.width()) * pixels.height() > kLargestKept) {
        QPixmap picture(pixels);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter into(&picture);
            into.setRenderHints(hints);
            paint(into);
        }
        return picture;
    }
    Surface& surface = kept->surfaceFor(pixels, ratio);
    std::memset(surface.image.bits(), 0, size_t(surface.image.sizeInBytes()));
    // `paint` sets back what it changes; the hints are set back here, for a fraction of saving the whole state.
    QPainter& into = surface.painter;
    const QPainter::RenderHints added = hints & ~into.renderHints();
    if (added)
        into.setRenderHints(added);
    paint(into);
    if (added)
        into.setRenderHints(added, false);
    QImage picture = surface.image.copy();
    picture.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion);
}

PictureSurfaces::Surface& PictureSurfaces::surfaceFor(const QSize& pixels, double ratio)
{
    std::unique_ptr<Surface>& surface = surfaces[(quint64(quint32(pixels.width())) << 32) | quint32(pixels.height())];
    if (surface && surface->image.devicePixelRatio() == ratio)
        return *surface;
    surface = std::make_unique<Surface>();
    surface->image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    surface->image.setDevicePixelRatio(ratio);
    surface->painter.begin(&surface->image);
    return *surface;
}
