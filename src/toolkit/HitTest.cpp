/*
 * Searches a tree of graphics items depth first, topmost child first, for the component that takes
 * a touch. Each step maps the point into the child's own coordinates and reports both whether
 * something lay there and who takes it, so that a parent can answer for children that decline.
 */
#include "toolkit/HitTest.h"

#include "toolkit/UIComponent.h"

#include <QGraphicsScene>

namespace HitTest {

namespace {

// `landed` with a null `target` means that something lies under the point but takes no touch
// itself; the parent may then claim it.
struct Hit {
    bool landed = false;
    UIComponent* target = nullptr;
};

UIComponent* asComponent(QGraphicsItem* item)
{
    QGraphicsObject* object = item->toGraphicsObject();
    return object ? qobject_cast<UIComponent*>(object) : nullptr;
}

Hit hit(QGraphicsItem* item, const QPointF& local)
{
    if (!item->isVisible())
        return {};
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape && !item->shape().contains(local)) {
        return {};
    }
    UIComponent* component = asComponent(item);
    const QList<QGraphicsItem*> children = item->childItems();
    bool childLanded = false;
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QGraphicsItem* child = *it;
        const Hit found = hit(child, child->mapFromParent(local));
        if (!found.landed)
            continue;
        childLanded = true;
        // One landed child is enough here: its target is dropped and the component itself answers
        // below.
        if (component && !component->mouseChildren())
            break;
        if (found.target)
            return found;
    }
    const bool self = component ? component->hitsAt(local) : item->contains(local);
    // A landed child counts for its parent even where the parent's own area misses the point.
    if (!self && !childLanded)
        return {};
    return {true, component && component->mouseEnabled() ? component : nullptr};
}

} // namespace

UIComponent* componentAt(QGraphicsItem* root, const QPointF& localPos)
{
    return root ? hit(root, localPos).target : nullptr;
}

UIComponent* componentAt(const QGraphicsScene* scene, const QPointF& scenePos)
{
    if (!scene)
        return nullptr;
    // The index narrows the search to the trees whose bounds hold the point, topmost first.
    QList<QGraphicsItem*> roots;
    for (QGraphicsItem* item : scene->items(scenePos, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        QGraphicsItem* root = item->topLevelItem();
        if (!roots.contains(root))
            roots.append(root);
    }
    // A tree that lands without a target does not end the search: the next one beneath is tried.
    for (QGraphicsItem* root : roots) {
        if (UIComponent* target = hit(root, root->mapFromScene(scenePos)).target)
            return target;
    }
    return nullptr;
}

} // namespace HitTest
