/*
 * Dissolves a group and leaves its children where they stood. unGroup closes open editing scopes,
 * turns each child's offset into absolute coordinates and hands the view to the parent group, the
 * container or the page, in that order of preference. The emptied group is deleted last, through
 * the page. addUnGroupedChildren is the receiving side when the new owner is itself a group.
 */
#include "view/WFGroupControl.h"

#include "base/Numbers.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "view/Page.h"
#include "view/ViewSupport.h"

using ViewSupport::controlOf;
using ViewSupport::number;
using ViewSupport::rebind;
using ViewSupport::setNumber;

namespace {

// Goes through the whole subtree, so controls inside nested groups lose the attribute too.
void removeMasterChildIds(XmlNode element)
{
    element.removeAttribute(u"masterchildid");
    for (const XmlNode& child : element.elements())
        removeMasterChildIds(child);
}

} // namespace

void WFGroupControl::unGroup()
{
    if (!element || !page)
        return;
    // Handlers of controlUngrouped may delete this group; the guard is checked before any member
    // is used after the signal.
    QPointer<WFGroupControl> self(this);
    const QList<UIComponent*> children = getGroupChildren();
    // Read before the loop, because children inserted into the same list can shift the group's
    // element.
    const int index = element.elementIndex();
    const QString groupId = element.attribute(u"id");
    WFGroupControl* parentGroup = uiParentGroup();
    showModalBG(false);
    if (parentGroup)
        parentGroup->showModalBG(false);
    if (page->uiGroupEditor() == this)
        page->showModalBG(false);

    // Children of a group that sits directly in a master's list keep their masterchildid;
    // elsewhere it is removed.
    const bool inMaster = element.parent().name() == WFControlModel::strMasterControlsNode;
    const bool inContainer = WFControlModel::isParentContainer(element);
    IContainerControl* container = nullptr;
    int listIndex = -1;
    // A parent group takes precedence: the container receives children only from a group that
    // isn't nested in another.
    if (!parentGroup && inContainer) {
        container = dynamic_cast<IContainerControl*>(page->getChildByID(element.attribute(u"parentID")));
        // The group's own pane, which its parent element names when it carries no index.
        const XmlNode pane = element.parent();
        if (element.hasAttribute(u"listChildIndex"))
            listIndex = int(Numbers::parse(element.attribute(u"listChildIndex")));
        else if (pane && pane.name() != u"components")
            listIndex = pane.elementIndex();
        else
            listIndex = 0;
    }
    const XmlNode own = xmlTransform();
    XmlNode list = element.parent();
    for (int i = 0; i < children.size(); ++i) {
        UIComponent* view = children[i];
        XmlNode childElement = ViewItems::elementOf(view);
        XmlNode transform = childElement.firstElement(u"transform");
        // With the group at x 100 and xgroup 30, the child gets x 130. The offset is removed
        // afterwards, since it counted from a group that is going away.
        setNumber(transform, u"x"_qs, number(own, u"x") + number(transform, u"xgroup"));
        setNumber(transform, u"y"_qs, number(own, u"y") + number(transform, u"ygroup"));
        transform.removeAttribute(u"xgroup");
        transform.removeAttribute(u"ygroup");
        if (!inMaster)
            removeMasterChildIds(childElement);
        if (inContainer) {
            childElement.setAttribute(u"isInnerComponent"_qs, u"true"_qs);
            childElement.setAttribute(u"parentID"_qs, element.attribute(u"parentID"));
        }
        removeChild(view);
        if (parentGroup) {
            // Counting on from the group's own index keeps the children's order: a group at 4 with
            // three children passes 4, 5 and 6.
            parentGroup->addUnGroupedChildren(view, index + i, listIndex);
        } else if (container) {
            // Each element goes in directly before the group's, which also keeps their order, and
            // the view is bound to it before the container takes it.
            list.insertBefore(childElement, element);
            if (auto* control = qobject_cast<WFBase*>(view))
                control->setXmlData(childElement);
            container->addComponent(view, listIndex, false);
        } else {
            page->addUnGroupedChildren(view, index + i, listIndex);
        }
        page->dispatchChildrenCreatedEvent(view);
    }
    if (parentGroup) {
        parentGroup->showModalBG(false);
        // Done after the loop, so the parent is fitted with all children in; it derives their new
        // offsets from the absolute values.
        parentGroup->resetDimensions();
        const XmlNode outer = parentGroup->xmlTransform();
        parentGroup->updateGroupChildrenPosition(number(outer, u"x"), number(outer, u"y"));
    }
    // Sent before the deletion, while the group and its element still exist for the listeners.
    Q_EMIT controlUngrouped(this);
    if (self && page)
        page->deleteControl(groupId, true);
}

// The last argument is ignored, as a group has a single list of children.
void WFGroupControl::addUnGroupedChildren(UIComponent* view, int index, int)
{
    XmlNode members = xmlControls();
    if (!view || !members)
        return;
    XmlNode childElement = ViewItems::elementOf(view);
    // Inserted before the view is added, because the display index depends on the element's place
    // in the document.
    ViewSupport::insertAt(members, childElement, index);
    rebind(view, childElement);
    const XmlNode transform = childElement.firstElement(u"transform");
    // These are absolute coordinates; the resetDimensions call that unGroup makes after its loop
    // sets the view to its offset in this group.
    view->setPos(number(transform, u"x"), number(transform, u"y"));
    addChildAt(view, ViewItems::displayIndexFor(this, childElement));
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
}
