/*
 * Groups controls and dissolves groups, each operation undoing itself by running the opposite one.
 * Grouping parses the group's XML, removes the originals of its members from the screen, works out
 * frame and offsets, and inserts the group in the list that listFor picks. Ungrouping stores the
 * group's XML and index before it dissolves it. What one run stores is what its undo passes on, so
 * undo depends on an apply that succeeded. An empty group has no members to regroup and comes back
 * through an AddControlOperation instead.
 */
#include "operations/GroupOperations.h"

#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "operations/AddDeleteControlOperations.h"
#include "operations/CollabConstants.h"
#include "operations/ControlTree.h"

using namespace ControlTree;

namespace {

XmlNode parseGroup(const QString& text)
{
    return GroupLikeOperation::parseGroupLike(text, u"groupcontrols");
}

/// Members take offsets from their group, and so do the members of nested groups from theirs.
void writeOffsets(const XmlNode& group)
{
    const XmlNode list = DataHelper::memberList(group);
    if (!list)
        return;
    const QRectF frame = rectOf(group);
    for (XmlNode member : controlChildren(list)) {
        XmlNode t = transformOf(member);
        // A member at x 130 in a group at x 100 gets xgroup 30. The member's own x and y stay as
        // they are, which lets a nested group serve as the frame for its own members in the call
        // below.
        setNumber(t, QStringLiteral("xgroup"), number(t, u"x") - frame.x());
        setNumber(t, QStringLiteral("ygroup"), number(t, u"y") - frame.y());
        if (isGroupLike(member))
            writeOffsets(member);
    }
}

} // namespace

// The base gets no ids, since targetIds reads them from the members inside the XML.
GroupControlsOperation::GroupControlsOperation(
    int intPageNumber, QString strCreateGroupXml, QString strNestedControlID, int intGroupIndex)
    : GroupLikeOperation(intPageNumber, {}, std::move(strNestedControlID))
    , strCreateGroupXml(std::move(strCreateGroupXml))
    , intGroupIndex(intGroupIndex)
{
}

std::shared_ptr<DocumentOperation> GroupControlsOperation::fromPayload(PayloadReader& reader)
{
    const int page = reader.integer(QStringLiteral("intPageNumber"), 0);
    const QString group = reader.text(QStringLiteral("strCreateGroupXml"));
    const QString scope = scopeField(reader);
    const int index = groupIndexField(reader);
    if (!parseGroup(group))
        reader.fail(QStringLiteral("strCreateGroupXml is not a group"));
    return std::make_shared<GroupControlsOperation>(page, group, scope, index);
}

QString GroupControlsOperation::name() const
{
    return CollabConstants::OPERATION_GROUP_CONTROLS;
}

void GroupControlsOperation::writeFields(OperationPayload& payload) const
{
    // Carries the group as apply made it, with its final id, frame and marks, so that a receiver
    // does not make up an id of its own. The text is empty until apply has succeeded.
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("strCreateGroupXml"), strAddedGroupXml}, {QStringLiteral("strNestedControlID"), scopeValue()}};
    if (intGroupIndex >= 0)
        payload.fields.insert(QStringLiteral("intGroupIndex"), intGroupIndex);
}

QStringList GroupControlsOperation::targetIds() const
{
    QStringList ids;
    if (const XmlNode group = parseGroup(strCreateGroupXml))
        for (const XmlNode& member : controlChildren(group.firstElement(u"groupcontrols")))
            ids.append(member.attribute(u"id"));
    return ids;
}

// Members are taken from the XML, while their originals on the screen serve for places and panes
// and are then removed. Results of an earlier run are cleared first, so a failed run leaves no
// stale group behind.
bool GroupControlsOperation::apply(const Targets& targets, Finish& finish)
{
    strAddedGroupXml.clear();
    strAddedGroupID.clear();
    arrAddedMemberIndexes.clear();
    XmlNode group = parseGroup(strCreateGroupXml);
    if (!group)
        return false;
    // A scope that is not on the screen would leave the members without a group: the screen takes it.
    const XmlNode scope = strNestedControlID.isEmpty() ? XmlNode() : findControl(targets.page, strNestedControlID);
    // A group made now takes the limits of its members; one given back by an undo keeps those it had.
    const bool made = group.attribute(u"id").isEmpty();
    if (made)
        group.setAttribute(QStringLiteral("id"), DataHelper::newId());

    const QList<XmlNode> members = controlChildren(group.firstElement(u"groupcontrols"));
    // Has to come before the loop below, which takes the originals out of their lists.
    const QList<Standing> standing = standingOf(targets);
    int inner = 0;
    QString containerId;
    int pane = -1;
    QRectF box;
    for (XmlNode member : members) {
        const QString id = member.attribute(u"id");
        if (isInner(member)) {
            ++inner;
            containerId = member.attribute(u"parentID");
            // The pane is looked up from the original on the screen, as the copy in the XML has no
            // pane around it; the original is removed later in this same pass.
            pane = paneIndexOf(findControl(targets.page, id));
            // Inside the group the member is no longer a direct control of the container. The
            // marks go from the copy alone; standingOf has already kept those of the original.
            member.removeAttribute(u"isInnerComponent");
            member.removeAttribute(u"parentID");
        }
        const QRectF rect = rectOf(member);
        // Members without a size do not stretch the box. A 20 by 20 member at (10,10) and one of
        // 10 by 30 at (50,20) give a box at (10,10) that is 50 wide and 40 high.
        if (rect.width() > 0 && rect.height() > 0)
            box = box.isNull() ? rect : box.united(rect);
        // A member may exist in the XML alone; then there is nothing to remove or report.
        if (XmlNode existing = findControl(targets.page, id)) {
            existing.parent().removeChild(existing);
            finish.changes.removed.append(id);
        }
    }
    setFrame(group, box);
    // Offsets count from the group's frame, so setFrame has to come first.
    writeOffsets(group);
    if (made)
        fitLimits(group);

    // A single member from outside a container is enough to keep the group out of it.
    const bool allInner = !members.isEmpty() && inner == members.size();
    const XmlNode list = listFor(targets, group, box, allInner, containerId, pane, scope);
    // Written after listFor, so that the container marks or scope offsets it set are in the text
    // that redo and the payload use.
    strAddedGroupXml = writeXmlString(group);
    strAddedGroupID = group.attribute(u"id");
    arrAddedMemberIndexes = placesIn(standing, list);
    placeIn(targets, list, group, scope, intGroupIndex);
    finish.changes.added.append(strAddedGroupID);
    finish.selection = QStringList{strAddedGroupID};
    return true;
}

// Passes on the places kept by the last run, so that the members return to their old indexes and
// containers.
void GroupControlsOperation::undo()
{
    isUndoable = false;
    runPublished<UnGroupControlsOperation>(intPageNumber, strAddedGroupID, strNestedControlID, arrAddedMemberIndexes);
}

void GroupControlsOperation::redo()
{
    isUndoable = false;
    // The stored text has an id, so the group comes back under the same one, and apply keeps its
    // limits instead of fitting them again.
    strCreateGroupXml = strAddedGroupXml;
    doOperation();
}

UnGroupControlsOperation::UnGroupControlsOperation(
    int intPageNumber, QString strGroupControlID, QString strNestedControlID, QList<MemberIndex> arrMemberIndexes)
    : GroupLikeOperation(intPageNumber, {strGroupControlID}, std::move(strNestedControlID))
    , strGroupControlID(std::move(strGroupControlID))
    , arrMemberIndexes(std::move(arrMemberIndexes))
{
}

std::shared_ptr<DocumentOperation> UnGroupControlsOperation::fromPayload(PayloadReader& reader)
{
    const int page = reader.integer(QStringLiteral("intPageNumber"), 0);
    const QString id = reader.text(QStringLiteral("strGroupControlID"));
    const QString scope = scopeField(reader);
    return std::make_shared<UnGroupControlsOperation>(page, id, scope, memberIndexesField(reader));
}

QString UnGroupControlsOperation::name() const
{
    return CollabConstants::OPERATION_UNGROUP_CONTROLS;
}

void UnGroupControlsOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("strGroupControlID"), strGroupControlID}, {QStringLiteral("strNestedControlID"), scopeValue()}};
    // Without places the field is left out, and the members stay where dissolving puts them.
    if (!arrMemberIndexes.isEmpty())
        payload.fields.insert(QStringLiteral("arrMemberIndexes"), memberIndexesValue(arrMemberIndexes));
}

// Expects at least one target and uses the first. A control that is no group, or has no member
// list, is refused before anything changes.
bool UnGroupControlsOperation::apply(const Targets& targets, Finish& finish)
{
    strExistingGroupXml.clear();
    const XmlNode group = targets.items.first().element;
    if (!isGroupLike(group) || !DataHelper::memberList(group))
        return false;
    // Text, index and the surroundings of an empty group are all read from the tree, so they must
    // be taken before dissolve removes the group.
    strExistingGroupXml = writeXmlString(group);
    intExistingIndex = positionOf(group);
    emptyPlace.reset();
    // GroupControlsOperation finds its targets through the members, which an empty group cannot
    // offer. The place is therefore kept as an enclosing group if there is one, else as a
    // container with its pane; neither means the screen.
    if (controlChildren(DataHelper::memberList(group)).isEmpty()) {
        EmptyPlace place{.scope = {}, .container = std::nullopt};
        if (const XmlNode outer = enclosingGroup(group))
            place.scope = outer.attribute(u"id");
        else if (const XmlNode container = enclosingContainer(group))
            place.container = ContainerInsertData{
                .containerID = container.attribute(u"id"), .index = paneIndexOf(group), .isOperation = true};
        emptyPlace = place;
    }
    dissolve(targets, group, arrMemberIndexes, finish);
    return true;
}

void UnGroupControlsOperation::undo()
{
    isUndoable = false;
    if (emptyPlace) {
        XmlNode group = parseGroup(strExistingGroupXml);
        if (!group)
            return;
        // The adding operation has no index argument here, so the old position travels on the
        // element itself.
        group.setAttribute(QStringLiteral("delIndex"), QString::number(intExistingIndex));
        runPublished<AddControlOperation>(
            intPageNumber, QList<XmlNode>{group}, emptyPlace->container, emptyPlace->scope);
        return;
    }
    // The stored XML still has the group's id, so the regrouping counts as one given back and
    // keeps its limits; the index returns it to its old height in the stack.
    runPublished<GroupControlsOperation>(intPageNumber, strExistingGroupXml, strNestedControlID, intExistingIndex);
}

void UnGroupControlsOperation::redo()
{
    isUndoable = false;
    doOperation();
}
