#include "view/Page.h"

#include "model/WFControlModel.h"
#include "toolkit/SubtreePicture.h"
#include "view/ScopeEditContainer.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

bool stacksBehind(const QGraphicsItem* child)
{
    const QGraphicsItem* parent = child->parentItem();
    return (child->flags() & QGraphicsItem::ItemStacksBehindParent)
        || (child->zValue() < 0 && parent && (parent->flags() & QGraphicsItem::ItemNegativeZStacksBehindParent));
}

bool hasEffectBelow(const QGraphicsItem* item)
{
    const QList<QGraphicsItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QGraphicsItem* child) {
        return (child->graphicsEffect() && child->graphicsEffect()->isEnabled()) || hasEffectBelow(child);
    });
}

/// Whether the canvas draws the item from a picture of its own in device pixels, blended at the item's opacity:
/// a part kept as a bitmap, or a view with its parts whose picture the canvas keeps while it is not turned, fits
/// the surface and holds no effect of its own below. Text blended from such a picture is a shade darker than text
/// drawn straight onto white, and a faded view fades as one, so the export draws those items the same way.
bool drawnAsOnePicture(const QGraphicsItem* item, const QPainter& painter)
{
    if (item->cacheMode() != QGraphicsItem::NoCache)
        return true;
    const QGraphicsEffect* effect = item->graphicsEffect();
    if (!dynamic_cast<const SubtreePicture*>(effect) || !effect->isEnabled())
        return false;
    const QTransform device = painter.deviceTransform();
    const QRectF bounds = device.mapRect(item->boundingRect() | item->childrenBoundingRect());
    const QPaintDevice* surface = painter.device();
    return device.type() <= QTransform::TxScale && bounds.width() <= surface->width()
        && bounds.height() <= surface->height() && !hasEffectBelow(item);
}

void paintTree(QPainter& painter, QGraphicsItem* item, bool isRoot);

/// Paints the item itself and then its children in stacking order, the painter placed in the item.
void paintItemAndChildren(QPainter& painter, QGraphicsItem* item)
{
    QList<QGraphicsItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
        [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    painter.save();
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter.setClipPath(item->shape(), Qt::IntersectClip);
    for (QGraphicsItem* child : children) {
        if (stacksBehind(child))
            paintTree(painter, child, false);
    }
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
        painter.save();
        if (item->flags() & QGraphicsItem::ItemClipsToShape)
            painter.setClipPath(item->shape(), Qt::IntersectClip);
        QStyleOptionGraphicsItem option;
        option.state = item->isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
        option.exposedRect = item->boundingRect();
        option.rect = option.exposedRect.toRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
    for (QGraphicsItem* child : children) {
        if (!stacksBehind(child))
            paintTree(painter, child, false);
    }
    painter.restore();
}

/// Paints the item and its children into a clear picture over the device pixels they cover, at a fraction of a
/// pixel where the item stands, then blends that picture in at the painter's opacity.
void paintAsOnePicture(QPainter& painter, QGraphicsItem* item)
{
    const QTransform device = painter.deviceTransform();
    // Only what falls on the surface: a picture never outgrows the screen's own.
    const QPaintDevice* surface = painter.device();
    const QRect pixels = device.mapRect(item->boundingRect() | item->childrenBoundingRect()).toAlignedRect()
        & QRect(0, 0, surface->width(), surface->height());
    if (pixels.isEmpty())
        return;
    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter into(&picture);
        into.setRenderHints(painter.renderHints());
        into.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        paintItemAndChildren(into, item);
    }
    painter.save();
    // Back to device pixels, which the surface's pixel ratio scales from the painter's own.
    const double ratio = surface->devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(pixels.topLeft(), picture);
    painter.restore();
}

/// Paints one item and the items below it in stacking order, as the canvas's scene would, without other items of
/// the scene.
void paintTree(QPainter& painter, QGraphicsItem* item, bool isRoot)
{
    // The veil of a group open for editing belongs to the editing, not to the screen.
    if (!item->isVisible() || item->opacity() <= 0 || qobject_cast<ScopeEditContainer*>(item->toGraphicsObject()))
        return;
    painter.save();
    // All that places the item in its parent, its rotation included: a turned icon, a label written upwards and a
    // phone on its side are parts turned that way.
    if (!isRoot)
        painter.setTransform(item->itemTransform(item->parentItem()), true);
    painter.setOpacity(painter.opacity() * item->opacity());
    if (!isRoot && drawnAsOnePicture(item, painter))
        paintAsOnePicture(painter, item);
    else
        paintItemAndChildren(painter, item);
    painter.restore();
}

} // namespace

void Page::render(QPainter& painter)
{
    // A screen that no holder has shown yet measures only its controls; every holder shows it at the largest screen
    // size, with its background across the whole of it.
    const WFControlModel& model = WFControlModel::instance();
    if (width() != model.INT_MAX_PAGE_WIDTH || height() != model.INT_MAX_PAGE_HEIGHT)
        setSize(model.INT_MAX_PAGE_WIDTH, model.INT_MAX_PAGE_HEIGHT);
    validateNow();
    painter.save();
    painter.setClipRect(QRectF(0, 0, width(), height()), Qt::IntersectClip);
    paintTree(painter, this, true);
    painter.restore();
}
