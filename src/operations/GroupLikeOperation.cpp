/*
 * Shared steps for wrapping controls into a group and dissolving one again, built so that each can
 * undo the other. Before anything moves, standingOf records every target's list, index and
 * container; once listFor has chosen where the group goes, placesIn keeps the records that an undo
 * needs. Those records travel through memberIndexesValue and memberIndexesField, and dissolve uses
 * them to put the members back. The order matters: places must be read before the first removal,
 * and listFor must run before placeIn, since it also writes container marks or offsets on the
 * element.
 */
#include "operations/GroupLikeOperation.h"

#include "base/Numbers.h"
#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "operations/CommentAnchors.h"
#include "operations/ControlTree.h"

#include <QJsonObject>

#include <algorithm>
#include <optional>

using namespace ControlTree;

namespace {

/// The attributes of a member's record, which must keep its id and kind; false when they are none such.
bool readAttributes(const QJsonValue& value, GroupLikeOperation::MemberIndex& place)
{
    // The attributes come as pairs of strings, such as [["id","7"],["name","Button"]]. An entry
    // that is no array becomes an empty one and fails the size test below. On failure, place may
    // already hold some attributes, so the caller has to drop it.
    if (!value.isArray())
        return false;
    for (const QJsonValue pair : value.toArray()) {
        const QJsonArray attribute = pair.toArray();
        if (attribute.size() != 2 || !attribute[0].isString() || !isXmlName(attribute[0].toString())
            || !attribute[1].isString())
            return false;
        place.attributes.append({attribute[0].toString(), attribute[1].toString()});
    }
    // The record must leave the member its own id and a kind.
    const auto valueOf = [&](QStringView name) {
        const auto found = std::find_if(place.attributes.cbegin(), place.attributes.cend(),
            [&](const XmlNode::Attribute& attribute) { return attribute.first == name; });
        return found == place.attributes.cend() ? std::optional<QString>() : std::optional<QString>(found->second);
    };
    // An absent id gives no value, which never equals place.id, so the record has to name the id
    // itself. For the member "7", a record with the id "8" or without a "name" is refused.
    // dissolve later replaces all attributes of the member with these, and would otherwise change
    // its identity.
    return valueOf(u"id") == place.id && valueOf(u"name").has_value();
}

} // namespace

GroupLikeOperation::GroupLikeOperation(int intPageNumber, QStringList arrControlsID, QString strNestedControlID)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , strNestedControlID(std::move(strNestedControlID))
{
}

QString GroupLikeOperation::scopeField(PayloadReader& reader)
{
    const QString key = QStringLiteral("strNestedControlID");
    return reader.has(key) ? reader.text(key) : QString();
}

QJsonValue GroupLikeOperation::scopeValue() const
{
    // An empty scope becomes a JSON null and not an empty string.
    return strNestedControlID.isEmpty() ? QJsonValue() : QJsonValue(strNestedControlID);
}

int GroupLikeOperation::groupIndexField(PayloadReader& reader)
{
    const QString key = QStringLiteral("intGroupIndex");
    return reader.has(key) ? reader.integer(key, -1) : -1;
}

QList<GroupLikeOperation::MemberIndex> GroupLikeOperation::memberIndexesField(PayloadReader& reader)
{
    const QString key = QStringLiteral("arrMemberIndexes");
    QList<MemberIndex> indexes;
    if (!reader.has(key))
        return indexes;
    for (const QJsonValue& value : reader.array(key)) {
        const QJsonObject record = value.toObject();
        const QString id = record.value(u"id").toString();
        if (id.isEmpty()) {
            // One bad record drops the whole list, so a dissolving never works from half of the
            // places.
            reader.fail(QStringLiteral("arrMemberIndexes holds a record without an id"));
            return {};
        }
        MemberIndex place{.id = id,
            .index = reader.integerValue(record.value(u"index"), key, 0),
            .parentControlID = record.value(u"parentControlID").toString(),
            .intPaneIndex = -1,
            .attributes = {}};
        // Without the field the pane stays -1, which memberIndexesValue in turn leaves out.
        if (record.contains(u"intPaneIndex"))
            place.intPaneIndex = reader.integerValue(record.value(u"intPaneIndex"), key);
        // Attributes are needed only for a member that came from a container; a plain record such
        // as {"id":"7","index":2} is complete without them.
        if (!place.parentControlID.isEmpty() && !readAttributes(record.value(u"attributes"), place)) {
            reader.fail(QStringLiteral("arrMemberIndexes holds attributes that are not those of its control"));
            return {};
        }
        indexes.append(place);
    }
    return indexes;
}

// The counterpart of memberIndexesField: container, pane and attributes are written together or
// not at all, since the reader refuses a container without valid attributes.
QJsonArray GroupLikeOperation::memberIndexesValue(const QList<MemberIndex>& indexes)
{
    QJsonArray array;
    for (const MemberIndex& place : indexes) {
        QJsonObject record{{QStringLiteral("id"), place.id}, {QStringLiteral("index"), place.index}};
        if (!place.parentControlID.isEmpty()) {
            QJsonArray attributes;
            for (const auto& [name, value] : place.attributes)
                attributes.append(QJsonArray{name, value});
            record.insert(QStringLiteral("parentControlID"), place.parentControlID);
            if (place.intPaneIndex >= 0)
                record.insert(QStringLiteral("intPaneIndex"), place.intPaneIndex);
            record.insert(QStringLiteral("attributes"), attributes);
        }
        array.append(record);
    }
    return array;
}

// Reads the elements as they are on the screen, so it has to run while each still has its old
// parent, position and container marks. A member outside any container keeps an empty
// parentControlID, which is what placesIn and dissolve test for.
QList<GroupLikeOperation::Standing> GroupLikeOperation::standingOf(const Targets& targets)
{
    QList<Standing> standing;
    for (const Target& target : targets.items) {
        Standing member{.list = target.element.parent(),
            .place = {.id = target.id,
                .index = positionOf(target.element),
                .parentControlID = {},
                .intPaneIndex = -1,
                .attributes = {}}};
        if (const XmlNode container = enclosingContainer(target.element)) {
            member.place.parentControlID = container.attribute(u"id");
            member.place.intPaneIndex = paneIndexOf(target.element);
            member.place.attributes = target.element.attributes();
        }
        standing.append(member);
    }
    return standing;
}

QList<GroupLikeOperation::MemberIndex> GroupLikeOperation::placesIn(
    const QList<Standing>& standing, const XmlNode& list)
{
    // A member of a container keeps its container and attributes even when its group stays there, since the
    // dissolving gives it the container marks of the group's place, after whatever attributes it kept.
    QList<MemberIndex> places;
    // A member that stood in some other list, and in no container, gets no place: its index would
    // mean nothing in the group's list. dissolve then leaves it where the group stood.
    for (const Standing& member : standing) {
        if (member.list == list || !member.place.parentControlID.isEmpty())
            places.append(member.place);
    }
    return places;
}

XmlNode GroupLikeOperation::parseGroupLike(const QString& text, QStringView membersNode)
{
    // The size is checked before parsing, so that an oversized text costs no parse. The members'
    // node must be there but may be empty, as an empty group is still a group.
    if (text.isEmpty() || text.size() > PayloadReader::kMaxXmlText)
        return {};
    const XmlParseResult parsed = parseXml(text, XmlParseOptions::document());
    if (!parsed.ok() || !isControl(parsed.root) || !parsed.root.firstElement(membersNode))
        return {};
    return parsed.root;
}

bool GroupLikeOperation::isInner(const XmlNode& element)
{
    // Both marks are needed: a parentID without isInnerComponent="true" does not make a nested
    // control.
    return element.attribute(u"isInnerComponent") == u"true" && !element.attribute(u"parentID").isEmpty();
}

void GroupLikeOperation::setFrame(XmlNode element, const QRectF& box)
{
    // A missing transform is created here. A null box, as when no member has a size, gives a frame
    // of zeros.
    XmlNode frame = element.firstOrAppendElement(QStringLiteral("transform"));
    setNumber(frame, QStringLiteral("width"), box.width());
    setNumber(frame, QStringLiteral("height"), box.height());
    setNumber(frame, QStringLiteral("x"), box.x());
    setNumber(frame, QStringLiteral("y"), box.y());
}

// Tries the places in turn, and a container that is no longer on the screen yields no list, so the
// search falls through to the scope and at last to the screen. It changes the element on the way,
// so a caller that stores the element as text must do so afterwards.
XmlNode GroupLikeOperation::listFor(const Targets& targets, XmlNode element, const QRectF& box, bool allInner,
    const QString& containerId, int pane, const XmlNode& scope)
{
    XmlNode list;
    // An element that already carries container marks, such as a group given back by redo, decides
    // for itself, and the pane argument is not used. A missing or unreadable listChildIndex counts
    // as -1.
    if (isInner(element)) {
        if (const XmlNode container = findControl(targets.page, element.attribute(u"parentID")))
            list = containerList(container, int(Numbers::parseInt(element.attribute(u"listChildIndex"), -1)));
    } else if (allInner && !containerId.isEmpty()) {
        element.setAttribute(QStringLiteral("isInnerComponent"), QStringLiteral("true"));
        element.setAttribute(QStringLiteral("parentID"), containerId);
        if (const XmlNode container = findControl(targets.page, containerId))
            list = containerList(container, pane);
        // The group names its pane, so that its redo and a peer's copy put it there whichever pane is shown.
        if (list && list.name() == u"container")
            element.setAttribute(
                QStringLiteral("listChildIndex"), QString::number(list.parent().elements(u"container").indexOf(list)));
    }
    if (!list && scope) {
        list = DataHelper::memberList(scope);
        // The element's offsets count from the scope's corner: a box at x 150 in a scope at x 100
        // gets xgroup 50.
        const QRectF outer = rectOf(scope);
        XmlNode frame = transformOf(element);
        setNumber(frame, QStringLiteral("xgroup"), box.x() - outer.x());
        setNumber(frame, QStringLiteral("ygroup"), box.y() - outer.y());
    }
    if (!list)
        list = controlsOf(targets.page);
    return list;
}

void GroupLikeOperation::placeIn(
    const Targets& targets, XmlNode list, const XmlNode& element, const XmlNode& scope, int index)
{
    insertAt(list, element, index);
    CommentAnchors::giveBack(targets.page, element);
    // The list may be a container's or the screen's even when a scope is open, so the scope is
    // fitted only if it took the element. This comes after the insertion, so that the new member
    // counts in its bounds.
    if (scope && list == DataHelper::memberList(scope))
        fitGroup(scope);
}

void GroupLikeOperation::dissolve(
    const Targets& targets, const XmlNode& element, const QList<MemberIndex>& places, Finish& finish)
{
    // The id and the parent list are read first, because the element leaves the tree when it is
    // dissolved.
    const QString id = element.attribute(u"id");
    const XmlNode list = element.parent();
    CommentAnchors::takeOffAlone(targets.page, element);
    finish.changes.added = dissolveGroup(element);
    // Each member goes back where it stood: in rising order, everything before its place is then as it was.
    QList<MemberIndex> rising = places;
    // Take [A,B,C,D] with A and C grouped on top, which dissolves to [B,D,A,C]. Putting A at 0
    // gives [A,B,D,C], then C at 2 gives [A,B,C,D]; starting with C would end in [A,B,D,C].
    // Indexes from different containers can be equal, and the stable sort keeps those in their
    // given order.
    std::stable_sort(rising.begin(), rising.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    for (const MemberIndex& place : rising) {
        // A place may name a control that this dissolving did not release; it is passed over.
        if (!finish.changes.added.contains(place.id))
            continue;
        // The siblings are read anew on every pass, because the pass before may have reordered the
        // list or moved a member out of it.
        const QList<XmlNode> siblings = controlChildren(list);
        const auto member = std::find_if(siblings.begin(), siblings.end(),
            [&](const XmlNode& sibling) { return sibling.attribute(u"id") == place.id; });
        if (member == siblings.end())
            continue;
        if (place.parentControlID.isEmpty()) {
            insertAt(list, *member, place.index);
            continue;
        }
        // A member taken from another container goes back into it, as it was there; one whose container is
        // gone, or lies inside the member itself, stays where its group stood.
        const XmlNode container = findControl(targets.page, place.parentControlID);
        const XmlNode home = container && container.firstElement(u"components")
            ? containerList(container, place.intPaneIndex)
            : XmlNode();
        if (!home || member->isAncestorOf(home))
            continue;
        XmlNode moved = *member;
        // The kept attributes replace the present ones as a whole, so marks taken over from the
        // group's place do not linger.
        moved.setAttributes(place.attributes);
        insertAt(home, moved, place.index);
    }
    finish.changes.removed.append(id);
    finish.selection = QStringList{};
}
