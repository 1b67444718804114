#include "editor/CanvasViewport.h"

#include "base/Constants.h"
#include "toolkit/SceneHost.h"

#include <QGraphicsScene>

#include <algorithm>
#include <cmath>
#include <limits>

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
    // Without bounds of its own, the scene works out what all its items take in after every change that it
    // sends to the canvas: a pass over every item of the screen at each step of a drag.
    if (sceneHost && sceneHost->scene())
        sceneHost->scene()->setSceneRect(shown ? QRectF(QPointF(), size) : QRectF());
    updateSceneRect(zoom());
}

void CanvasViewport::setTopInset(double holderHeight)
{
    numTopInset = std::max(0.0, holderHeight);
    updateSceneRect(zoom());
}

void CanvasViewport::updateSceneRect(double value)
{
    if (!sceneHost)
        return;
    if (!pageShown) {
        sceneHost->setSceneRect(QRectF());
        return;
    }
    // The view scrolls only within its scene: the top inset, taken to page units, lies above the screen.
    // Below the screen lies as much room as the canvas is tall, so that a screen shorter than the canvas
    // still moves between the origin and the inset rather than being pinned to the top.
    const double inset = numTopInset / value;
    const double below = numTopInset > 0 ? std::max(0.0, holderSize().height() / value - sizePage.height()) : 0.0;
    sceneHost->setSceneRect(QRectF(0, -inset, sizePage.width(), sizePage.height() + inset + below));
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
    updateSceneRect(value);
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
    // The screen's far edge may not come short of the canvas's, and its near edge may not pass the origin, or
    // on the vertical the top inset; the near rule wins, so a screen smaller than the canvas stays between the
    // origin and the inset.
    const auto axis = [](double v, double span, double room, double inset) {
        return std::clamp(v, std::min(room - span, 0.0), inset);
    };
    return {axis(p.x(), sizePage.width() * z, holder.width(), 0),
        axis(p.y(), sizePage.height() * z, holder.height(), numTopInset)};
}

void CanvasViewport::setPageBounds(const QPointF& holderPos)
{
    if (!pageShown || !sceneHost)
        return;
    const QPointF pos = clampedPos(holderPos);
    updateSceneRect(zoom());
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
    // refused while the position is not: it takes the largest zoom a step short of the limit instead. Content
    // taller than the canvas shows at the lowest zoom takes the lowest zoom that is allowed, the limit itself
    // being excluded, so that as much of it shows as can.
    const double lowest = std::nextafter(zoomMin(), std::numeric_limits<double>::infinity());
    const double f = std::max(lowest,
        std::min({holder.width() / content.right(), holder.height() / content.bottom(),
            Constants::INT_ZOOM_MAX - kZoomStep}));
    return {f, QPointF(-content.x() * f + Constants::INT_APP_PADDING, -content.y() * f + Constants::INT_APP_PADDING)};
}
