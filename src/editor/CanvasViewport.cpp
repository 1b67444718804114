#include "editor/CanvasViewport.h"

#include "base/Constants.h"
#include "toolkit/SceneHost.h"

#include <algorithm>
#include <cmath>

namespace {

/// Zooms go in tenths.
constexpr double kZoomStep = 0.1;

} // namespace

CanvasViewport::CanvasViewport(SceneHost* host, int scaleFactor, QObject* parent)
    : QObject(parent)
    , sceneHost(host)
    , numScaleFactor(std::max(1, scaleFactor))
{
}

QSizeF CanvasViewport::canvasSize() const
{
    return sceneHost ? QSizeF(sceneHost->viewport()->size()) : QSizeF();
}

void CanvasViewport::setPage(bool shown, const QSizeF& size)
{
    pageShown = shown;
    sizePage = size;
    if (!sceneHost)
        return;
    sceneHost->setSceneRect(QRectF(QPointF(0, 0), shown ? size : QSizeF(0, 0)));
}

double CanvasViewport::zoom() const
{
    if (!pageShown || !sceneHost)
        return 1;
    return sceneHost->zoom() / numScaleFactor;
}

double CanvasViewport::zoomMin() const
{
    const double pageWidth = sizePage.width() > 0 ? sizePage.width() : 1;
    return holderSize().width() / pageWidth;
}

void CanvasViewport::applyZoom(double value)
{
    if (!pageShown || !sceneHost || !std::isfinite(value) || value <= 0)
        return;
    const QPointF pos = pagePos();
    sceneHost->setZoomRange(numScaleFactor * std::min(zoomMin(), value), numScaleFactor * Constants::INT_ZOOM_MAX);
    sceneHost->setZoom(numScaleFactor * value, QPointF(0, 0));
    // The screen scales about its own top-left corner.
    sceneHost->setScrollPosition(-pos / value);
}

QPointF CanvasViewport::pagePos() const
{
    if (!pageShown || !sceneHost)
        return {0, 0};
    // The screen's origin in viewport pixels: whole pixels, since the view scrolls by whole pixels.
    return QPointF(sceneHost->mapFromScene(QPointF(0, 0))) / numScaleFactor;
}

QPointF CanvasViewport::clampedPos(const QPointF& p) const
{
    const QSizeF holder = holderSize();
    const double z = zoom();
    const auto axis = [](double v, double span, double room) {
        if (v + span < room)
            v = room - span;
        if (v > 0)
            v = 0;
        return v;
    };
    return {axis(p.x(), sizePage.width() * z, holder.width()), axis(p.y(), sizePage.height() * z, holder.height())};
}

void CanvasViewport::setPageBounds(const QPointF& holderPos)
{
    if (!pageShown || !sceneHost)
        return;
    const QPointF pos = clampedPos(holderPos);
    sceneHost->setScrollPosition(-pos / zoom());
}

QRectF CanvasViewport::pageToCanvas(const QRectF& page) const
{
    return {holderToCanvas(pageToHolder(page.topLeft())), holderToCanvas(pageToHolder(page.bottomRight()))};
}

QRectF CanvasViewport::canvasToPage(const QRectF& pixels) const
{
    return QRectF(canvasToPage(pixels.topLeft()), canvasToPage(pixels.bottomRight())).normalized();
}

CanvasViewport::Fit CanvasViewport::fitContent(const QRectF& content) const
{
    const QSizeF holder = holderSize();
    // Content that fills less than a quarter of the canvas would ask for a zoom beyond the limit, which is
    // refused while the position is not: it takes the largest zoom a step short of the limit instead.
    const double f = std::min(
        {holder.width() / content.right(), holder.height() / content.bottom(), Constants::INT_ZOOM_MAX - kZoomStep});
    return {f, QPointF(-content.x() * f + Constants::INT_APP_PADDING, -content.y() * f + Constants::INT_APP_PADDING)};
}
