#include "toolkit/LayoutManager.h"

#include "toolkit/UIComponent.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct Queues {
    QList<QPointer<UIComponent>> properties;
    QList<QPointer<UIComponent>> size;
    QList<QPointer<UIComponent>> displayList;
    QList<QPointer<UIComponent>> bounds;
    /// The batch of each phase being validated: taken out of its queue, not all of it validated yet.
    std::array<const std::vector<std::pair<int, QPointer<UIComponent>>>*, 3> inFlight{};
    bool scheduled = false;
    bool running = false;
};

Queues& queues()
{
    static Queues instance;
    return instance;
}

int depthOf(const UIComponent* component)
{
    int depth = 0;
    for (const QGraphicsItem* item = component->parentItem(); item; item = item->parentItem())
        ++depth;
    return depth;
}

// More rounds than any real tree needs; a tree that keeps invalidating itself is left for the next turn of the
// event loop rather than hanging the application.
constexpr int kMaxRounds = 100;

} // namespace

void LayoutManager::invalidate(UIComponent* component, Phase phase)
{
    if (component->boolForgotten)
        return;
    Queues& q = queues();
    switch (phase) {
    case Phase::Properties:
        q.properties.append(component);
        break;
    case Phase::Size:
        q.size.append(component);
        break;
    case Phase::DisplayList:
        q.displayList.append(component);
        break;
    }
    schedule();
}

void LayoutManager::forget(UIComponent* component)
{
    // Its entries stay in the queues and are passed over.
    component->boolForgotten = true;
}

void LayoutManager::forgetTree(QGraphicsItem* root)
{
    if (!root)
        return;
    QGraphicsObject* object = root->toGraphicsObject();
    if (auto* component = object ? qobject_cast<UIComponent*>(object) : nullptr)
        component->boolForgotten = true;
    for (QGraphicsItem* child : root->childItems())
        forgetTree(child);
}

void LayoutManager::refreshBoundsLater(UIComponent* holder)
{
    queues().bounds.append(holder);
    schedule();
}

void LayoutManager::refreshBounds()
{
    // Bounds that change make those of the component above that holds them change in turn: all settle here,
    // before anything is painted.
    Queues& q = queues();
    while (!q.bounds.isEmpty()) {
        const QList<QPointer<UIComponent>> pending = std::exchange(q.bounds, {});
        for (const QPointer<UIComponent>& holder : pending) {
            if (holder)
                holder->refreshHeldBounds();
        }
    }
}

void LayoutManager::dropGone(QList<QPointer<UIComponent>>& queue)
{
    queue.removeIf([](const QPointer<UIComponent>& component) { return !component || component->boolForgotten; });
}

bool LayoutManager::isPending()
{
    Queues& q = queues();
    for (QList<QPointer<UIComponent>>* queue : {&q.properties, &q.size, &q.displayList, &q.bounds})
        dropGone(*queue);
    return !q.properties.isEmpty() || !q.size.isEmpty() || !q.displayList.isEmpty() || !q.bounds.isEmpty();
}

bool LayoutManager::isRunning()
{
    return queues().running;
}

void LayoutManager::schedule()
{
    Queues& q = queues();
    if (q.scheduled || q.running || !QCoreApplication::instance())
        return;
    q.scheduled = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            queues().scheduled = false;
            validateNow();
        },
        Qt::QueuedConnection);
}

namespace {

bool inTree(const UIComponent* root, const UIComponent* component)
{
    return !root || component == root || root->isAncestorOf(component);
}

bool hasPendingIn(const QList<QPointer<UIComponent>>& queue, const UIComponent* root)
{
    return std::any_of(queue.begin(), queue.end(),
        [root](const QPointer<UIComponent>& component) { return component && inTree(root, component); });
}

} // namespace

void LayoutManager::runPhase(QList<QPointer<UIComponent>>& queue, Phase phase, const UIComponent* root)
{
    // A component deleted or taken out while it waited is never validated; its entry goes, so that an empty queue
    // says that nothing waits, and a later phase or the bounds are not held back for good.
    dropGone(queue);
    while (hasPendingIn(queue, root)) {
        QList<QPointer<UIComponent>> batch;
        if (root) {
            QList<QPointer<UIComponent>> rest;
            batch.reserve(queue.size());
            rest.reserve(queue.size());
            for (const QPointer<UIComponent>& component : std::as_const(queue))
                (component && inTree(root, component) ? batch : rest).append(component);
            queue.swap(rest);
        } else {
            batch.swap(queue);
        }
        std::vector<std::pair<int, QPointer<UIComponent>>> ordered;
        ordered.reserve(batch.size());
        for (const QPointer<UIComponent>& component : batch) {
            if (component && !component->boolForgotten)
                ordered.emplace_back(depthOf(component), component);
        }
        const bool bottomUp = phase == Phase::Size;
        std::stable_sort(ordered.begin(), ordered.end(),
            [bottomUp](const auto& a, const auto& b) { return bottomUp ? a.first > b.first : a.first < b.first; });
        Queues& q = queues();
        const auto outerBatch = std::exchange(q.inFlight[size_t(phase)], &ordered);
        for (auto& [depth, component] : ordered) {
            if (!component)
                continue;
            switch (phase) {
            case Phase::Properties:
                component->validateProperties();
                break;
            case Phase::Size:
                component->validateSize();
                break;
            case Phase::DisplayList:
                component->validateDisplayList();
                break;
            }
        }
        q.inFlight[size_t(phase)] = outerBatch;
    }
    dropGone(queue);
}

void LayoutManager::takeBackInFlight(const UIComponent* root)
{
    // A component that settles its children from inside a pass must find them also where the running pass has
    // already taken them out of their queues; the running pass then passes over them, valid by then.
    Queues& q = queues();
    QList<QPointer<UIComponent>>* queueOf[] = {&q.properties, &q.size, &q.displayList};
    for (size_t phase = 0; phase < q.inFlight.size(); ++phase) {
        if (!q.inFlight[phase])
            continue;
        for (const auto& [depth, component] : *q.inFlight[phase]) {
            if (component && component->isInvalid() && !component->boolForgotten && inTree(root, component))
                queueOf[phase]->append(component);
        }
    }
}

void LayoutManager::validateClient(UIComponent* root)
{
    if (!root)
        return;
    Queues& q = queues();
    const bool outer = !q.running;
    q.running = true;
    QPointer<UIComponent> alive(root);
    takeBackInFlight(root);
    for (int round = 0; round < kMaxRounds && alive; ++round) {
        runPhase(q.properties, Phase::Properties, root);
        runPhase(q.size, Phase::Size, root);
        if (!alive || hasPendingIn(q.properties, root))
            continue;
        runPhase(q.displayList, Phase::DisplayList, root);
        if (!alive || (!hasPendingIn(q.properties, root) && !hasPendingIn(q.size, root)))
            break;
    }
    if (outer) {
        refreshBounds();
        q.running = false;
        if (isPending())
            schedule();
    }
}

void LayoutManager::validateNow()
{
    Queues& q = queues();
    if (q.running)
        return;
    q.running = true;
    for (int round = 0; round < kMaxRounds && isPending(); ++round) {
        runPhase(q.properties, Phase::Properties);
        runPhase(q.size, Phase::Size);
        if (!q.properties.isEmpty())
            continue;
        runPhase(q.displayList, Phase::DisplayList);
        if (q.properties.isEmpty() && q.size.isEmpty() && q.displayList.isEmpty())
            refreshBounds();
    }
    q.running = false;
    if (isPending())
        schedule();
}
