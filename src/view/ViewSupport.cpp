/*
 * Helpers shared by the views for finding, updating and deleting controls and for reading and
 * writing their elements. They keep no state of their own. Functions that take a list of views
 * handle that one level and ask each group, and in some cases each container, to deal with its own
 * children, so a search goes deeper through the view classes and not through these functions
 * calling themselves.
 */
#include "view/ViewSupport.h"

#include "base/Numbers.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/IWFControl.h"
#include "model/vocab/WFConstants.h"
#include "view/MasterComponent.h"
#include "view/Page.h"
#include "view/PageHost.h"
#include "view/WFGroupControl.h"

#include <functional>

namespace ViewSupport {

IWFControl* controlOf(UIComponent* view)
{
    return view ? IWFControl::of(view) : nullptr;
}

PageHost* host()
{
    return PageHosting::instance().host();
}

double number(const XmlNode& node, QStringView name)
{
    return Numbers::finite(Numbers::parse(node.attribute(name)));
}

void setNumber(XmlNode node, const QString& name, double value)
{
    if (node)
        node.setAttribute(name, Numbers::format(value));
}

double transformNumber(const XmlNode& element, QStringView name)
{
    return number(element.firstElement(u"transform"), name);
}

// A group is tested first because it takes a new element through `updateSourceData`; any other
// control gets it directly, and a view without a control is left alone.
void rebind(UIComponent* view, const XmlNode& element)
{
    if (auto* group = qobject_cast<WFGroupControl*>(view))
        group->updateSourceData(element);
    else if (IWFControl* control = controlOf(view))
        control->setXmlData(element);
}

// The index counts child elements only. In a list of three, index 1 inserts before the second
// element, while 3 or -1 appends.
void insertAt(XmlNode list, const XmlNode& element, int index)
{
    const QList<XmlNode> siblings = list.elements();
    if (index >= 0 && index < siblings.size())
        list.insertBefore(element, siblings.at(index));
    else
        list.appendChild(element);
}

// The root itself is never a match. Results come in document order, a parent before what it holds,
// and without `nested` only direct children are looked at. An empty id finds nothing.
QList<XmlNode> elementsWithId(const XmlNode& root, const QString& id, bool nested)
{
    QList<XmlNode> found;
    // A `std::function` and not a plain lambda, because the visitor calls itself by name.
    std::function<void(const XmlNode&)> visit = [&](const XmlNode& node) {
        for (const XmlNode& child : node.elements()) {
            if (child.attribute(u"id") == id)
                found.append(child);
            if (nested)
                visit(child);
        }
    };
    if (root && !id.isEmpty())
        visit(root);
    return found;
}

// Searches depth first: a view's own id, then everything inside it, then the next view. With
// duplicate ids the first in that order is returned.
UIComponent* findById(const QList<UIComponent*>& views, const QString& id)
{
    for (UIComponent* view : views) {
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

// A matching view is added without looking inside it, and only groups are searched further, not
// other containers.
QList<UIComponent*> masterInstances(const QList<UIComponent*>& views, const QString& masterId)
{
    QList<UIComponent*> found;
    for (UIComponent* view : views) {
        if (ViewItems::elementOf(view).attribute(u"masterid") == masterId)
            found.append(view);
        else if (auto* group = qobject_cast<WFGroupControl*>(view))
            found.append(group->getMasterChildrenByID(masterId));
    }
    return found;
}

void updateMasterInstances(const QList<UIComponent*>& views, const QString& masterId)
{
    for (UIComponent* view : views) {
        auto* master = qobject_cast<MasterComponent*>(view);
        // Both the type and the id must match. A group that is not itself such an instance is
        // asked to update the ones it holds.
        if (master && ViewItems::elementOf(view).attribute(u"masterid") == masterId)
            master->updateMasterReference();
        else if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->updateMasterChildren(masterId);
    }
}

// Looks only inside the given views and never deletes one of them, so the caller has to handle its
// own level. Stops at the first group or container that reports a deletion.
bool deleteInside(const QList<UIComponent*>& views, const QString& id)
{
    for (UIComponent* view : views) {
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

// A view counts only if the rectangle holds all of it, edges included: a view 100 wide at x 10 is
// found by a rectangle from 10 to 110, but not by one from 10 to 109. The rectangle is in the
// coordinates of `space`, or of the scene when that is null.
QList<UIComponent*> viewsInside(const QList<UIComponent*>& views, const QRectF& rect, const QGraphicsItem* space)
{
    QList<UIComponent*> found;
    for (UIComponent* view : views) {
        const QRectF bounds(0, 0, view->width(), view->height());
        if (rect.contains(space ? view->mapRectToItem(space, bounds) : view->mapRectToScene(bounds)))
            found.append(view);
    }
    return found;
}

// Groups pass the setting on to their children and stay visible themselves.
void showMarkup(const QList<UIComponent*>& views, bool visible)
{
    for (UIComponent* view : views) {
        if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->showHideMarkupComponents(visible);
        else if (ViewItems::elementOf(view).name() == WFConstants::STR_MARKUP)
            view->setVisible(visible);
    }
}

// The page is passed in because its mode helps decide whether a marker appears. Views nested in a
// container are marked from here, whereas a group that is no such container marks its own.
void showCommentMarkers(Page& page, const QList<UIComponent*>& views, bool show)
{
    for (UIComponent* view : views) {
        page.setCommentsIcon(view, show);
        if (auto* container = dynamic_cast<IContainerControl*>(view)) {
            for (UIComponent* nested : container->getAllObjects())
                page.setCommentsIcon(nested, show);
        } else if (auto* group = qobject_cast<WFGroupControl*>(view)) {
            group->showHideCommentsIcon(show);
        }
    }
}

} // namespace ViewSupport
