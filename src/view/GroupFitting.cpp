/*
 * Keeps a group's box and its children's coordinates in agreement. Each child's transform holds
 * absolute x and y as well as xgroup and ygroup, its offset from the group's corner.
 * resetDimensions works from the absolute values to the box and offsets, and
 * updateGroupChildrenPosition works from the offsets back to absolute values. A new width or
 * height set through setWFProperty scales the children's sizes and offsets. Nested groups are
 * reached by recursion downwards, and enclosing groups are refitted upwards.
 */
#include "view/WFGroupControl.h"

#include "base/Numbers.h"
#include "controls/core/WFBase.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "view/ViewSupport.h"

#include <algorithm>

using ViewSupport::controlOf;
using ViewSupport::number;
using ViewSupport::setNumber;

namespace {

/// Rounds to whole numbers with halves upwards.
double whole(double value)
{
    return double(Numbers::round(value));
}

/// The limit of a child in one dimension: its transform's, else its kind's.
double limitOf(const XmlNode& child, const QString& attribute)
{
    const QString text = DataHelper::instance().getDefaultProperty(
        child.attribute(u"name"), attribute, child.firstElement(u"transform"));
    return Numbers::finite(Numbers::parse(text));
}

} // namespace

// Takes the smallest box around the children. Children at x 10 with width 20 and at x 40 with
// width 30 give a box at x 10 with width 60, and offsets of 0 and 30. A group without children
// keeps its box.
void WFGroupControl::resetDimensions(bool updateParent)
{
    const QList<UIComponent*> children = getGroupChildren();
    XmlNode transform = xmlTransform();
    if (!children.isEmpty() && transform) {
        QRectF box;
        for (UIComponent* view : children) {
            const XmlNode own = ViewItems::elementOf(view).firstElement(u"transform");
            const QRectF r(number(own, u"x"), number(own, u"y"), number(own, u"width"), number(own, u"height"));
            // A child without an area doesn't stretch the box, but it still gets its offset in the
            // second loop.
            if (r.width() <= 0 || r.height() <= 0)
                continue;
            box = box.isNull() ? r : box.united(r);
        }
        setNumber(transform, u"x"_qs, box.x());
        setNumber(transform, u"y"_qs, box.y());
        setNumber(transform, u"width"_qs, box.width());
        setNumber(transform, u"height"_qs, box.height());
        // This is the absolute position; for a nested group, the parent's own fitting then sets
        // the view to its offset.
        setPos(box.topLeft());
        setSize(box.width(), box.height());
        double minWidth = 0;
        double minHeight = 0;
        for (UIComponent* view : children) {
            const XmlNode childElement = ViewItems::elementOf(view);
            XmlNode own = childElement.firstElement(u"transform");
            // The group takes over the largest minimum found among its children.
            minWidth = std::max(minWidth, limitOf(childElement, u"minwidth"_qs));
            minHeight = std::max(minHeight, limitOf(childElement, u"minheight"_qs));
            // Only the offset changes when the corner moves; the child's absolute x and y stay, so
            // it doesn't shift on the page.
            setNumber(own, u"xgroup"_qs, number(own, u"x") - box.x());
            setNumber(own, u"ygroup"_qs, number(own, u"y") - box.y());
            view->setPos(number(own, u"xgroup"), number(own, u"ygroup"));
        }
        setNumber(transform, u"minwidth"_qs, minWidth);
        setNumber(transform, u"minheight"_qs, minHeight);
        setNumber(transform, u"maxwidth"_qs, -1);
        setNumber(transform, u"maxheight"_qs, -1);
        update();
    }
    if (updateParent) {
        // A changed box can change the box around it, so fitting climbs until a group has no
        // parent group.
        if (WFGroupControl* parentGroup = uiParentGroup())
            parentGroup->resetDimensions();
    }
}

// Carries a move of the group to its children: with the group at x 200, a child with xgroup 30
// gets x 230. The reference point matters only where offsets are missing or are to be renewed;
// otherwise the stored offsets win. The group's new x and y must be in its transform before the
// call.
void WFGroupControl::updateGroupChildrenPosition(double refX, double refY, bool updateGroupCoords, bool updateParent)
{
    const XmlNode transform = xmlTransform();
    if (!element)
        return;
    for (UIComponent* view : getGroupChildren()) {
        XmlNode own = ViewItems::elementOf(view).firstElement(u"transform");
        if (!own)
            continue;
        if (!own.hasAttribute(u"xgroup") || updateGroupCoords) {
            setNumber(own, u"xgroup"_qs, number(own, u"x") - refX);
            setNumber(own, u"ygroup"_qs, number(own, u"y") - refY);
        }
        if (transform) {
            setNumber(own, u"x"_qs, number(transform, u"x") + number(own, u"xgroup"));
            setNumber(own, u"y"_qs, number(transform, u"y") + number(own, u"ygroup"));
        }
        // The child's x and y were just renewed and serve as the reference one level down. Parents
        // aren't refitted from there, which leaves that to the outermost call.
        if (auto* group = qobject_cast<WFGroupControl*>(view))
            group->updateGroupChildrenPosition(number(own, u"x"), number(own, u"y"), updateGroupCoords, false);
    }
    if (updateParent) {
        if (WFGroupControl* parentGroup = uiParentGroup())
            parentGroup->resetDimensions();
    }
}

bool WFGroupControl::isNestedGroup() const
{
    const XmlNode parent = element ? element.parent() : XmlNode();
    return parent
        && (parent.name() == WFControlModel::strGroupControlsNode
            || parent.name() == WFControlModel::strMasterControlsNode);
}

// Null for a group at the top level, and also for a nested element whose view doesn't sit directly
// in a group view.
WFGroupControl* WFGroupControl::uiParentGroup() const
{
    return isNestedGroup() ? qobject_cast<WFGroupControl*>(parentObject()) : nullptr;
}

// The attribute is written last because the steps before it need the old value. Setting x or y
// leaves the children's absolute values as they are until updateGroupChildrenPosition runs.
void WFGroupControl::setWFProperty(const QString& name, const QVariant& value)
{
    XmlNode transform = xmlTransform();
    if (!transform)
        return;
    const QString text = WFBase::valueText(value);
    if (name == u"x" || name == u"y") {
        const QString actual = name == u"x" ? u"actualX"_qs : u"actualY"_qs;
        // actualX and actualY move by the same distance: x from 50 to 70 takes an actualX of 55 to
        // 75.
        if (transform.hasAttribute(actual))
            setNumber(transform, actual, number(transform, actual) + Numbers::parse(text) - number(transform, name));
    } else if (name == u"width" || name == u"height") {
        resizeChildren(name, Numbers::finite(Numbers::parse(text)));
    }
    transform.setAttribute(name, text);
}

void WFGroupControl::resizeChildren(const QString& side, double value)
{
    const double old = number(xmlTransform(), side);
    // Without a size of its own the group has no proportion to scale by.
    if (old == 0)
        return;
    const bool horizontal = side == u"width";
    // The percentage is a whole number, so 300 to 400 gives 33; the corrections below make up for
    // what the rounding loses.
    const double pct = whole((value - old) / old * 100);
    for (UIComponent* view : getGroupChildren()) {
        const XmlNode childElement = ViewItems::elementOf(view);
        IWFControl* control = controlOf(view);
        XmlNode own = childElement.firstElement(u"transform");
        if (!own || !control)
            continue;
        const double minW = limitOf(childElement, u"minwidth"_qs);
        const double maxW = limitOf(childElement, u"maxwidth"_qs);
        const double minH = limitOf(childElement, u"minheight"_qs);
        const double maxH = limitOf(childElement, u"maxheight"_qs);
        // Auto size is switched off only when the limits leave both directions free; a child fixed
        // in either one keeps it.
        if (own.hasAttribute(u"isAutoSize") && minW != maxW && minH != maxH)
            control->setWFProperty(u"isAutoSize"_qs, false);
        const double minimum = horizontal ? minW : minH;
        const double maximum = horizontal ? maxW : maxH;
        const double size = number(own, side);
        double scaled = whole(size + size / 100 * pct);
        // Equal limits mean a fixed size, which holds whatever the percentage. Otherwise the
        // minimum wins: 40 with a minimum of 50 becomes 50.
        scaled = whole(minimum == maximum ? minimum : std::max(scaled, minimum));
        // The proportion, rounded up, can make a child that spans the group wider than the group: it keeps to it,
        // so that the group still holds its children where it stands.
        if (minimum != maximum && scaled > value)
            scaled = whole(std::max(value, minimum));
        // The view's position is its offset within the group, not its absolute place.
        const double offset = horizontal ? view->x() : view->y();
        double moved = whole(offset + offset / 100 * pct);
        // Pulls back a child that would stick out: size 60 at 50 in a group of 100 moves to 40,
        // and not below 0.
        if (scaled + moved > value)
            moved = std::max(0.0, value - scaled);
        // A child that reached the group's far edge still reaches it, whichever way its offset and size rounded.
        if (offset + size == old) {
            // A fixed child moves to the edge, others stretch to it. From 300 to 400, a child at
            // 200 with width 100 scales to 133 at 266, one short of the edge, and so grows to 134.
            if (minimum == maximum)
                moved = std::max(0.0, value - scaled);
            else
                scaled = whole(std::max(minimum, value - moved));
        }
        if (horizontal)
            view->setWidth(scaled);
        else
            view->setHeight(scaled);
        // For a nested group this scales its own children in turn.
        control->setWFProperty(side, scaled);
        setNumber(own, horizontal ? u"xgroup"_qs : u"ygroup"_qs, moved);
        if (horizontal)
            view->setX(moved);
        else
            view->setY(moved);
        // Keeps the absolute value equal to the group's own plus the new offset.
        control->setWFProperty(
            horizontal ? u"x"_qs : u"y"_qs, number(xmlTransform(), horizontal ? u"x" : u"y") + moved);
    }
}

QString WFGroupControl::getWFProperty(const QString& name) const
{
    return xmlTransform().attribute(name);
}
