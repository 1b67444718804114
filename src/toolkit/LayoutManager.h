#pragma once

#include <QList>
#include <QPointer>

class QGraphicsItem;
class UIComponent;

/// The queues of invalid components and the passes that settle them.
///
/// Properties are committed from the top of the tree down, sizes measured from the bottom up, display lists
/// updated from the top down; a pass that invalidates again is run again, until all three queues are empty.
/// The first invalidation also posts a pass to the event loop, so that a scene left alone settles by itself.
class LayoutManager {
public:
    enum class Phase { Properties, Size, DisplayList };

    static void invalidate(UIComponent* component, Phase phase);
    /// Runs the passes until nothing is invalid.
    static void validateNow();
    /// Settles one component and its children now, also from inside a pass (a layout that needs a child's
    /// measure at once). What they invalidate above them waits for the running pass.
    static void validateClient(UIComponent* root);
    /// Takes a component out of the passes for good: a skin taken off its control waits for its deletion and
    /// must not lay out parts that the control has already dropped. Constant time, so that taking down a
    /// document of many controls does not search the queues once for each of them.
    static void forget(UIComponent* component);
    /// Takes a component and every component below it out of the passes for good, for a tree being taken down
    /// whose layout nobody will see.
    static void forgetTree(QGraphicsItem* root);
    /// Has the bounds of a component that holds its children's worked out again once the passes have settled.
    static void refreshBoundsLater(UIComponent* holder);
    /// Whether any component waits for a pass.
    static bool isPending();
    /// Whether a pass is running now.
    static bool isRunning();

private:
    static void runPhase(QList<QPointer<UIComponent>>& queue, Phase phase, const UIComponent* root = nullptr);
    /// Takes out the entries of components deleted or taken out of the passes since they were queued.
    static void dropGone(QList<QPointer<UIComponent>>& queue);
    static void takeBackInFlight(const UIComponent* root);
    static void schedule();
    static void refreshBounds();
};
