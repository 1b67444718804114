#include "editor/DragLayer.h"

#include "toolkit/LayoutManager.h"
#include "toolkit/PaintBands.h"
#include "toolkit/SceneHost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPaintEvent>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

bool layerEnabled = true;

// The view widens what an item changed by 2 pixels for antialiasing after rounding it to whole pixels; one more
// keeps every pixel that the view will ask for inside what is drawn again into the picture.
constexpr int kAntialiasMargin = 3;

} // namespace

DragLayer::DragLayer(SceneHost& hostIn)
    : QObject(&hostIn)
    , host(hostIn)
{
}

DragLayer::~DragLayer() = default;

void DragLayer::setEnabled(bool enabled)
{
    layerEnabled = enabled;
}

bool DragLayer::isEnabled()
{
    return layerEnabled;
}

void DragLayer::begin(QGraphicsItem* frameIn)
{
    if (active || !frameIn || !host.scene())
        return;
    // What waits to be laid out settles first, while the scene still tells the canvas itself what changes: once
    // `changed` is listened to, a part that takes a size after having none has the scene report the whole page
    // changed, and the move's first frame would draw it all again.
    LayoutManager::validateNow();
    // The window already shows the scene, the frame included where it stands now: the picture starts as those
    // pixels, so that a step draws the scene again only where it changes. They are taken before the layer
    // listens, so that what waits to be shown is painted first through the scene, as the canvas paints it.
    std::optional<QImage> shown = host.shownPixels();
    frame = frameIn;
    active = true;
    guides.clear();
    guidesDrawn = QRegion();
    frameDrawn = QRegion();
    held = QRegion();
    wanted = QRegion();
    if (shown)
        takeShown(std::move(*shown));
    QWidget* surface = host.viewport();
    surface->installEventFilter(this);
    // Once anything listens to `changed`, the scene tells its views what changed through that signal too, and
    // connects them to it itself only the first time; so the canvas is connected here, and cut off again in
    // `end`, where the scene goes back to telling the view directly (with the signal connected, a scroll
    // repaints the whole canvas).
    connections = {
        connect(host.scene(), &QGraphicsScene::changed, &host, &QGraphicsView::updateScene),
        connect(host.scene(), &QGraphicsScene::changed, this, &DragLayer::sceneChanged),
        connect(&host, &SceneHost::scrolled, this, &DragLayer::restart),
        connect(&host, &SceneHost::zoomChanged, this, &DragLayer::restart),
    };
    fitPicture();
    // The frame leaves the scene's paint from now on: draw it once over the scene without it.
    const QRegion place = frameRegion();
    held -= place;
    prepare(place);
    surface->update(place);
}

void DragLayer::end()
{
    if (!active)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
    // Also the scene's own connection, which it made by the signal's name.
    disconnect(host.scene(), SIGNAL(changed(QList<QRectF>)), &host, SLOT(updateScene(QList<QRectF>)));
    host.viewport()->removeEventFilter(this);
    // The guides' strips and the frame are drawn through the scene again: where the layer drew the frame too,
    // for the scene only knows where it last drew the frame itself.
    host.viewport()->update(guidesDrawn | guideRegion() | frameDrawn | frameRegion());
    guidesDrawn = QRegion();
    frameDrawn = QRegion();
    active = false;
    frame = nullptr;
    guides.clear();
    picture = QImage();
    held = QRegion();
    wanted = QRegion();
}

void DragLayer::setGuides(const QList<QLineF>& lines, const QPen& pen)
{
    if (!active)
        return;
    const QRegion before = guidesDrawn;
    guides = lines;
    guidePen = pen;
    guidesDrawn = guideRegion();
    // The frame moves with its guides: the picture must hold the scene where both now stand, and where the
    // guides stood, which the paint shows again without them.
    const QRegion shown = before | guidesDrawn;
    prepare(shown | frameRegion());
    host.viewport()->update(shown);
}

QRegion DragLayer::frameRegion() const
{
    if (!frame)
        return {};
    const QRect place = frame->deviceTransform(host.viewportTransform()).mapRect(frame->boundingRect()).toAlignedRect();
    return place.adjusted(-kAntialiasMargin, -kAntialiasMargin, kAntialiasMargin, kAntialiasMargin);
}

QRegion DragLayer::guideRegion() const
{
    QRegion region;
    if (!frame)
        return region;
    const QTransform toCanvas = frame->deviceTransform(host.viewportTransform());
    const double reach = guidePen.widthF() / 2 + kAntialiasMargin;
    for (const QLineF& line : guides) {
        const QLineF shown = toCanvas.map(line);
        const QRectF strip = QRectF(shown.p1(), shown.p2()).normalized().adjusted(-reach, -reach, reach, reach);
        region += strip.toAlignedRect();
    }
    return region;
}

void DragLayer::fitPicture()
{
    QWidget* surface = host.viewport();
    const double ratio = surface->devicePixelRatioF();
    // At a fractional pixel ratio the canvas starts within a device pixel of the window; the picture is drawn
    // from the same place in its first pixel, so that its pixels are those that the canvas paints itself.
    const QPointF origin = QPointF(surface->mapTo(surface->window(), QPoint(0, 0))) * ratio;
    phase = origin - QPointF(std::floor(origin.x()), std::floor(origin.y()));
    const QSize pixels(
        int(std::ceil(surface->width() * ratio + phase.x())), int(std::ceil(surface->height() * ratio + phase.y())));
    if (picture.size() != pixels || picture.devicePixelRatio() != ratio) {
        picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        // The canvas leaves the part of the first pixels before it unpainted.
        picture.fill(Qt::transparent);
    }
}

void DragLayer::takeShown(QImage&& pixels)
{
    QWidget* surface = host.viewport();
    const double ratio = surface->devicePixelRatioF();
    if (pixels.size() != surface->size() * ratio || pixels.devicePixelRatio() != ratio)
        return;
    // Kept in the window's format, a rectangle of it is copied back as it stands.
    picture = std::move(pixels);
    // What the canvas's own widgets show over it is not the scene's.
    held = surface->rect();
    for (const QObject* child : surface->children()) {
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible())
            held -= static_cast<const QWidget*>(child)->geometry();
    }
}

void DragLayer::restart()
{
    fitPicture();
    held = QRegion();
    wanted = QRegion();
    host.viewport()->update();
}

void DragLayer::sceneChanged(const QList<QRectF>& rects)
{
    const QTransform toCanvas = host.viewportTransform();
    QRegion region;
    for (const QRectF& rect : rects)
        region += toCanvas.mapRect(rect).toAlignedRect().adjusted(
            -kAntialiasMargin, -kAntialiasMargin, kAntialiasMargin, kAntialiasMargin);
    // What the picture held there is stale; the canvas is asked to show it again, so draw it now, with what the
    // guides and the frame need, in one pass over the scene.
    held -= region;
    prepare(region);
    renderWanted();
}

void DragLayer::prepare(const QRegion& region)
{
    wanted |= (region & host.viewport()->rect()) - held;
}

void DragLayer::renderWanted()
{
    if (wanted.isEmpty())
        return;
    // At a fractional pixel ratio a device pixel can straddle the edge of what the picture holds, and a paint
    // copies it whole: the scene is drawn a pixel beyond, so that every device pixel copied is the scene's.
    QRegion reach;
    for (const QRect& rect : wanted)
        reach += rect.adjusted(-1, -1, 1, 1);
    renderScene(reach & host.viewport()->rect());
    held |= std::exchange(wanted, QRegion());
}

void DragLayer::renderScene(const QRegion& region)
{
    if (region.isEmpty() || picture.isNull())
        return;
    // The canvas's own paint draws the scene, with the frame leaving itself out while `rendering`.
    rendering = true;
    QPainter into(&picture);
    into.translate(phase / picture.devicePixelRatio());
    host.viewport()->render(&into, region.boundingRect().topLeft(), region, QWidget::DrawWindowBackground);
    rendering = false;
}

bool DragLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != host.viewport() || !active)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        if (rendering)
            return false;
        paint(static_cast<QPaintEvent*>(event)->region());
        return true;
    case QEvent::Resize:
        restart();
        return false;
    default:
        return false;
    }
}

void DragLayer::paintThroughScene(const QRegion& region)
{
    // A paint within this paint: the view paints into the same pixels, with the frame leaving itself out.
    rendering = true;
    QPaintEvent event(region);
    QCoreApplication::sendEvent(host.viewport(), &event);
    rendering = false;
}

void DragLayer::paint(const QRegion& region)
{
    // Pixels that the picture does not hold come from the scene itself: those that the scene changed before the
    // move began and has yet to show, those that a window over the canvas uncovers, and all of them after a
    // scroll or a zoom. They are drawn first, as the picture's own pixels and the frame then go over them.
    const QRegion fromScene = region - held;
    if (!fromScene.isEmpty())
        paintThroughScene(fromScene);
    QPainter painter(host.viewport());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Pixel for pixel, in device pixels: the picture's first pixel is the one where the canvas starts.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF origin = toDevice.map(QPointF(0, 0)) - phase;
    const QPoint first(int(std::floor(origin.x() + 0.5)), int(std::floor(origin.y() + 0.5)));
    painter.save();
    painter.setWorldTransform(QTransform::fromTranslate(first.x(), first.y()) * toDevice.inverted());
    // A band at a time, so that a picture in the window's format is copied row by row, and one in another format
    // blended in the painting thread. At a fractional ratio neighbouring bands share the device row that
    // straddles them, which both copy alike.
    const int rows = PaintBands::widgetRows(host.viewport()->devicePixelRatioF());
    PaintBands::each(region & held, rows, [&](const QRect& band) {
        const QRect pixels = toDevice.mapRect(QRectF(band)).toAlignedRect().translated(-first);
        painter.setClipRect(pixels);
        painter.drawImage(QRectF(pixels), picture, QRectF(pixels));
    });
    painter.setClipping(false);
    painter.restore();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // What this paint covers now shows the picture, or the frame where it stands now. Frame pixels left
    // elsewhere, where it stood before it moved or changed its size, are drawn again from the picture.
    const QRegion place = frame->isVisible() ? frameRegion() : QRegion();
    frameDrawn = (frameDrawn - region) | (place & region);
    const QRegion left = frameDrawn - place;
    if (!left.isEmpty())
        host.viewport()->update(left);
    if (!frame->isVisible())
        return;
    // As the scene draws them: the view's hints, the frame's transform; the guides stack behind the frame.
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(host.renderHints(), true);
    // They are drawn a band at a time too, each band clipped in the canvas's pixels, so that every device pixel
    // falls in one band only and no translucent pixel is drawn twice.
    const QTransform frameToCanvas = frame->deviceTransform(host.viewportTransform());
    painter.setPen(guidePen);
    painter.setBrush(Qt::NoBrush);
    PaintBands::each(region & guideRegion(), rows, [&](const QRect& band) {
        painter.setWorldTransform(QTransform());
        painter.setClipRect(band);
        painter.setWorldTransform(frameToCanvas);
        for (const QLineF& line : std::as_const(guides))
            painter.drawLine(line);
    });
    QStyleOptionGraphicsItem option;
    option.state = QStyle::State_None;
    option.rect = frame->boundingRect().toAlignedRect();
    option.exposedRect = frame->boundingRect();
    PaintBands::each(region & place, rows, [&](const QRect& band) {
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(band);
        painter.setWorldTransform(frameToCanvas);
        frame->paint(&painter, &option, host.viewport());
        painter.restore();
    });
}
