#pragma once

#include <QRectF>

#include <memory>

class QGraphicsItem;
class StackLog;
class UIComponent;

/// What a component keeps of its children when it holds them as a control view does: bounds that take them in,
/// pictures that they draw from, and the log of changes in a stack of views (`UIComponent::setBoundsHoldChildren`,
/// `setChildrenFromPictures` and `setChildrenCoverEachOther` say what each does). A component makes one the first
/// time one of those is set, so that plain components carry none of it.
class HeldChildren final {
public:
    explicit HeldChildren(UIComponent& ownerIn);
    ~HeldChildren();
    HeldChildren(const HeldChildren&) = delete;
    HeldChildren& operator=(const HeldChildren&) = delete;

    bool boundsHoldChildren() const { return boolBoundsHoldChildren; }
    void setBoundsHoldChildren(bool value);
    void setChildrenFromPictures(bool value);
    bool childrenCoverEachOther() const { return boolChildrenCoverEachOther; }
    void setChildrenCoverEachOther(bool value);
    const StackLog* stackLog() const { return changesInStack.get(); }
    /// What the children draw, as last worked out; empty while the bounds do not hold them.
    QRectF bounds() const { return heldBounds; }
    bool boundsPending() const { return heldBoundsQueued; }

    /// Works the bounds out again, once the passes have settled after something below changed.
    void refreshBounds();
    /// The owner is about to leave its scene, or has just entered one.
    void leavingScene();
    void enteredScene();

    /// Something below `item` (or `item` itself) moved or changed size: the nearest component above it whose
    /// bounds hold its children works them out again after the passes.
    static void childGeometryChanged(const QGraphicsItem* item);
    /// The order of the children of `stack` changed: a child was added, taken out or stacked anew.
    static void noteChildrenReordered(const UIComponent* stack);
    /// `child` changed its order in its parent's stack (shown or hidden, transformed, its flags changed), or only
    /// its place or bounds there.
    static void noteRestacked(const QGraphicsItem* child);
    static void noteMoved(const QGraphicsItem* child);
    /// Whether `item` or an item above it draws with its children from one picture: the items below it then
    /// keep no pictures of their own, so that they draw alike whenever they came there.
    static bool drawnInSubtreePicture(const QGraphicsItem* item);
    /// `child` was put under `parent`: beneath a picture of a subtree, it and its children draw directly, as
    /// those there when the picture was first made do.
    static void childAdded(const QGraphicsItem* parent, QGraphicsItem* child);

private:
    static StackLog* parentStackLog(const QGraphicsItem* item);
    void applyChildPictures();
    void restartChildPictures();

    UIComponent& owner;
    QRectF heldBounds;
    std::unique_ptr<StackLog> changesInStack;
    bool boolBoundsHoldChildren = false;
    bool boolChildrenFromPictures = false;
    bool boolChildrenCoverEachOther = false;
    bool heldBoundsQueued = false;
};
