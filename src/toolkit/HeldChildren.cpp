#include "toolkit/HeldChildren.h"

#include "toolkit/LayoutManager.h"
#include "toolkit/StackLog.h"
#include "toolkit/SubtreePicture.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIScene.h"

#include <QGraphicsEffect>
#include <QTransform>

namespace {

UIComponent* componentOf(const QGraphicsItem* item)
{
    const QGraphicsObject* object = item ? item->toGraphicsObject() : nullptr;
    return object ? qobject_cast<UIComponent*>(const_cast<QGraphicsObject*>(object)) : nullptr;
}

void dropPictures(QGraphicsItem* item)
{
    // Setting no cache again still looks the item's cache data up and drops it: a few hundred instructions for each
    // part of every control a screen builds, most of which never had a picture.
    if (item->cacheMode() != QGraphicsItem::NoCache)
        item->setCacheMode(QGraphicsItem::NoCache);
    for (QGraphicsItem* child : item->childItems())
        dropPictures(child);
}

// What the descendants of an item draw, in the coordinates of `space`. A child that clips its own children
// counts with its bounds alone.
void addDrawnBounds(const QGraphicsItem* item, const QTransform& toSpace, QRectF& bounds)
{
    for (const QGraphicsItem* child : item->childItems()) {
        const QTransform childToSpace = child->itemTransform(item) * toSpace;
        const QRectF own = child->boundingRect();
        if (!own.isNull())
            bounds |= childToSpace.mapRect(own);
        if (!(child->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            addDrawnBounds(child, childToSpace, bounds);
    }
}

} // namespace

HeldChildren::HeldChildren(UIComponent& ownerIn)
    : owner(ownerIn)
{
}

HeldChildren::~HeldChildren() = default;

void HeldChildren::setBoundsHoldChildren(bool value)
{
    if (value == boolBoundsHoldChildren)
        return;
    owner.prepareGeometryChange();
    noteRestacked(&owner);
    boolBoundsHoldChildren = value;
    heldBounds = QRectF();
    owner.updateDrawnBounds();
    // The scene tests an item's bounds before its children's only when the item itself counts as drawn; and only
    // this flag lets it pass over the children of an item that it missed.
    if (value)
        owner.setFlag(QGraphicsItem::ItemHasNoContents, false);
    owner.setFlag(QGraphicsItem::ItemContainsChildrenInShape, value);
    if (value)
        childGeometryChanged(&owner);
}

void HeldChildren::setChildrenFromPictures(bool value)
{
    if (value == boolChildrenFromPictures)
        return;
    boolChildrenFromPictures = value;
    if (value) {
        childGeometryChanged(&owner);
        return;
    }
    for (QGraphicsItem* child : owner.childItems()) {
        if (dynamic_cast<SubtreePicture*>(child->graphicsEffect()))
            child->setGraphicsEffect(nullptr);
    }
}

void HeldChildren::setChildrenCoverEachOther(bool value)
{
    if (value == boolChildrenCoverEachOther)
        return;
    boolChildrenCoverEachOther = value;
    changesInStack = value ? std::make_unique<StackLog>() : nullptr;
    if (auto* scene = qobject_cast<UIScene*>(owner.scene()))
        scene->setCoverStack(&owner, value);
}

void HeldChildren::refreshBounds()
{
    heldBoundsQueued = false;
    if (!boolBoundsHoldChildren)
        return;
    if (boolChildrenFromPictures)
        applyChildPictures();
    QRectF drawn;
    addDrawnBounds(&owner, QTransform(), drawn);
    if (drawn == heldBounds)
        return;
    owner.prepareGeometryChange();
    noteMoved(&owner);
    heldBounds = drawn;
    owner.updateDrawnBounds();
    // A picture of the component's own drawing is made for its bounds; it is drawn again for the new ones.
    owner.update();
    // A component whose bounds hold this one's (a container's, of a nested view) takes in the new ones.
    childGeometryChanged(owner.parentItem());
}

void HeldChildren::leavingScene()
{
    if (!boolChildrenCoverEachOther)
        return;
    if (auto* scene = qobject_cast<UIScene*>(owner.scene()))
        scene->setCoverStack(&owner, false);
}

void HeldChildren::enteredScene()
{
    if (boolChildrenCoverEachOther) {
        if (auto* scene = qobject_cast<UIScene*>(owner.scene()))
            scene->setCoverStack(&owner, true);
    }
    if (boolChildrenFromPictures)
        restartChildPictures();
}

void HeldChildren::applyChildPictures()
{
    // A part alone keeps its own picture; a picture of a child with its children replaces theirs. A child that
    // stacks views of its own (a container's nested views) is no part: its views keep their pictures.
    for (QGraphicsItem* child : owner.childItems()) {
        QGraphicsEffect* effect = child->graphicsEffect();
        const UIComponent* stack = componentOf(child);
        // A child whose own children have all gone draws directly again, as one that never had any does.
        if (child->childItems().isEmpty() && dynamic_cast<SubtreePicture*>(effect)) {
            child->setGraphicsEffect(nullptr);
            continue;
        }
        if (child->childItems().isEmpty() || (effect && !dynamic_cast<SubtreePicture*>(effect))
            || (stack && stack->childrenCoverEachOther()))
            continue;
        dropPictures(child);
        if (!effect)
            child->setGraphicsEffect(new SubtreePicture(child));
    }
}

void HeldChildren::restartChildPictures()
{
    for (QGraphicsItem* child : owner.childItems()) {
        if (auto* picture = dynamic_cast<SubtreePicture*>(child->graphicsEffect()))
            picture->forget();
        // The scene reports a change below a picture only when its next pass reaches the picture's item; what
        // was noted while out of the scene would otherwise reach it at some later pass and drop a good picture.
        if (!child->childItems().isEmpty())
            child->update();
    }
}

void HeldChildren::childGeometryChanged(const QGraphicsItem* item)
{
    for (const QGraphicsItem* at = item; at; at = at->parentItem()) {
        UIComponent* component = componentOf(at);
        HeldChildren* held = component ? component->held.get() : nullptr;
        if (!held || !held->boolBoundsHoldChildren)
            continue;
        if (!held->heldBoundsQueued) {
            held->heldBoundsQueued = true;
            LayoutManager::refreshBoundsLater(component);
        }
        return;
    }
}

bool HeldChildren::drawnInSubtreePicture(const QGraphicsItem* item)
{
    for (const QGraphicsItem* at = item; at; at = at->parentItem()) {
        if (dynamic_cast<const SubtreePicture*>(at->graphicsEffect()))
            return true;
    }
    return false;
}

void HeldChildren::childAdded(const QGraphicsItem* parent, QGraphicsItem* child)
{
    if (child && drawnInSubtreePicture(parent))
        dropPictures(child);
}

void HeldChildren::noteChildrenReordered(const UIComponent* stack)
{
    if (stack->held && stack->held->changesInStack)
        stack->held->changesInStack->noteOrderChange();
}

StackLog* HeldChildren::parentStackLog(const QGraphicsItem* item)
{
    const UIComponent* stack = componentOf(item->parentItem());
    return stack && stack->held ? stack->held->changesInStack.get() : nullptr;
}

void HeldChildren::noteRestacked(const QGraphicsItem* child)
{
    if (StackLog* log = parentStackLog(child))
        log->noteOrderChange();
}

void HeldChildren::noteMoved(const QGraphicsItem* child)
{
    if (StackLog* log = parentStackLog(child))
        log->noteMoved(child);
}
