#include "view/IWFControlHost.h"

#include "controls/core/IWFControl.h"
#include "toolkit/UIComponent.h"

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

} // namespace

UIComponent* controlView(QGraphicsItem* item)
{
    QGraphicsObject* object = item ? item->toGraphicsObject() : nullptr;
    auto* component = object ? qobject_cast<UIComponent*>(object) : nullptr;
    auto* control = dynamic_cast<IWFControl*>(component);
    return control && control->xmlData() ? component : nullptr;
}

XmlNode elementOf(const QGraphicsItem* item)
{
    auto* control
        = dynamic_cast<const IWFControl*>(item ? const_cast<QGraphicsItem*>(item)->toGraphicsObject() : nullptr);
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

UIComponent* viewOfElement(const UIComponent* holder, const XmlNode& element)
{
    if (!holder || !element)
        return nullptr;
    for (UIComponent* view : controlChildren(holder)) {
        if (elementOf(view) == element)
            return view;
    }
    return nullptr;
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
    QList<UIComponent*> sorted = views;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](UIComponent* a, UIComponent* b) { return precedes(elementOf(a), elementOf(b)); });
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
    const QList<UIComponent*> views = controlChildren(holder);
    int index = 0;
    for (UIComponent* view : views) {
        if (precedes(elementOf(view), element))
            index = holder->childIndex(view) + 1;
    }
    return index;
}

} // namespace ViewItems
