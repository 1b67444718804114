/*
 * Changes the screen's elements and their views in step when controls are deleted, restacked or
 * taken in from an ungrouped group, and updates or releases master instances. The element order
 * leads: an edit first places the element in its list, and the display order of the views is then
 * derived from it. Deleting tries the top-level views first and turns to a search by id only when
 * none matches.
 */
#include "view/Page.h"

#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "view/MasterComponent.h"
#include "view/ViewSupport.h"
#include "view/WFGroupControl.h"

#include <algorithm>

using ViewSupport::controlOf;
using ViewSupport::rebind;
using ViewSupport::transformNumber;

void Page::deleteControlXML(const QString& id, bool nested)
{
    if (!controls)
        return;
    const QList<XmlNode> found = ViewSupport::elementsWithId(controls, id, nested);
    // An id shared by several elements does not tell which one is meant, so nothing is detached
    // then.
    if (found.size() == 1 && found.first().parent())
        found.first().detach();
}

void Page::deleteControl(const QString& id, bool nested)
{
    // The editing scope is closed while its group still exists, before the view is taken down.
    if (groupEditor && groupEditor->id() == id)
        showModalBG(false);
    UIComponent* top = nullptr;
    if (holder) {
        for (UIComponent* view : ViewItems::controlChildren(holder)) {
            if (view->id() == id)
                top = view;
        }
    }
    // A view's own element goes with it, whatever other elements share its id.
    if (top)
        ViewItems::elementOf(top).detach();
    else
        deleteControlXML(id, nested);
    WFControlModel::instance().deleteControlState(id, {}, true);
    if (top) {
        removeControlEvents(top);
        if (IWFControl* control = controlOf(top))
            control->removeAllItems();
        holder->removeChild(top);
        top->deleteLater();
        return;
    }
    // No top-level view has the id, so the request passes to the views nested inside them.
    ViewSupport::deleteInside(ViewItems::controlChildren(holder), id);
}

// Searches depth first and returns the first match in document order, or a null node. Only
// elements marked as containers are compared or entered. Those with `isList` hold one level more,
// so each pane's elements are visited rather than the panes themselves.
XmlNode Page::findContainerElement(const QString& id) const
{
    XmlNode found;
    std::function<void(const XmlNode&)> visit = [&](const XmlNode& list) {
        for (const XmlNode& child : list.elements()) {
            if (found)
                return;
            if (child.attribute(u"isContainer") != u"true")
                continue;
            if (child.attribute(u"id") == id) {
                found = child;
                return;
            }
            const XmlNode components = child.firstElement(u"components");
            if (!components)
                continue;
            if (child.hasAttribute(u"isList")) {
                for (const XmlNode& pane : components.elements())
                    visit(pane);
            } else {
                visit(components);
            }
        }
    };
    if (controls)
        visit(controls);
    return found;
}

void Page::moveElement(const XmlNode& moving, const XmlNode& target)
{
    if (!moving || !target || moving == target || moving.parent() != target.parent())
        return;
    XmlNode parent = moving.parent();
    // Direction and parent are read before detaching, as a detached element has neither. The moved
    // element ends at the target's old index: in A, B, C, moving A to C gives B, C, A, and moving
    // C to A gives C, A, B.
    const bool up = moving.elementIndex() < target.elementIndex();
    moving.detach();
    if (up)
        parent.insertAfter(moving, target);
    else
        parent.insertBefore(moving, target);
}

void Page::updateControlLayering(int index, UIComponent* view, const QString& groupID)
{
    if (!view)
        return;
    if (!groupID.isEmpty()) {
        if (auto* group = qobject_cast<WFGroupControl*>(getChildByID(groupID)))
            group->updateControlLayering(index, view);
        return;
    }
    const XmlNode element = ViewItems::elementOf(view);
    if (!element)
        return;
    // The element moves among the elements of its own list (the screen's controls, a container's components or
    // the pane it stands in), and the views follow their elements.
    const XmlNode list = element.parent();
    const QList<XmlNode> siblings = list.elements();
    if (siblings.isEmpty())
        return;
    // Indexes beyond the ends mean the ends: among three siblings, 9 becomes 2 and -1 becomes 0.
    // The check for an empty list must come first, since the clamp would otherwise get an upper
    // bound below its lower one.
    const XmlNode target = siblings.at(std::clamp(index, 0, int(siblings.size()) - 1));
    moveElement(element, target);
    if (auto* parentView = qobject_cast<UIComponent*>(view->parentObject()))
        ViewItems::restackByElements(parentView, parentView == holder ? groupEditor.data() : nullptr);
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
}

void Page::addUnGroupedChildren(UIComponent* view, int index, int)
{
    if (!view || !holder || !controls)
        return;
    XmlNode element = ViewItems::elementOf(view);
    // The element joins `controls` before the view is placed, because the display index is worked
    // out from the element's position there. Its transform must already be relative to the screen,
    // as the view's position is read straight from it.
    ViewSupport::insertAt(controls, element, index);
    rebind(view, element);
    view->setPos(transformNumber(element, u"x"), transformNumber(element, u"y"));
    placeView(view);
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
}

void Page::updateMasterChildren(const QString& masterId)
{
    ViewSupport::updateMasterInstances(ViewItems::controlChildren(holder), masterId);
}

void Page::deLinkMasterChildren(const QString& masterId)
{
    // Releasing an instance ungroups it and changes the views on the screen, so the loop runs over
    // a list gathered beforehand.
    for (UIComponent* view : getMasterChildrenByID(masterId)) {
        if (auto* master = qobject_cast<MasterComponent*>(view))
            master->removeMasterReference();
    }
}
