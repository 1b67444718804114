/*
 * Answers look-ups among a group's children, deletes them and changes their stacking. Most
 * look-ups hand the list of child views to shared helpers. While a nested group is open for
 * editing, the questions about selectable objects go to that group instead. The document's element
 * order decides the stacking, so a change of layer edits the elements first and then restacks the
 * views.
 */
#include "view/WFGroupControl.h"

#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "view/Page.h"
#include "view/ViewSupport.h"

#include <algorithm>

using ViewSupport::controlOf;

QList<UIComponent*> WFGroupControl::getGroupChildren() const
{
    return ViewItems::controlChildren(this);
}

UIComponent* WFGroupControl::getChildByID(const QString& id) const
{
    return ViewSupport::findById(getGroupChildren(), id);
}

QList<UIComponent*> WFGroupControl::getMasterChildrenByID(const QString& masterId) const
{
    return ViewSupport::masterInstances(getGroupChildren(), masterId);
}

void WFGroupControl::updateMasterChildren(const QString& masterId)
{
    ViewSupport::updateMasterInstances(getGroupChildren(), masterId);
}

// Detaches only on a single match; when the id is absent or shared by several elements, the
// document stays as it is.
void WFGroupControl::deleteControlXML(const QString& id)
{
    const QList<XmlNode> found = ViewSupport::elementsWithId(xmlControls(), id, false);
    if (found.size() == 1)
        found.first().detach();
}

// Looks among the direct children first and in nested hosts only when none has the id. If several
// direct children share it, the last in display order goes.
bool WFGroupControl::deleteControl(const QString& id)
{
    UIComponent* own = nullptr;
    for (UIComponent* view : getGroupChildren()) {
        if (view->id() == id)
            own = view;
    }
    // The element comes from the view itself, so another element with the same id stays.
    if (own)
        ViewItems::elementOf(own).detach();
    else
        deleteControlXML(id);
    WFControlModel::instance().deleteControlState(id, {}, true);
    if (own) {
        if (page)
            page->removeControlEvents(own);
        controlOf(own)->removeAllItems();
        removeChild(own);
        own->deleteLater();
        // Fitted after the view is gone, so that the removed child no longer counts towards the
        // box.
        resetDimensions();
        return true;
    }
    return ViewSupport::deleteInside(getGroupChildren(), id);
}

void WFGroupControl::showHideMarkupComponents(bool visible)
{
    ViewSupport::showMarkup(getGroupChildren(), visible);
}

void WFGroupControl::showHideCommentsIcon(bool show)
{
    if (page)
        ViewSupport::showCommentMarkers(*page, getGroupChildren(), show);
}

// Passes down from one open group to the next, so the innermost group being edited answers.
QList<UIComponent*> WFGroupControl::getAllObjects() const
{
    if (editedChild)
        return editedChild->getAllObjects();
    return getGroupChildren();
}

QList<UIComponent*> WFGroupControl::getObjectsUnderRectangle(const QRectF& rect, const QGraphicsItem* space) const
{
    if (editedChild)
        return editedChild->getObjectsUnderRectangle(rect, space);
    return ViewSupport::viewsInside(getGroupChildren(), rect, space);
}

// Takes a point in scene coordinates. The search runs on after a match because children come in
// display order, so the last match is the topmost. The given views are passed over.
UIComponent* WFGroupControl::getContainerAtPoint(const QPointF& point, const QList<UIComponent*>& views) const
{
    UIComponent* found = nullptr;
    for (UIComponent* view : getGroupChildren()) {
        if (ViewItems::elementOf(view).attribute(u"isContainer") != u"true" || views.contains(view))
            continue;
        if (view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).contains(point))
            found = view;
    }
    return found;
}

void WFGroupControl::updateControlLayering(int index, UIComponent* view)
{
    const XmlNode moving = ViewItems::elementOf(view);
    XmlNode list = moving.parent();
    if (!list)
        return;
    const QList<XmlNode> siblings = list.elements();
    // The index is held within the list, so a value past either end means the first or last place.
    const XmlNode target = siblings.at(std::clamp(index, 0, int(siblings.size()) - 1));
    if (target != moving) {
        // The direction must be read before detaching. In A, B, C, moving A to index 2 puts it
        // after C, giving B, C, A; moving C to 0 puts it before A, giving C, A, B.
        const bool up = moving.elementIndex() < target.elementIndex();
        moving.detach();
        if (up)
            list.insertAfter(moving, target);
        else
            list.insertBefore(moving, target);
    }
    // A group lifted for editing keeps its place above the others.
    if (auto* parentView = qobject_cast<UIComponent*>(view->parentObject()))
        ViewItems::restackByElements(parentView, parentView == this ? editedChild.data() : nullptr);
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
}
