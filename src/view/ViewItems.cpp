#include "view/IWFControlHost.h"

#include "controls/core/IWFControl.h"
#include "toolkit/UIComponent.h"

#include <QHash>

#include <algorithm>

namespace ViewItems {

namespace {

/// The element indexes from the root down to the node.
QList<int> pathOf(const XmlNode& node)
{
    QList<int> path;
    for (XmlNode current = node; current && current.parent(); current = current.parent())
        path.prepend(current.index());
    return path;
}

/// The paths of many nodes, each parent's children counted once rather than searched for every node.
class Paths {
public:
    QList<int> of(const XmlNode& node)
    {
        QList<int> path;
        for (XmlNode current = node; current && current.parent(); current = current.parent())
            path.prepend(indexOf(current));
        return path;
    }

private:
    int indexOf(const XmlNode& node)
    {
        if (const auto found = positions.constFind(node); found != positions.cend())
            return *found;
        const QList<XmlNode> siblings = node.parent().children();
        for (int i = 0; i < siblings.size(); ++i)
            positions.insert(siblings[i], i);
        return positions.value(node);
    }

    QHash<XmlNode, int> positions;
};

} // namespace

UIComponent* controlView(QGraphicsItem* item)
{
    QGraphicsObject* object = item ? item->toGraphicsObject() : nullptr;
    auto* component = object ? qobject_cast<UIComponent*>(object) : nullptr;
    IWFControl* control = component ? IWFControl::of(component) : nullptr;
    return control && control->xmlData() ? component : nullptr;
}

XmlNode elementOf(const QGraphicsItem* item)
{
    QGraphicsObject* object = item ? const_cast<QGraphicsItem*>(item)->toGraphicsObject() : nullptr;
    const IWFControl* control = object ? IWFControl::of(object) : nullptr;
    return control ? control->xmlData() : XmlNode();
}

QList<UIComponent*> controlChildren(const UIComponent* holder)
{
    QList<UIComponent*> views;
    if (!holder)
        return views;
    for (QGraphicsItem* child : holder->childItems()) {
        if (UIComponent* view = controlView(child))
            views.append(view);
    }
    return views;
}

bool precedes(const XmlNode& a, const XmlNode& b)
{
    return pathOf(a) < pathOf(b);
}

void restackByElements(UIComponent* holder, const UIComponent* exclude)
{
    QList<UIComponent*> views = controlChildren(holder);
    views.removeAll(const_cast<UIComponent*>(exclude));
    if (views.size() < 2)
        return;
    // Each view's place in the document is worked out once; comparing places is then cheap.
    Paths paths;
    QList<std::pair<QList<int>, UIComponent*>> keyed;
    keyed.reserve(views.size());
    for (UIComponent* view : views)
        keyed.append({paths.of(elementOf(view)), view});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<UIComponent*> sorted;
    for (const auto& [path, view] : keyed)
        sorted.append(view);
    if (sorted == views)
        return;
    // The control views keep the slots they held among the holder's children, now filled in element order.
    QList<int> slots;
    for (UIComponent* view : views)
        slots.append(holder->childIndex(view));
    for (int i = 0; i < sorted.size(); ++i)
        holder->addChildAt(sorted[i], slots[i]);
}

int displayIndexFor(const UIComponent* holder, const XmlNode& element)
{
    if (!holder)
        return 0;
    const QList<QGraphicsItem*> children = holder->childItems();
    const QList<int> place = pathOf(element);
    int lowest = -1;
    // From the top down, looking at no more views than needed: screens are built in element order, so the
    // topmost view precedes as a rule, and a screen of many controls is built in linear time.
    for (int i = int(children.size()) - 1; i >= 0; --i) {
        UIComponent* view = controlView(children[i]);
        if (!view)
            continue;
        if (pathOf(elementOf(view)) < place)
            return i + 1;
        lowest = i;
    }
    return std::max(lowest, 0);
}

} // namespace ViewItems
