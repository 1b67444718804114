/*
 * Keeps three things in step for a container: the nested elements in the document, the views
 * standing in its holder, and the page positions written to each element's `transform`. The free
 * functions work on one holder and reach deeper levels through the `IContainerControl` of the
 * views they meet, so a call alternates between a function here and the matching method of the
 * nested container. `NestedHolder` binds these functions to one container and supplies the gaps
 * that the positions depend on. An element with no view yet is skipped wherever views are
 * collected.
 */
#include "controls/containers/NestedViews.h"

#include "base/GUID.h"
#include "base/Numbers.h"
#include "base/UIEvent.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/IWFControl.h"
#include "controls/core/WFBase.h"
#include "model/actions/ActionUtil.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"

#include <QVariantMap>

namespace {

const QString kTransform = u"transform"_qs;

double number(const XmlNode& transform, QStringView name)
{
    return transform ? Numbers::parse(transform.attribute(name)) : 0;
}

void setNumber(XmlNode transform, const QString& name, double value)
{
    if (transform)
        transform.setAttribute(name, Numbers::format(value));
}

} // namespace

namespace NestedViews {

XmlNode elementOf(const QGraphicsItem* item)
{
    if (auto* control = dynamic_cast<const IWFControl*>(item))
        return control->xmlData();
    return {};
}

void placeOutside(const XmlNode& element)
{
    // A nested element's page position depends on its container, so writing its bare `x` and `y`
    // here would undo what `placeInside` worked out.
    if (element.hasAttribute(u"isInnerComponent"))
        return;
    XmlNode transform = element.firstElement(kTransform);
    setNumber(transform, u"actualX"_qs, number(transform, u"x"));
    setNumber(transform, u"actualY"_qs, number(transform, u"y"));
}

void placeInside(const XmlNode& element, const XmlNode& containerTransform, int gapLeft, int gapTop)
{
    XmlNode transform = element.firstElement(kTransform);
    // With `x` = 10, a container at `actualX` = 100 and a left gap of 5, the element gets
    // `actualX` = 115. The container's own `actualX` has to be current before this runs; a missing
    // transform on its side counts as 0.
    setNumber(transform, u"actualX"_qs, number(transform, u"x") + number(containerTransform, u"actualX") + gapLeft);
    setNumber(transform, u"actualY"_qs, number(transform, u"y") + number(containerTransform, u"actualY") + gapTop);
}

void placeAll(const UIComponent* holder, const QList<XmlNode>& elements, const XmlNode& containerTransform, int gapLeft,
    int gapTop)
{
    for (const XmlNode& element : elements) {
        placeInside(element, containerTransform, gapLeft, gapTop);
        if (element.attribute(u"isContainer") != u"true")
            continue;
        // The element was placed just above, and the next level adds to that `actualX` and
        // `actualY`, so the descent has to come second. A nested container without a view gives
        // null here and what it holds is not visited.
        if (auto* nested = dynamic_cast<IContainerControl*>(viewOf(holder, element.attribute(u"id"))))
            nested->setActualXY(element);
    }
}

bool isInGroup(const XmlNode& element)
{
    // The search starts at the parent, so an element that is itself a group does not count as
    // standing inside one.
    for (XmlNode up = element.parent(); up; up = up.parent()) {
        if (up.name() == u"groupcontrols" || up.name() == u"masterControls")
            return true;
    }
    return false;
}

void request(UIComponent* container, XmlNode element, int index)
{
    // The id comes first because views are later matched to their elements by id.
    if (element.attribute(u"id").isEmpty())
        element.setAttribute(u"id"_qs, GUID::create());
    element.setAttribute(u"isInnerComponent"_qs, u"true"_qs);
    QVariantMap data;
    data.insert(u"xmlComponent"_qs, QVariant::fromValue(element));
    data.insert(u"index"_qs, index);
    data.insert(u"isOperation"_qs, false);
    container->dispatchEvent(UIEvent(WFControlEventConstants::EVENT_ADD_INNER_COMPONENT, true, false, data));
}

void insert(UIComponent* holder, UIComponent* view, const QList<XmlNode>& order)
{
    // Elements without a view make positions in `order` differ from child positions, so the two
    // are compared through the elements. With order A, B, C and only A and C in the holder, B has
    // `at` = 1; C, at 2, is the first later one, and B goes in at child index 1. A view whose
    // element is not in `order` gives -1 and goes to the end.
    const int at = int(order.indexOf(elementOf(view)));
    int index = holder->numChildren();
    for (int i = 0; at >= 0 && i < holder->numChildren(); ++i) {
        QGraphicsItem* other = holder->childAt(i);
        if (other != view && order.indexOf(elementOf(other)) > at) {
            index = i;
            break;
        }
    }
    holder->addChildAt(view, index);
}

UIComponent* viewOf(const UIComponent* holder, const QString& id)
{
    for (QGraphicsItem* item : holder->childItems()) {
        // Children that are no controls have a null element and are passed over, whatever their
        // id. Only the holder's own children are looked at; `find` is the one that descends.
        auto* view = dynamic_cast<UIComponent*>(item);
        if (view && elementOf(view) && view->id() == id)
            return view;
    }
    return nullptr;
}

UIComponent* find(const UIComponent* holder, const QString& id)
{
    for (QGraphicsItem* item : holder->childItems()) {
        auto* view = dynamic_cast<UIComponent*>(item);
        if (!view)
            continue;
        // Each view is tested before its own contents, so the search runs depth first and stops at
        // the first match.
        if (elementOf(view).attribute(u"id") == id)
            return view;
        if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            if (UIComponent* found = container->getChildByID(id))
                return found;
        }
    }
    return nullptr;
}

bool remove(UIComponent* holder, const QString& id)
{
    if (UIComponent* view = viewOf(holder, id)) {
        XmlNode element = elementOf(view);
        // The element outlives its view, so the index kept for the removed view is taken off it.
        element.removeAttribute(u"listChildIndex");
        if (auto* control = dynamic_cast<IWFControl*>(view))
            control->removeAllItems();
        holder->removeChild(view);
        // The view leaves the holder at once, but the object lives until control is back in the
        // event loop, so a handler of this view that is still running can finish.
        view->deleteLater();
        return true;
    }
    for (QGraphicsItem* item : holder->childItems()) {
        // `deleteControl` of a nested `NestedHolder` comes back to `remove` with that container's
        // holder, which carries the search down one level at a time.
        if (auto* container = dynamic_cast<IContainerControl*>(item); container && container->deleteControl(id))
            return true;
    }
    return false;
}

QList<UIComponent*> all(const UIComponent* holder, const QList<XmlNode>& elements)
{
    QList<UIComponent*> views;
    for (const XmlNode& element : elements) {
        UIComponent* view = viewOf(holder, element.attribute(u"id"));
        if (!view)
            continue;
        views.append(view);
        if (auto* container = dynamic_cast<IContainerControl*>(view))
            views.append(container->getAllObjects());
    }
    return views;
}

void showEventIcons(const QList<UIComponent*>& views, bool visible)
{
    // With the indicator switched off, a call with `visible` true hides the icons. Views whose
    // items carry no valid action keep their icon state either way.
    const bool show = visible && WFControlModel::instance().isEventIndicator;
    for (UIComponent* view : views) {
        auto* control = dynamic_cast<IWFControl*>(view);
        const XmlNode data = control ? control->xmlData().firstElement(u"data") : XmlNode();
        if (!data)
            continue;
        for (const XmlNode& item : data.elements()) {
            if (ActionUtil::hasValidAction(QList<XmlNode>{item})) {
                control->setIsEventIconVisible(show);
                break;
            }
        }
    }
}

void resetStates(const UIComponent* holder)
{
    for (QGraphicsItem* item : holder->childItems()) {
        // The container test has to come first: a container is usually a `WFBase` as well, and the
        // second branch would then reset it without reaching the views inside.
        if (auto* container = dynamic_cast<IContainerControl*>(item))
            container->resetStates();
        else if (auto* control = dynamic_cast<WFBase*>(item))
            control->resetState();
    }
}

void setMode(const UIComponent* holder, const QString& mode)
{
    for (QGraphicsItem* item : holder->childItems()) {
        if (auto* control = dynamic_cast<IWFControl*>(item))
            control->setMode(mode);
    }
}

void setIsEditable(const UIComponent* holder, bool value)
{
    for (QGraphicsItem* item : holder->childItems()) {
        if (auto* control = dynamic_cast<IWFControl*>(item))
            control->setIsEditable(value);
    }
}

} // namespace NestedViews

NestedHolder::NestedHolder(WFBase* container)
    : container(container)
    , holder(new UIComponent(container))
{
    // The holder hangs on the container passed in, so a deriving class lists its control base
    // before `NestedHolder`; bases are constructed in that order.
    holder->setObjectName(u"skinNestedContainer"_qs);
    holder->setZValue(1);
    // The nested views stack as a screen's controls do, each drawn from pictures of its own.
    holder->setChildrenCoverEachOther(true);
}

void NestedHolder::setGaps(int left, int top)
{
    // Containers call this from their layout pass. Without the early return each pass would
    // invalidate the display list again and ask for another one.
    if (left == intGapLeft && top == intGapTop)
        return;
    intGapLeft = left;
    intGapTop = top;
    if (container->xmlData())
        setActualXY(container->xmlData());
    container->invalidateDisplayList();
}

void NestedHolder::markContainer(XmlNode element)
{
    NestedViews::placeOutside(element);
    if (!element.hasAttribute(u"isContainer"))
        element.setAttribute(u"isContainer"_qs, u"true"_qs);
    // The answer is taken from the ancestors once, at this moment, so the element has to stand in
    // its place in the document before it is marked.
    boolInGroup = NestedViews::isInGroup(element);
}

void NestedHolder::followMove(const QString& name)
{
    if (name != u"x" && name != u"y")
        return;
    if (const XmlNode element = container->xmlData()) {
        NestedViews::placeOutside(element);
        setActualXY(element);
    }
}

void NestedHolder::setNestedEditable(bool value)
{
    if (boolInGroup)
        NestedViews::setIsEditable(holder, value);
}

UIComponent* NestedHolder::getControlInstance(const QString& id) const
{
    return NestedViews::viewOf(holder, id);
}

bool NestedHolder::deleteControl(const QString& id)
{
    return NestedViews::remove(holder, id);
}

UIComponent* NestedHolder::getChildByID(const QString& id) const
{
    return NestedViews::find(holder, id);
}

void NestedHolder::setEventsIcon(bool visible)
{
    // `getAllObjects` already lists every level, which is why `showEventIcons` does not descend
    // itself.
    NestedViews::showEventIcons(getAllObjects(), visible);
}

void NestedHolder::resetStates()
{
    NestedViews::resetStates(holder);
}
