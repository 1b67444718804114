#include "operations/GroupLikeOperation.h"

#include "base/Numbers.h"
#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "operations/CommentAnchors.h"
#include "operations/ControlTree.h"

#include <QJsonObject>

#include <algorithm>

using namespace ControlTree;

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
            reader.fail(QStringLiteral("arrMemberIndexes holds a record without an id"));
            return {};
        }
        indexes.append({.id = id, .index = reader.integerValue(record.value(u"index"), key, 0)});
    }
    return indexes;
}

QJsonArray GroupLikeOperation::memberIndexesValue(const QList<MemberIndex>& indexes)
{
    QJsonArray array;
    for (const MemberIndex& place : indexes)
        array.append(QJsonObject{{QStringLiteral("id"), place.id}, {QStringLiteral("index"), place.index}});
    return array;
}

QList<GroupLikeOperation::Standing> GroupLikeOperation::standingOf(const Targets& targets)
{
    QList<Standing> standing;
    for (const Target& target : targets.items)
        standing.append(
            {.list = target.element.parent(), .place = {.id = target.id, .index = positionOf(target.element)}});
    return standing;
}

QList<GroupLikeOperation::MemberIndex> GroupLikeOperation::placesIn(
    const QList<Standing>& standing, const XmlNode& list)
{
    QList<MemberIndex> places;
    for (const Standing& member : standing) {
        if (member.list == list)
            places.append(member.place);
    }
    return places;
}

XmlNode GroupLikeOperation::parseGroupLike(const QString& text, QStringView membersNode)
{
    if (text.isEmpty() || text.size() > PayloadReader::kMaxXmlText)
        return {};
    const XmlParseResult parsed = parseXml(text, XmlParseOptions::document());
    if (!parsed.ok() || !isControl(parsed.root) || !parsed.root.firstElement(membersNode))
        return {};
    return parsed.root;
}

bool GroupLikeOperation::isInner(const XmlNode& element)
{
    return element.attribute(u"isInnerComponent") == u"true" && !element.attribute(u"parentID").isEmpty();
}

void GroupLikeOperation::setFrame(XmlNode element, const QRectF& box)
{
    XmlNode frame = element.firstOrAppendElement(QStringLiteral("transform"));
    setNumber(frame, QStringLiteral("width"), box.width());
    setNumber(frame, QStringLiteral("height"), box.height());
    setNumber(frame, QStringLiteral("x"), box.x());
    setNumber(frame, QStringLiteral("y"), box.y());
}

XmlNode GroupLikeOperation::listFor(const Targets& targets, XmlNode element, const QRectF& box, bool allInner,
    const QString& containerId, const XmlNode& scope)
{
    XmlNode list;
    if (isInner(element)) {
        if (const XmlNode container = findControl(targets.page, element.attribute(u"parentID")))
            list = containerList(container, int(Numbers::parseInt(element.attribute(u"listChildIndex"), -1)));
    } else if (allInner && !containerId.isEmpty()) {
        element.setAttribute(QStringLiteral("isInnerComponent"), QStringLiteral("true"));
        element.setAttribute(QStringLiteral("parentID"), containerId);
        if (const XmlNode container = findControl(targets.page, containerId))
            list = containerList(container, -1);
    }
    if (!list && scope) {
        list = DataHelper::memberList(scope);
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
    if (scope && list == DataHelper::memberList(scope))
        fitGroup(scope);
}

void GroupLikeOperation::dissolve(
    const Targets& targets, const XmlNode& element, const QList<MemberIndex>& places, Finish& finish)
{
    const QString id = element.attribute(u"id");
    const XmlNode list = element.parent();
    CommentAnchors::takeOffAlone(targets.page, element);
    finish.changes.added = dissolveGroup(element);
    // Each member goes back where it stood: in rising order, everything before its place is then as it was.
    QList<MemberIndex> rising = places;
    std::stable_sort(rising.begin(), rising.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    for (const MemberIndex& place : rising) {
        if (!finish.changes.added.contains(place.id))
            continue;
        const QList<XmlNode> siblings = controlChildren(list);
        const auto member = std::find_if(siblings.begin(), siblings.end(),
            [&](const XmlNode& sibling) { return sibling.attribute(u"id") == place.id; });
        if (member != siblings.end())
            insertAt(list, *member, place.index);
    }
    finish.changes.removed.append(id);
    finish.selection = QStringList{};
}
