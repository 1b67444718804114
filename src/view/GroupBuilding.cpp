/*
 * Builds a group's child views from the elements in its list, and takes them down again. New views
 * come through createControl, which buildChildren runs for each element, while createPageControl
 * takes in views that already exist. Both routes ask refusesChild first and end in placeChild,
 * which reads the offsets stored in the child's transform. Once children are in, the group is
 * fitted to them and, when the document is rendered, their positions are carried down. Nothing is
 * built without a page.
 */
#include "view/WFGroupControl.h"

#include "base/GUID.h"
#include "controls/core/ControlAbilities.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/vocab/WFEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "view/Page.h"
#include "view/PageHost.h"
#include "view/ViewSupport.h"

using ViewSupport::controlOf;
using ViewSupport::host;
using ViewSupport::number;
using ViewSupport::rebind;
using ViewSupport::setNumber;

namespace {

bool isMasterInstance(const XmlNode& element)
{
    return element.attribute(u"isMasterComponent") == u"true";
}

} // namespace

// Drops the views only; their elements stay in the document. The list is a copy, so removing
// children while walking it skips none, and deleteLater keeps a view alive for handlers still
// running in it.
void WFGroupControl::clearChildren()
{
    for (UIComponent* view : getGroupChildren()) {
        if (page)
            page->removeControlEvents(view);
        controlOf(view)->removeAllItems();
        removeChild(view);
        view->deleteLater();
    }
}

void WFGroupControl::buildChildren()
{
    clearChildren();
    const XmlNode members = xmlControls();
    if (!members || !page)
        return;
    // The list is taken before the loop because createControl may detach a master instance whose
    // source is missing.
    const QList<XmlNode> children = members.elements();
    if (children.isEmpty())
        return;
    UIComponent* last = nullptr;
    for (const XmlNode& child : children) {
        if (UIComponent* view = createControl(child, false))
            last = view;
    }
    // Fitting comes first, as it rewrites the group's own x and y, which the next step reads and
    // carries into nested groups.
    resetDimensions();
    if (WFControlModel::instance().isDocumentRendered()) {
        const XmlNode transform = xmlTransform();
        updateGroupChildrenPosition(number(transform, u"x"), number(transform, u"y"));
    }
    // Sent once for the whole build, with the last view made, or null if no element gave one. A
    // group with an empty list returns earlier and sends nothing.
    dispatchEvent(UIEvent(
        WFEventConstants::EVENT_GROUP_CHILDREN_CREATED, true, false, QVariant::fromValue(static_cast<QObject*>(last))));
}

bool WFGroupControl::refusesChild(const XmlNode& childElement) const
{
    return isMasterInstance(childElement) && DataHelper::isParentMasterControl(element);
}

// Gives null when the child is refused or has no view. With announceIt those cases are announced
// too, with a null view, so a listener still gets its answer. buildChildren passes false and fits
// once after its loop instead of once per child.
UIComponent* WFGroupControl::createControl(const XmlNode& childElement, bool announceIt, bool add, int index)
{
    if (!childElement || !page)
        return nullptr;
    if (refusesChild(childElement)) {
        if (PageHost* shell = host())
            shell->addNewTip(AlertKeys::MASTER_IN_MASTER);
        if (announceIt)
            page->dispatchChildrenCreatedEvent(nullptr);
        return nullptr;
    }
    XmlNode child = childElement;
    const QString id = child.attribute(u"id");
    if (!id.isEmpty()) {
        // A view that still shows this very element elsewhere (it is being moved in) or shows an element that
        // left the document goes; views of other live elements that share the id stay.
        UIComponent* existing = page->getChildByID(id);
        const XmlNode shown = ViewItems::elementOf(existing);
        if (existing && (shown == child || !shown.root().isAncestorOf(page->xmlControls()))) {
            if (auto* owner = qobject_cast<UIComponent*>(existing->parentObject())) {
                page->removeControlEvents(existing);
                dynamic_cast<IWFControl*>(existing)->removeAllItems();
                owner->removeChild(existing);
                existing->deleteLater();
            }
        }
    } else {
        // Views are looked up by id, so an element without one gets a fresh id before its view is
        // made.
        child.setAttribute(u"id"_qs, GUID::create());
    }
    XmlNode members = xmlControls();
    // Only an element without a parent is inserted; one already in a tree keeps its place and
    // isn't listed twice.
    if (add && members && !child.parent())
        ViewSupport::insertAt(members, child, index);
    const XmlNode own = xmlTransform();
    XmlNode transform = child.firstElement(u"transform");
    // Offsets count from the group's corner: with the group at x 100 and the child at x 130,
    // xgroup becomes 30. placeChild positions the view by these values, so they must be written
    // before it runs.
    setNumber(transform, u"xgroup"_qs, number(transform, u"x") - number(own, u"x"));
    setNumber(transform, u"ygroup"_qs, number(transform, u"y") - number(own, u"y"));

    UIComponent* view = page->getControl(child);
    if (!view) {
        // A master instance without its source is dropped; elements of kinds without a view stay.
        const bool missingMaster = isMasterInstance(child) && !child.attribute(u"masterid").isEmpty()
            && !DataHelper::instance().getMasterComponentXML(child.attribute(u"masterid"), false);
        // Detached only from this group's own list; an element that sits elsewhere is left there.
        if (missingMaster && members && child.parent() == members)
            child.detach();
        if (announceIt) {
            resetDimensions();
            page->dispatchChildrenCreatedEvent(nullptr);
        }
        return nullptr;
    }
    if (dynamic_cast<IContainerControl*>(view))
        page->listenForInnerComponents(view);
    placeChild(view, ViewItems::elementOf(view));
    if (announceIt) {
        resetDimensions();
        if (WFControlModel::instance().isDocumentRendered())
            updateGroupChildrenPosition(number(xmlTransform(), u"x"), number(xmlTransform(), u"y"));
        page->dispatchChildrenCreatedEvent(view);
    }
    return view;
}

// Expects xgroup and ygroup to be set and the element to stand in its final place in the document,
// since the display index follows document order. The view takes over the group's mode and
// editability before it is added.
void WFGroupControl::placeChild(UIComponent* view, const XmlNode& childElement)
{
    const XmlNode transform = childElement.firstElement(u"transform");
    view->setPos(number(transform, u"xgroup"), number(transform, u"ygroup"));
    if (IWFControl* control = controlOf(view)) {
        control->setMode(strMode);
        control->setIsEditable(boolEditable);
    }
    addChildAt(view, ViewItems::displayIndexFor(this, childElement));
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
    view->validateNow();
}

void WFGroupControl::createPageControl(UIComponent* view)
{
    if (!view)
        return;
    XmlNode childElement = ViewItems::elementOf(view);
    const XmlNode members = xmlControls();
    // A view moved in may still be bound to an element outside this list; the document's element
    // with the same id is then used and bound to the view.
    if (!members || childElement.parent() != members)
        childElement = WFControlModel::instance().getControlXML(view->id());
    if (!childElement)
        return;
    if (refusesChild(childElement)) {
        if (PageHost* shell = host())
            shell->addNewTip(AlertKeys::MASTER_IN_MASTER);
    } else {
        rebind(view, childElement);
        placeChild(view, childElement);
    }
    // Complete once as many views were moved in as the children element holds controls with views; a refused
    // child counts too, so that the operation waiting for the group completes.
    ++movedIn;
    // With three members, one of them of a kind without a source, two is expected: the first call
    // stops below, and the second fits the group and sends the event.
    int expected = 0;
    for (const XmlNode& member : members.elements()) {
        if (!DataHelper::instance().getDefaultProperty(member.attribute(u"name"), u"source"_qs).isEmpty())
            ++expected;
    }
    if (movedIn < expected)
        return;
    // Starts the count afresh for the next set of views moved in.
    movedIn = 0;
    resetDimensions(false);
    if (WFControlModel::instance().isDocumentRendered())
        updateGroupChildrenPosition(number(xmlTransform(), u"x"), number(xmlTransform(), u"y"));
    dispatchEvent(UIEvent(
        WFEventConstants::EVENT_GROUP_CHILDREN_CREATED, true, false, QVariant::fromValue(static_cast<QObject*>(view))));
}
