/*
 * Answers questions about the control views of a screen: which one has an id, which lie in a
 * rectangle or under a point, and how much room the content takes. The queries start from the
 * holder's children and leave the searching of nested groups to those groups. While a group is
 * open for editing, the layer count, the object list and the rectangle search are answered by that
 * group instead, whereas lookups by id or by master still cover the whole screen.
 */
#include "view/Page.h"

#include "model/WFControlModel.h"
#include "view/ViewSupport.h"
#include "view/WFGroupControl.h"

#include <algorithm>

int Page::numTotalControls() const
{
    return holder ? holder->numChildren() : 0;
}

// The highest index in the open group if there is one, else on the screen; with nothing there the
// result is -1.
int Page::maxLayerIndex() const
{
    if (groupEditor)
        return groupEditor->numTotalControls() - 1;
    return numTotalControls() - 1;
}

UIComponent* Page::getChildByID(const QString& id) const
{
    if (id.isEmpty())
        return nullptr;
    return ViewSupport::findById(ViewItems::controlChildren(holder), id);
}

// The views come in the order of the ids. An id without a view is skipped, so the result can be
// shorter than the list and must not be matched to it by position.
QList<UIComponent*> Page::getChildrenByID(const QStringList& ids) const
{
    QList<UIComponent*> found;
    for (const QString& id : ids) {
        if (UIComponent* view = getChildByID(id))
            found.append(view);
    }
    return found;
}

QList<UIComponent*> Page::getMasterChildrenByID(const QString& masterId) const
{
    return ViewSupport::masterInstances(ViewItems::controlChildren(holder), masterId);
}

QList<UIComponent*> Page::getAllObjects() const
{
    if (groupEditor)
        return groupEditor->getAllObjects();
    return ViewItems::controlChildren(holder);
}

QList<UIComponent*> Page::getObjectsUnderRectangle(const QRectF& rect, const QGraphicsItem* space) const
{
    if (groupEditor)
        return groupEditor->getObjectsUnderRectangle(rect, space);
    return ViewSupport::viewsInside(ViewItems::controlChildren(holder), rect, space);
}

UIComponent* Page::getContainerAtPoint(
    const QPointF& point, const QList<UIComponent*>* views, const QString& groupID) const
{
    // A given group id confines the search to that group: if it names no group, the answer is null
    // and the screen's own containers are not tried. The group takes the point in scene
    // coordinates, hence the mapping.
    if (!groupID.isEmpty()) {
        auto* group = qobject_cast<WFGroupControl*>(getChildByID(groupID));
        return group ? group->getContainerAtPoint(mapToScene(point), views ? *views : QList<UIComponent*>()) : nullptr;
    }
    UIComponent* found = nullptr;
    for (UIComponent* view : ViewItems::controlChildren(holder)) {
        if (ViewItems::elementOf(view).attribute(u"isContainer") != u"true")
            continue;
        if (views && views->contains(view))
            continue;
        // The loop goes on after a hit, because the children come in stacking order and the last
        // match is the topmost container.
        if (view->mapRectToItem(this, QRectF(0, 0, view->width(), view->height())).contains(point))
            found = view;
    }
    return found;
}

QRectF Page::getContentRect() const
{
    QRectF area;
    const auto grow = [&area](const QRectF& r) {
        // A view without width or height is left out, or its position alone would stretch the
        // area.
        if (r.width() <= 0 || r.height() <= 0)
            return;
        area = area.isNull() ? r : area.united(r);
    };
    const WFControlModel& model = WFControlModel::instance();
    if (getWFStyle(u"bgFillStyle"_qs) == u"Image" && model.isImageStored(getWFStyle(u"imagePath"_qs))) {
        const QImage& picture = model.arrAllImages.value(getWFStyle(u"imagePath"_qs)).bmpd;
        grow(QRectF(0, 0, picture.width(), picture.height()));
    }
    for (UIComponent* view : ViewItems::controlChildren(holder))
        grow(QRectF(view->x(), view->y(), view->width(), view->height()));
    // Controls spanning x 50 to 150 and y 20 to 60 give an area of (50, 20, 100, 40) and a result
    // of (40, 10, 110, 50). An empty screen gives (0, 0, 10, 10).
    QRectF result(std::max(0.0, area.x() - 10), std::max(0.0, area.y() - 10), area.width() + 10, area.height() + 10);
    // Within the screen as its holders show it, which a screen not shown yet does not measure.
    result.setWidth(std::min(result.width(), double(model.INT_MAX_PAGE_WIDTH)));
    result.setHeight(std::min(result.height(), double(model.INT_MAX_PAGE_HEIGHT)));
    return result;
}
