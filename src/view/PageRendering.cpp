#include "view/Page.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

/// Paints one item and the items below it in stacking order, as the scene would, without other items of the scene.
void paintTree(QPainter& painter, QGraphicsItem* item, bool isRoot)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    painter.save();
    // All that places the item in its parent, its rotation included: a turned icon, a label written upwards and a
    // phone on its side are parts turned that way.
    if (!isRoot)
        painter.setTransform(item->itemTransform(item->parentItem()), true);
    painter.setOpacity(painter.opacity() * item->opacity());
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
    }
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter.setClipPath(item->shape(), Qt::IntersectClip);
    QList<QGraphicsItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
        [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    for (QGraphicsItem* child : children)
        paintTree(painter, child, false);
    painter.restore();
}

} // namespace

void Page::render(QPainter& painter)
{
    validateNow();
    painter.save();
    painter.setClipRect(QRectF(0, 0, width(), height()), Qt::IntersectClip);
    paintTree(painter, this, true);
    painter.restore();
}
