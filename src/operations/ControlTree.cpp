/*
 * Searches, reorders and measures control elements directly in a screen's XML; no state is kept
 * between calls, and a write through an XmlNode copy reaches the document. A group member's place
 * is held twice in its `transform`: as `x`/`y` on the screen and as `xgroup`/`ygroup` from the
 * group's corner. fitGroup derives the frame and the offsets from the screen positions, while
 * placeMembers derives the positions from the offsets. placeMembers, scaleMembers and
 * dissolveGroup read the offsets without creating them, so ensureOffsets has to come first for
 * members that lack them.
 */
#include "operations/ControlTree.h"

#include "base/Numbers.h"
#include "model/DataHelper.h"

#include <algorithm>
#include <functional>

namespace ControlTree {

namespace {

const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
const QString kXGroup = QStringLiteral("xgroup");
const QString kYGroup = QStringLiteral("ygroup");

QList<XmlNode> members(XmlNode group)
{
    return controlChildren(DataHelper::memberList(group));
}

// Serves for upper limits as well: scaleMembers passes `maxwidth` and `maxheight` through it. The
// lookup gets the control's kind name and its transform.
double minimumOf(XmlNode element, const QString& attribute)
{
    const QString text
        = DataHelper::instance().getDefaultProperty(element.attribute(u"name"), attribute, transformOf(element));
    return Numbers::parse(text);
}

void stripMasterKeys(XmlNode element)
{
    element.removeAttribute(u"masterchildid");
    forEachNestedControl(element, [](XmlNode inner) {
        // Returning false keeps the walk going; true would end it after the first nested control.
        inner.removeAttribute(u"masterchildid");
        return false;
    });
}

/// Visits the controls of a list and, depth first, the controls nested in each; stops when `visit` says so.
bool walkList(XmlNode list, const std::function<bool(XmlNode)>& visit)
{
    for (XmlNode child : list.elements()) {
        // A pane is not visited itself. Its contents are walked as part of the surrounding list,
        // and a stop inside it is passed on.
        if (child.name() == u"container") {
            if (walkList(child, visit))
                return true;
            continue;
        }
        if (!isControl(child))
            continue;
        // The control is visited before its contents, and a stop at the control skips them.
        // walkList and forEachNestedControl call each other down the tree, so true unwinds every
        // level.
        if (visit(child) || forEachNestedControl(child, visit))
            return true;
    }
    return false;
}

} // namespace

bool isControl(XmlNode node)
{
    // Imported controls keep the element names that their converters give (`media`, `layout`, `group` ...); a
    // control is known by its kind's name, and a tab pane, which has a name too, is none.
    return node.isElement() && node.hasAttribute(u"name") && node.name() != u"container";
}

bool forEachNestedControl(XmlNode element, const std::function<bool(XmlNode)>& visit)
{
    for (XmlNode child : element.elements()) {
        const QString name = child.name();
        // Only these children hold controls; others, such as `transform`, are not searched.
        const bool list
            = name == u"controls" || name == u"groupcontrols" || name == u"masterControls" || name == u"components";
        if (list && walkList(child, visit))
            return true;
    }
    return false;
}

XmlNode findControl(XmlNode page, const QString& id)
{
    // An empty id would match a control whose own id is empty, so the search ends here.
    if (!page || id.isEmpty())
        return {};
    const XmlNode controls = page.firstElement(u"controls");
    if (!controls)
        return {};
    XmlNode found;
    walkList(controls, [&](XmlNode element) {
        if (element.attribute(u"id") != id)
            return false;
        found = element;
        return true;
    });
    return found;
}

XmlNode controlsOf(XmlNode page)
{
    return page.firstOrAppendElement(QStringLiteral("controls"));
}

QList<XmlNode> controlChildren(XmlNode list)
{
    QList<XmlNode> found;
    if (!list)
        return found;
    for (XmlNode child : list.elements()) {
        if (isControl(child))
            found.append(child);
    }
    return found;
}

int positionOf(XmlNode element)
{
    return controlChildren(element.parent()).indexOf(element);
}

void insertAt(XmlNode list, XmlNode element, int position)
{
    // Detaching first keeps the element out of the sibling count when it moves within its own
    // list. Moving A of A, B, C to position 1 sees B, C and inserts before C, which gives B, A, C.
    element.detach();
    const QList<XmlNode> siblings = controlChildren(list);
    if (position < 0 || position >= siblings.size())
        list.appendChild(element);
    else
        list.insertBefore(element, siblings[position]);
}

bool isGroupLike(XmlNode element)
{
    // The presence of a member list decides, so a group whose list is empty still counts.
    return bool(DataHelper::memberList(element));
}

XmlNode enclosingGroup(XmlNode element)
{
    const XmlNode list = element.parent();
    // A group directly inside a container gets null here, so fitGroup's climb ends at the
    // container and does not resize it.
    if (!list || (list.name() != u"groupcontrols" && list.name() != u"masterControls"))
        return {};
    return list.parent();
}

XmlNode enclosingContainer(XmlNode element)
{
    XmlNode list = element.parent();
    // In a tabbed container the parent is a pane and `components` stands one level higher; in a
    // plain one `components` is the parent itself.
    if (list && list.name() == u"container")
        list = list.parent();
    if (!list || list.name() != u"components")
        return {};
    return list.parent();
}

int paneIndexOf(XmlNode element)
{
    const XmlNode list = element.parent();
    if (!list || list.name() != u"container")
        return -1;
    return list.parent().elements(u"container").indexOf(list);
}

XmlNode containerList(XmlNode container, int pane)
{
    // Asking for the list can change the document, because a missing `components` is created.
    const XmlNode components = container.firstOrAppendElement(QStringLiteral("components"));
    const QList<XmlNode> panes = components.elements(u"container");
    if (panes.isEmpty())
        return components;
    // No pane named: the one the container shows.
    if (pane < 0)
        pane = selectedPane(container);
    // An index past the last pane gives a null node, whether it was passed in or came from
    // `selectedIndex`. A container without panes has returned above and ignores the index.
    return pane >= 0 && pane < panes.size() ? panes[pane] : XmlNode();
}

int selectedPane(const XmlNode& container)
{
    const QString selected = container.firstElement(u"advancedproperties").attribute(u"selectedIndex");
    return selected.isEmpty() ? 0 : int(Numbers::parseInt(selected));
}

XmlNode transformOf(XmlNode element)
{
    return element.firstElement(u"transform");
}

double number(XmlNode element, QStringView attribute)
{
    return Numbers::parse(element.attribute(attribute));
}

void setNumber(XmlNode element, const QString& attribute, double value)
{
    // A null element is skipped, so fitGroup can write offsets without checking each member for a
    // transform.
    if (element)
        element.setAttribute(attribute, Numbers::format(value));
}

QRectF rectOf(XmlNode element)
{
    XmlNode t = transformOf(element);
    return {number(t, kX), number(t, kY), number(t, kWidth), number(t, kHeight)};
}

// Moves this element alone. Its group offsets stay as they were, and the members of a moved group
// keep their places until placeMembers runs.
void setPosition(XmlNode element, double x, double y)
{
    XmlNode t = transformOf(element);
    if (!t)
        return;
    // The shifts have to be taken before `x` and `y` are overwritten. With `x` 10 and `actualX`
    // 14, moving to 25 gives a shift of 15 and an `actualX` of 29.
    const double dx = x - number(t, kX);
    const double dy = y - number(t, kY);
    setNumber(t, kX, x);
    setNumber(t, kY, y);
    if (t.hasAttribute(u"actualX"))
        setNumber(t, QStringLiteral("actualX"), number(t, u"actualX") + dx);
    if (t.hasAttribute(u"actualY"))
        setNumber(t, QStringLiteral("actualY"), number(t, u"actualY") + dy);
}

void ensureOffsets(XmlNode group)
{
    const QRectF frame = rectOf(group);
    for (XmlNode member : members(group)) {
        XmlNode t = transformOf(member);
        // Existing offsets are kept, and `xgroup` decides for both. A member at 130 in a group at
        // 100 gets an `xgroup` of 30.
        if (t && !t.hasAttribute(kXGroup)) {
            setNumber(t, kXGroup, number(t, kX) - frame.x());
            setNumber(t, kYGroup, number(t, kY) - frame.y());
        }
        if (isGroupLike(member))
            ensureOffsets(member);
    }
}

void placeMembers(XmlNode group)
{
    const QRectF frame = rectOf(group);
    for (XmlNode member : members(group)) {
        XmlNode t = transformOf(member);
        if (!t)
            continue;
        setNumber(t, kX, frame.x() + number(t, kXGroup));
        setNumber(t, kY, frame.y() + number(t, kYGroup));
        // The nested group's own position is already written, and the next level reads it as its
        // frame. With the outer group at 50 and offsets of 10 and then 5, the innermost control
        // lands at 65.
        if (isGroupLike(member))
            placeMembers(member);
    }
}

void fitGroup(XmlNode group)
{
    XmlNode frame = transformOf(group);
    const QList<XmlNode> list = members(group);
    if (!frame || list.isEmpty())
        return;
    QRectF bounds;
    // The null rectangle stands for no bounds yet, so the screen's origin is not drawn into the
    // union. Members at 10 with width 20 and at 50 with width 30 give a frame at 10 with width 70,
    // and offsets of 0 and 40.
    for (XmlNode member : list)
        bounds = bounds.isNull() ? rectOf(member) : bounds.united(rectOf(member));
    setNumber(frame, kX, bounds.x());
    setNumber(frame, kY, bounds.y());
    setNumber(frame, kWidth, bounds.width());
    setNumber(frame, kHeight, bounds.height());
    // All offsets are rewritten, since a shifted corner changes them even for members that did not
    // move.
    for (XmlNode member : list) {
        XmlNode t = transformOf(member);
        setNumber(t, kXGroup, number(t, kX) - bounds.x());
        setNumber(t, kYGroup, number(t, kY) - bounds.y());
    }
    fitLimits(group);
    // The outer group comes last because this group's new frame is one of the rectangles it
    // unites.
    if (const XmlNode outer = enclosingGroup(group))
        fitGroup(outer);
}

void fitLimits(XmlNode group)
{
    XmlNode frame = transformOf(group);
    const QList<XmlNode> list = members(group);
    if (!frame || list.isEmpty())
        return;
    double minWidth = 0;
    double minHeight = 0;
    for (XmlNode member : list) {
        minWidth = std::max(minWidth, minimumOf(member, QStringLiteral("minwidth")));
        minHeight = std::max(minHeight, minimumOf(member, QStringLiteral("minheight")));
    }
    setNumber(frame, QStringLiteral("minwidth"), minWidth);
    setNumber(frame, QStringLiteral("minheight"), minHeight);
    setNumber(frame, QStringLiteral("maxwidth"), -1);
    setNumber(frame, QStringLiteral("maxheight"), -1);
}

// Has to run while the group still holds its old size, because the percentage is worked out from
// it. The group's own size is left for the caller to write.
void scaleMembers(XmlNode group, const QString& side, double value)
{
    const bool horizontal = side == kWidth;
    const double old = number(transformOf(group), side);
    // A size of zero gives no ratio to scale by, so the members stay as they are.
    if (old == 0)
        return;
    // Going from 200 to 250 gives 25 percent: a member of 80 at offset 40 becomes 100 at offset
    // 50. A shrinking group gives a negative percentage.
    const qint64 percent = Numbers::round((value - old) / old * 100);
    const QString offsetName = horizontal ? kXGroup : kYGroup;
    const QString minName = horizontal ? QStringLiteral("minwidth") : QStringLiteral("minheight");
    const QString maxName = horizontal ? QStringLiteral("maxwidth") : QStringLiteral("maxheight");
    const double origin = number(transformOf(group), horizontal ? kX : kY);
    for (XmlNode member : members(group)) {
        XmlNode t = transformOf(member);
        if (!t)
            continue;
        const double minimum = minimumOf(member, minName);
        const double maximum = minimumOf(member, maxName);
        // A member whose limits differ can be resized and so stops sizing itself; one with equal
        // limits keeps its flag.
        if (t.hasAttribute(u"isAutoSize") && minimum != maximum)
            t.setAttribute(QStringLiteral("isAutoSize"), QStringLiteral("false"));
        const double size = number(t, side);
        double scaled = double(Numbers::round(size + size / 100 * double(percent)));
        // Equal, positive limits mean a fixed size: such a member is only moved.
        const bool pinned = minimum == maximum && minimum > 0;
        if (pinned)
            scaled = minimum;
        // The percentage, rounded up, can make a member that spans the group wider than the group.
        if (!pinned && scaled > value)
            scaled = value;
        // The minimum outranks the group's new size, so a member can stay larger than the group;
        // its offset is then held at 0.
        scaled = std::max(scaled, minimum);
        double offset = double(Numbers::round(number(t, offsetName) + number(t, offsetName) / 100 * double(percent)));
        offset = std::max(0.0, std::min(offset, value - scaled));
        // A member that reached the group's far edge still reaches it, whichever way its offset and size rounded.
        if (number(t, offsetName) + size == old) {
            // From 300 to 400 the percentage is 33, so a member of 200 at offset 100 becomes 266
            // at 133 and ends at 399. The size is raised to 267 to reach 400; a fixed size moves
            // its offset instead.
            if (pinned)
                offset = std::max(0.0, value - scaled);
            else
                scaled = std::max(minimum, value - offset);
        }
        setNumber(t, offsetName, offset);
        // Has to be written before the nested call, which takes its origin from this attribute.
        setNumber(t, horizontal ? kX : kY, origin + offset);
        // A nested group scales its own members to its new size, from where it now stands.
        if (isGroupLike(member))
            scaleMembers(member, side, scaled);
        // Has to come after the nested call, which reads the old size from this attribute.
        setNumber(t, side, scaled);
    }
}

QStringList dissolveGroup(XmlNode group)
{
    QStringList ids;
    const XmlNode list = DataHelper::memberList(group);
    XmlNode host = group.parent();
    if (!list || !host)
        return ids;
    // The group's surroundings, frame and position are read while it still stands in its parent.
    const XmlNode outer = enclosingGroup(group);
    const XmlNode container = outer ? XmlNode() : enclosingContainer(group);
    const bool keepMasterKeys = DataHelper::isParentMasterControl(group, false);
    const QRectF frame = rectOf(group);
    int at = positionOf(group);
    // Runs over a separate list of the members, since insertAt takes each one out of the group.
    for (XmlNode member : controlChildren(list)) {
        XmlNode t = transformOf(member);
        setPosition(member, frame.x() + number(t, kXGroup), frame.y() + number(t, kYGroup));
        t.removeAttribute(kXGroup);
        t.removeAttribute(kYGroup);
        // Set only when the group stood directly in a container: its members now do, and take over
        // its place there. Inside an outer group `container` is null.
        if (container) {
            member.setAttribute(QStringLiteral("isInnerComponent"), QStringLiteral("true"));
            member.setAttribute(QStringLiteral("parentID"), container.attribute(u"id"));
            if (group.hasAttribute(u"listChildIndex"))
                member.setAttribute(QStringLiteral("listChildIndex"), group.attribute(u"listChildIndex"));
        }
        if (!keepMasterKeys)
            stripMasterKeys(member);
        // The group is still among the siblings and moves back by one with each insertion. For A,
        // G, B with members 1 and 2, the steps are A, 1, G, B and then A, 1, 2, G, B.
        insertAt(host, member, at++);
        ids.append(member.attribute(u"id"));
    }
    host.removeChild(group);
    // Follows the removal, so the dissolved frame no longer counts. It also gives the members new
    // offsets, now from the outer group.
    if (outer)
        fitGroup(outer);
    return ids;
}

} // namespace ControlTree
