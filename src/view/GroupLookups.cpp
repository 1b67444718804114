#include "view/WFGroupControl.h"

#include "controls/core/ControlAbilities.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "view/MasterComponent.h"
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
    for (UIComponent* view : getGroupChildren()) {
        if (ViewItems::elementOf(view).attribute(u"id") == id)
            return view;
        if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            if (UIComponent* found = group->getChildByID(id))
                return found;
        } else if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            if (UIComponent* found = container->getChildByID(id))
                return found;
        }
    }
    return nullptr;
}

QList<UIComponent*> WFGroupControl::getMasterChildrenByID(const QString& masterId) const
{
    QList<UIComponent*> found;
    for (UIComponent* view : getGroupChildren()) {
        if (ViewItems::elementOf(view).attribute(u"masterid") == masterId)
            found.append(view);
        else if (auto* group = qobject_cast<WFGroupControl*>(view))
            found.append(group->getMasterChildrenByID(masterId));
    }
    return found;
}

void WFGroupControl::updateMasterChildren(const QString& masterId)
{
    for (UIComponent* view : getGroupChildren()) {
        auto* master = qobject_cast<MasterComponent*>(view);
        if (master && ViewItems::elementOf(view).attribute(u"masterid") == masterId)
            master->updateMasterReference();
        else if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->updateMasterChildren(masterId);
    }
}

void WFGroupControl::deleteControlXML(const QString& id)
{
    const XmlNode members = xmlControls();
    if (!members)
        return;
    QList<XmlNode> found;
    for (const XmlNode& child : members.elements()) {
        if (child.attribute(u"id") == id)
            found.append(child);
    }
    if (found.size() == 1)
        found.first().detach();
}

bool WFGroupControl::deleteControl(const QString& id)
{
    UIComponent* own = nullptr;
    for (UIComponent* view : getGroupChildren()) {
        if (view->id() == id)
            own = view;
    }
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
        resetDimensions();
        return true;
    }
    for (UIComponent* view : getGroupChildren()) {
        if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            if (group->deleteControl(id))
                return true;
        } else if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            if (container->deleteControl(id))
                return true;
        }
    }
    return false;
}

void WFGroupControl::showHideMarkupComponents(bool visible)
{
    for (UIComponent* view : getGroupChildren()) {
        if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->showHideMarkupComponents(visible);
        else if (ViewItems::elementOf(view).name() == WFConstants::STR_MARKUP)
            view->setVisible(visible);
    }
}

void WFGroupControl::showHideCommentsIcon(bool show)
{
    if (!page)
        return;
    for (UIComponent* view : getGroupChildren()) {
        page->setCommentsIcon(view, show);
        if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            for (UIComponent* nested : container->getAllObjects())
                page->setCommentsIcon(nested, show);
        } else if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            group->showHideCommentsIcon(show);
        }
    }
}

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
    QList<UIComponent*> found;
    for (UIComponent* view : getGroupChildren()) {
        const QRectF bounds(0, 0, view->width(), view->height());
        if (rect.contains(space ? view->mapRectToItem(space, bounds) : view->mapRectToScene(bounds)))
            found.append(view);
    }
    return found;
}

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
    const XmlNode target = siblings.at(std::clamp(index, 0, int(siblings.size()) - 1));
    if (target != moving) {
        const bool up = moving.elementIndex() < target.elementIndex();
        moving.detach();
        if (up)
            list.insertAfter(moving, target);
        else
            list.insertBefore(moving, target);
    }
    if (auto* parentView = qobject_cast<UIComponent*>(view->parentObject()))
        ViewItems::restackByElements(parentView, parentView == this ? editedChild.data() : nullptr);
    if (IWFControl* control = controlOf(view))
        SkinUtil::applyTheme(control);
}
