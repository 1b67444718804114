#include "toolkit/SubtreePicture.h"

#include "toolkit/CoveredViews.h"
#include "toolkit/PaintBands.h"
#include "toolkit/PictureSurfaces.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>
#include <optional>
#include <vector>

namespace {

/// The largest rectangle of fully opaque pixels through the picture's middle: each row's opaque run through
/// the middle column, the rows taken in from the middle row outward while they keep the most area. A picture
/// without an opaque middle has none; it costs a look at each opaque pixel of the rows it takes.
QRect opaqueMiddle(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    if (image.isNull())
        return {};
    if (!image.hasAlphaChannel())
        return image.rect();
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return {};
    const int w = image.width();
    const int h = image.height();
    const int cx = w / 2;
    const int cy = h / 2;
    auto row = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    auto opaqueAt = [](QRgb pixel) { return qAlpha(pixel) == 255; };
    if (!opaqueAt(row(cy)[cx]))
        return {};
    int t = cy;
    while (t > 0 && opaqueAt(row(t - 1)[cx]))
        --t;
    int b = cy;
    while (b < h - 1 && opaqueAt(row(b + 1)[cx]))
        ++b;
    std::vector<int> lefts(size_t(b - t + 1));
    std::vector<int> rights(size_t(b - t + 1));
    for (int y = t; y <= b; ++y) {
        const QRgb* line = row(y);
        int l = cx;
        while (l > 0 && opaqueAt(line[l - 1]))
            --l;
        int r = cx;
        while (r < w - 1 && opaqueAt(line[r + 1]))
            ++r;
        lefts[size_t(y - t)] = l;
        rights[size_t(y - t)] = r;
    }
    int top = cy;
    int bottom = cy;
    int left = lefts[size_t(cy - t)];
    int right = rights[size_t(cy - t)];
    QRect best(QPoint(left, top), QPoint(right, bottom));
    while (top > t || bottom < b) {
        auto widthWith
            = [&](int y) { return std::min(right, rights[size_t(y - t)]) - std::max(left, lefts[size_t(y - t)]); };
        const int up = top > t ? widthWith(top - 1) : -1;
        const int down = bottom < b ? widthWith(bottom + 1) : -1;
        const int y = up >= down ? --top : ++bottom;
        left = std::max(left, lefts[size_t(y - t)]);
        right = std::min(right, rights[size_t(y - t)]);
        const QRect taken(QPoint(left, top), QPoint(right, bottom));
        if (qint64(taken.width()) * taken.height() > qint64(best.width()) * best.height())
            best = taken;
    }
    return best;
}

} // namespace

SubtreePicture::SubtreePicture(QGraphicsItem* itemIn)
    : item(itemIn)
{
}

SubtreePicture::~SubtreePicture()
{
    QPixmapCache::remove(key);
}

void SubtreePicture::forget()
{
    drop();
    ownPass.reset();
    measured = QPixmap();
}

std::optional<QRectF> SubtreePicture::opaqueArea() const
{
    if (measured.isNull() || measured.isDetached())
        return std::nullopt;
    if (!opaque) {
        // The picture holds device pixels, the place and the transform count in the painter's own: on a surface of
        // dense pixels, a point is several of the picture's pixels.
        const QRect pixels = opaqueMiddle(measured);
        const double ratio = measured.devicePixelRatio();
        const QRectF placed(QPointF(pixels.topLeft()) / ratio + measuredAt, QSizeF(pixels.size()) / ratio);
        opaque = pixels.isEmpty() ? QRectF() : measuredDevice.inverted().mapRect(placed);
    }
    return opaque;
}

void SubtreePicture::sourceChanged(ChangeFlags)
{
    forget();
}

void SubtreePicture::draw(QPainter* painter)
{
    // Opaque pictures of views above cover every pixel that this one could touch in the paint under way.
    if (CoveredViews::isCovered(item->parentItem()))
        return;
    const QTransform device = painter->worldTransform();
    const QRectF bounds = device.mapRect(sourceBoundingRect(Qt::LogicalCoordinates));
    const QPaintDevice* surface = painter->device();
    const QRect surfaceRect(0, 0, surface->width(), surface->height());
    if (device.type() > QTransform::TxScale || bounds.width() > surfaceRect.width()
        || bounds.height() > surfaceRect.height() || !fitsInPixels(bounds) || drawsDirectly()) {
        drop();
        drawSource(painter);
        return;
    }
    const QRect pixels = bounds.toAlignedRect();
    const QPointF fraction = QPointF(device.dx(), device.dy()) - QPointF(pixels.topLeft());
    QPixmap picture;
    QPoint at = pixels.topLeft();
    // The scene's own picture holds the item at its own opacity, which the painter would apply once more; a faded
    // item fades as one from a picture of its own.
    const bool wholeOnSurface = surfaceRect.contains(pixels) && item->opacity() >= 1;
    if (wholeOnSurface && (!PictureSurfaces::isActive())) {
        // Outside a repaint of the window, the scene may not yet have told of a change below: the scene's own
        // picture serves, which it keeps exactly as long as nothing below changes. In a repaint the pass below
        // makes the picture, at a fraction of the cost: the scene's each begin a painter and a raster engine.
        picture = sourcePixmap(Qt::DeviceCoordinates, &at, QGraphicsEffect::NoPad);
    } else if (!QPixmapCache::find(key, &picture) || device.m11() != madeScale.x() || device.m22() != madeScale.y()
        || !samePlace(fraction, madeFraction)
        || devicePixels(pixels.size(), surface->devicePixelRatio()) != picture.size()) {
        picture = make(painter, device, pixels);
        madeScale = QPointF(device.m11(), device.m22());
        madeFraction = fraction;
    }
    if (picture.isNull())
        return;
    // Drawn 1:1 at a whole device pixel: at a fractional pixel ratio `at` falls within one, and the rasteriser
    // rounds such a place one way under a rectangular clip and another under a clip of several rectangles, so a
    // partial repaint would shift the picture by a pixel against a whole one.
    // Only the world transform changes below: setting it back costs a fifth of saving and restoring the whole
    // state, which a paint of the canvas otherwise pays for every picture.
    const bool wholeState = !painter->worldMatrixEnabled();
    if (wholeState)
        painter->save();
    painter->setWorldTransform(QTransform());
    const QTransform toDevice = painter->deviceTransform();
    const QPointF exact = toDevice.map(QPointF(at));
    const QPointF snapped(std::floor(exact.x() + 0.5), std::floor(exact.y() + 0.5));
    const QPointF placedAt = snapped == exact ? QPointF(at) : toDevice.inverted().map(snapped);
    if (picture.cacheKey() != measured.cacheKey()) {
        // Measured only when the covering pass asks: most pictures cover nothing.
        measured = picture;
        measuredAt = placedAt;
        measuredDevice = device;
        opaque.reset();
    }
    // A tall picture is copied a band of its rows at a time, so that a paint showing only a column of it (the strip
    // that a pan brings into view) copies that column at once rather than through the engine's thread pool.
    if (snapped == exact && picture.height() <= PaintBands::kRows) {
        painter->drawPixmap(at, picture);
    } else {
        painter->setWorldTransform(QTransform::fromTranslate(snapped.x(), snapped.y()) * toDevice.inverted());
        PaintBands::each(picture.rect(), PaintBands::kRows,
            [&](const QRect& band) { painter->drawPixmap(QRectF(band), picture, QRectF(band)); });
    }
    if (wholeState)
        painter->restore();
    else
        painter->setWorldTransform(device);
}

QSize SubtreePicture::devicePixels(const QSize& size, double ratio)
{
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

// A control placed far away, or one whose place is not a number, has device bounds that no integer rectangle
// holds; the scene draws it as it stands.
bool SubtreePicture::fitsInPixels(const QRectF& bounds)
{
    constexpr double limit = 1 << 24;
    return QRectF(-limit, -limit, 2 * limit, 2 * limit).contains(bounds);
}

// Pans move by whole pixels; the sum only gathers rounding error in the fraction.
bool SubtreePicture::samePlace(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
}

void SubtreePicture::drop()
{
    QPixmapCache::remove(key);
    key = QPixmapCache::Key();
}

bool SubtreePicture::drawsDirectly()
{
    if (!ownPass)
        ownPass = drawnByOwnPass(item);
    return !*ownPass;
}

QPixmap SubtreePicture::make(const QPainter* painter, const QTransform& device, const QRect& pixels)
{
    drop();
    if (pixels.isEmpty())
        return {};
    // As many pixels as the surface gives the control: on a surface of dense pixels, several a point.
    const double ratio = painter->device()->devicePixelRatio();
    Pass pass;
    pass.shift = QTransform::fromTranslate(-pixels.left(), -pixels.top());
    pass.view = viewTransform(*item, *painter);
    const QTransform placed = device * pass.shift;
    QPixmap picture = PictureSurfaces::draw(devicePixels(pixels.size(), ratio), ratio, painter->renderHints(),
        [&](QPainter& into) { paintTree(item, into, placed, 1, pass); });
    key = QPixmapCache::insert(picture);
    return picture;
}

bool SubtreePicture::drawnByOwnPass(const QGraphicsItem* at)
{
    for (const QGraphicsItem* child : at->childItems()) {
        if ((child->graphicsEffect() && child->graphicsEffect()->isEnabled()) || !drawnByOwnPass(child))
            return false;
    }
    return true;
}

bool SubtreePicture::stacksBehind(const QGraphicsItem* child)
{
    const QGraphicsItem* parent = child->parentItem();
    return (child->flags() & QGraphicsItem::ItemStacksBehindParent)
        || (child->zValue() < 0 && parent && (parent->flags() & QGraphicsItem::ItemNegativeZStacksBehindParent));
}

QTransform SubtreePicture::Pass::transformOf(
    const QGraphicsItem& child, const QGraphicsItem& parent, const QTransform& parentTransform) const
{
    return view ? child.deviceTransform(*view) * shift : child.itemTransform(&parent) * parentTransform;
}

std::optional<QTransform> SubtreePicture::viewTransform(const QGraphicsItem& at, const QPainter& painter)
{
    if (!at.scene())
        return std::nullopt;
    const QList<QGraphicsView*> views = at.scene()->views();
    for (const QGraphicsView* view : views) {
        if (view->viewport() == painter.device())
            return view->viewportTransform();
    }
    return std::nullopt;
}

void SubtreePicture::paintTree(
    QGraphicsItem* at, QPainter& painter, const QTransform& transform, double opacity, Pass& pass)
{
    QStyleOptionGraphicsItem& option = pass.option;
    const QList<QGraphicsItem*> children = at->childItems();
    const double passedOn = (at->flags() & QGraphicsItem::ItemDoesntPropagateOpacityToChildren) ? 1 : opacity;
    // Each item's own drawing is saved and restored around it, as the scene does; beyond that only a clip of the
    // children is the walk's to set back. A save costs more than most of a small control's drawing.
    const bool clipsChildren = at->flags() & QGraphicsItem::ItemClipsChildrenToShape;
    if (clipsChildren) {
        painter.save();
        painter.setWorldTransform(transform);
        painter.setClipPath(at->shape(), Qt::IntersectClip);
    }
    auto paintChild = [&](QGraphicsItem* child) {
        const double own = (child->flags() & QGraphicsItem::ItemIgnoresParentOpacity) ? child->opacity()
                                                                                      : passedOn * child->opacity();
        if (child->isVisible() && own > 0.001)
            paintTree(child, painter, pass.transformOf(*child, *at, transform), own, pass);
    };
    for (QGraphicsItem* child : children) {
        if (stacksBehind(child))
            paintChild(child);
    }
    if (!(at->flags() & QGraphicsItem::ItemHasNoContents)) {
        painter.save();
        painter.setWorldTransform(transform);
        painter.setOpacity(opacity);
        if (at->flags() & QGraphicsItem::ItemClipsToShape)
            painter.setClipPath(at->shape(), Qt::IntersectClip);
        option.state = at->isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
        option.exposedRect = at->boundingRect();
        option.rect = option.exposedRect.toRect();
        at->paint(&painter, &option, nullptr);
        painter.restore();
    }
    for (QGraphicsItem* child : children) {
        if (!stacksBehind(child))
            paintChild(child);
    }
    if (clipsChildren)
        painter.restore();
}
