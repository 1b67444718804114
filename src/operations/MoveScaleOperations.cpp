/*
 * Moves and resizes controls in the element tree, and hands a control over to another container,
 * group or the screen. Each run writes the new geometry, refits the enclosing group and lists the
 * touched ids in Finish. It also saves the former state, which reverse() turns into the next
 * input, so a reversed operation goes through the same apply(). Coordinates are paired with
 * controls by their index in the id list. A resize also keeps the transform attributes of the
 * whole surrounding group, because fitting and limits change more than the target's own rectangle.
 */
#include "operations/MoveScaleOperations.h"

#include "base/Numbers.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/CollabConstants.h"
#include "operations/ControlTree.h"
#include "operations/MasterOperations.h"

#include <QSet>

#include <cmath>

using namespace ControlTree;

namespace {

// Keeps the order of the points, since a point's index ties it to its control.
QJsonArray pointsJson(const QList<QPointF>& points)
{
    QJsonArray array;
    for (const QPointF& point : points)
        array.append(QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}});
    return array;
}

// `what` is the field's name and goes into the messages about bad entries.
QList<QPointF> readPoints(PayloadReader& reader, const QJsonArray& array, const QString& what)
{
    QList<QPointF> points;
    for (const QJsonValue entry : array) {
        const QJsonObject point = entry.toObject();
        if (!entry.isObject())
            reader.fail(what + QStringLiteral(" holds something other than points"));
        points.append(
            QPointF(reader.numberValue(point.value(u"x"), what), reader.numberValue(point.value(u"y"), what)));
    }
    return points;
}

/// Takes off what placed the element in its former parent.
void stripPlace(XmlNode element)
{
    for (const QString& name : {QStringLiteral("delIndex"), QStringLiteral("listChildIndex")})
        element.removeAttribute(name);
    XmlNode t = transformOf(element);
    for (const QString& name :
        {QStringLiteral("xgroup"), QStringLiteral("ygroup"), QStringLiteral("actualX"), QStringLiteral("actualY")})
        t.removeAttribute(name);
}

} // namespace

// Records the transforms of whole groups, not just of the targets. For a control in group B inside
// group A the climb ends at A, and A, B and all controls nested in them are kept.
QList<KeptTransform> KeptTransform::around(const QList<XmlNode>& targets)
{
    QList<KeptTransform> kept;
    QSet<QString> seen;
    const auto keep = [&](XmlNode element) {
        const QString id = element.attribute(u"id");
        const XmlNode t = transformOf(element);
        // An element without an id could not be found again by putBack(). Two targets in the same
        // group lead to the same outermost group, so ids already seen are skipped.
        if (!id.isEmpty() && t && !seen.contains(id)) {
            seen.insert(id);
            kept.append({id, t.attributes()});
        }
        return false;
    };
    for (XmlNode scope : targets) {
        while (const XmlNode outer = enclosingGroup(scope))
            scope = outer;
        keep(scope);
        forEachNestedControl(scope, keep);
    }
    return kept;
}

// Attributes are written as pairs such as ["width","120"] in an array, which keeps their order; a
// JSON object would not.
QJsonArray KeptTransform::toJson(const QList<KeptTransform>& transforms)
{
    QJsonArray array;
    for (const KeptTransform& kept : transforms) {
        QJsonArray attributes;
        for (const auto& [name, value] : kept.attributes)
            attributes.append(QJsonArray{name, value});
        array.append(QJsonObject{{QStringLiteral("id"), kept.id}, {QStringLiteral("transform"), attributes}});
    }
    return array;
}

// A missing key gives an empty list, which ScaleOperation::apply() takes as a plain resize.
QList<KeptTransform> KeptTransform::read(PayloadReader& reader, const QString& key)
{
    QList<KeptTransform> transforms;
    if (!reader.has(key))
        return transforms;
    for (const QJsonValue entry : reader.array(key)) {
        const QJsonObject object = entry.toObject();
        KeptTransform kept{object.value(u"id").toString(), {}};
        if (!entry.isObject() || kept.id.isEmpty() || !object.value(u"transform").isArray())
            reader.fail(key + QStringLiteral(" holds something other than transforms of controls"));
        for (const QJsonValue pair : object.value(u"transform").toArray()) {
            const QJsonArray attribute = pair.toArray();
            // The name is checked because putBack() later sets it as an attribute on the element,
            // and the value has to be text already.
            if (attribute.size() != 2 || !attribute[0].isString() || !isXmlName(attribute[0].toString())
                || !attribute[1].isString())
                reader.fail(key + QStringLiteral(" holds an attribute that is not a name and a value"));
            const QString name = attribute[0].toString();
            const QString value = attribute[1].toString();
            // Places, sizes and limits are numbers; a size is never negative.
            static const QSet<QString> numbers{u"x"_qs, u"y"_qs, u"width"_qs, u"height"_qs, u"xgroup"_qs, u"ygroup"_qs,
                u"actualX"_qs, u"actualY"_qs, u"minwidth"_qs, u"maxwidth"_qs, u"minheight"_qs, u"maxheight"_qs};
            bool isNumber = true;
            const double number = value.toDouble(&isNumber);
            if (numbers.contains(name)
                && (!isNumber || !std::isfinite(number) || ((name == u"width" || name == u"height") && number < 0)))
                reader.fail(key + QStringLiteral(" holds a place or size that is no number: ") + name);
            kept.attributes.append({name, value});
        }
        transforms.append(kept);
    }
    return transforms;
}

// Controls that are no longer on the page are skipped and left out of the result, so the caller
// reports only ids that exist.
QStringList KeptTransform::putBack(XmlNode page, const QList<KeptTransform>& transforms)
{
    QStringList found;
    for (const KeptTransform& kept : transforms) {
        if (XmlNode t = transformOf(findControl(page, kept.id))) {
            t.setAttributes(kept.attributes);
            found.append(kept.id);
        }
    }
    return found;
}

QJsonObject ReparentRecord::toJson() const
{
    QJsonObject record{{QStringLiteral("arrTargetsID"), Payload::texts(arrTargetsID)},
        {QStringLiteral("arrTargetBoundsAfterMove"), pointsJson(arrTargetBoundsAfterMove)},
        {QStringLiteral("parentControlID"), parentControlID},
        {QStringLiteral("strNestedControlID"), strNestedControlID}};
    // A negative index means that none was given. The key is then left out, and read() leaves the
    // record's default in place.
    if (intChildIndex >= 0)
        record.insert(QStringLiteral("intChildIndex"), intChildIndex);
    if (intPaneIndex >= 0)
        record.insert(QStringLiteral("intPaneIndex"), intPaneIndex);
    return record;
}

// No value means a move within the present parent; a record means a change of parent.
std::optional<ReparentRecord> ReparentRecord::read(PayloadReader& reader, const QString& key)
{
    if (!reader.has(key))
        return std::nullopt;
    const QJsonObject object = reader.record(key);
    ReparentRecord record;
    for (const QJsonValue id : object.value(u"arrTargetsID").toArray())
        record.arrTargetsID.append(id.toString());
    record.arrTargetBoundsAfterMove = readPoints(reader, object.value(u"arrTargetBoundsAfterMove").toArray(), key);
    record.parentControlID = object.value(u"parentControlID").toString();
    record.strNestedControlID = object.value(u"strNestedControlID").toString();
    if (object.contains(u"intChildIndex"))
        record.intChildIndex = reader.integerValue(object.value(u"intChildIndex"), key);
    if (object.contains(u"intPaneIndex"))
        record.intPaneIndex = reader.integerValue(object.value(u"intPaneIndex"), key);
    // reparent() uses just the first target and the first position, so a record with more or fewer
    // is refused here.
    if (record.arrTargetsID.size() != 1 || record.arrTargetBoundsAfterMove.size() != 1)
        reader.fail(key + QStringLiteral(" does not name one control and one position"));
    return record;
}

MoveOperation::MoveOperation(QStringList arrControlsID, QList<QPointF> arrCurrMoveCoords, int intPageNumber,
    bool boolUpdateTransformTool, std::optional<ReparentRecord> objInsertData)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , arrCurrMoveCoords(std::move(arrCurrMoveCoords))
    , boolUpdateTransformTool(boolUpdateTransformTool)
    , objInsertData(std::move(objInsertData))
{
}

std::shared_ptr<DocumentOperation> MoveOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QList<QPointF> coords
        = readPoints(reader, reader.array(QStringLiteral("arrCurrMoveCoords")), QStringLiteral("arrCurrMoveCoords"));
    // A payload without this flag counts as one that updates the selection.
    const bool select = reader.flag(QStringLiteral("boolUpdateTransformTool"), true);
    std::optional<ReparentRecord> insert = ReparentRecord::read(reader, QStringLiteral("objInsertData"));
    // Coordinate i belongs to control i; a peer's list of another length would move only some of them.
    if (!insert && coords.size() != ids.size())
        reader.fail(QStringLiteral("arrCurrMoveCoords does not match arrControlsID"));
    return std::make_shared<MoveOperation>(ids, coords, page, select, insert);
}

QString MoveOperation::name() const
{
    return CollabConstants::OPERATION_MOVE;
}

// For a change of parent the record names the control, so arrControlsID is not consulted.
QStringList MoveOperation::targetIds() const
{
    return objInsertData ? objInsertData->arrTargetsID : arrControlsID;
}

void MoveOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)},
        {QStringLiteral("arrCurrMoveCoords"), pointsJson(arrCurrMoveCoords)},
        {QStringLiteral("boolUpdateTransformTool"), boolUpdateTransformTool},
        {QStringLiteral("objInsertData"), objInsertData ? QJsonValue(objInsertData->toJson()) : QJsonValue()}};
}

// After a move in place the saved record is empty, so the reversal is a move in place too. After a
// change of parent it names the former parent and index.
void MoveOperation::reverse()
{
    arrCurrMoveCoords = arrPrevMoveCoords;
    objInsertData = objExistingInsertData;
}

bool MoveOperation::apply(const Targets& targets, Finish& finish)
{
    // Starts as a copy so that both lists keep the same indexes. If only the second of two
    // controls is found, entry 0 stays as requested and entry 1 gets the former place.
    arrPrevMoveCoords = arrCurrMoveCoords;
    // A record from an earlier run must not make the reversal of this run a change of parent.
    objExistingInsertData.reset();
    if (objInsertData)
        return reparent(targets, finish);
    moveInPlace(targets, finish);
    return true;
}

// Moves each target to its absolute position on the screen. Group members are given the same kind
// of coordinates here, unlike in a resize, where they are offsets.
void MoveOperation::moveInPlace(const Targets& targets, Finish& finish)
{
    for (const Target& target : targets.items) {
        // The position is the target's index in the requested id list, not its index among the
        // targets found.
        if (target.position >= arrCurrMoveCoords.size())
            continue;
        const QPointF to = arrCurrMoveCoords[target.position];
        const QRectF from = rectOf(target.element);
        arrPrevMoveCoords[target.position] = from.topLeft();
        // Offsets have to be there before the group moves, because placeMembers() puts the members
        // back by them. A member at x 130 in a group at x 100 has offset 30 and lands at 230 when
        // the group goes to 200.
        if (isGroupLike(target.element))
            ensureOffsets(target.element);
        setPosition(target.element, to.x(), to.y());
        if (isGroupLike(target.element))
            placeMembers(target.element);
        // A member that moved may stick out of its group or leave a gap, so the group's frame is
        // fitted again and its view reported.
        if (const XmlNode group = enclosingGroup(target.element)) {
            fitGroup(group);
            finish.changes.changed.append(group.attribute(u"id"));
        }
        finish.changes.changed.append(target.id);
    }
    if (!boolUpdateTransformTool)
        finish.selection.reset();
}

// Finds the new list, refuses impossible targets, records the old parent and only then changes the
// element. That order lets a refusal leave the tree untouched and gives undo a true picture of the
// former place.
bool MoveOperation::reparent(const Targets& targets, Finish& finish)
{
    XmlNode element = targets.items.first().element;
    const QPointF to = objInsertData->arrTargetBoundsAfterMove.value(0);

    XmlNode list;
    XmlNode newGroup;
    // parentControlID wins over strNestedControlID; with neither set the control goes to the
    // screen itself.
    if (!objInsertData->parentControlID.isEmpty()) {
        const XmlNode container = findControl(targets.page, objInsertData->parentControlID);
        // An index in the record is used as it stands. Only when none is given does the pane that
        // is selected in the container decide.
        const int pane
            = objInsertData->intPaneIndex >= 0 || !container ? objInsertData->intPaneIndex : selectedPane(container);
        list = container ? containerList(container, pane) : XmlNode();
        // The pane chosen is stored in the record, so that a run from this record hits the same
        // pane even if another one is selected by then.
        if (list && list.name() == u"container")
            objInsertData->intPaneIndex = pane;
    } else if (!objInsertData->strNestedControlID.isEmpty()) {
        newGroup = findControl(targets.page, objInsertData->strNestedControlID);
        list = DataHelper::memberList(newGroup);
    } else {
        list = controlsOf(targets.page);
    }
    // Refuses a parent that was not found, and a control that would be put into itself or one of
    // its own descendants, which would make the tree circular.
    if (!list || element.isAncestorOf(list) || element == list)
        return false;

    // Place, index and pane are read while the control still stands in its old parent; after
    // insertAt() they would describe the new one.
    ReparentRecord previous{.arrTargetsID = objInsertData->arrTargetsID,
        .arrTargetBoundsAfterMove = {rectOf(element).topLeft()},
        .parentControlID = {},
        .strNestedControlID = {},
        .intChildIndex = positionOf(element),
        .intPaneIndex = paneIndexOf(element)};
    const XmlNode oldGroup = enclosingGroup(element);
    // A container takes precedence over a group. If both ids stay empty, the control stood
    // directly on the screen, and the reversal puts it there.
    if (WFControlModel::isParentContainer(element))
        previous.parentControlID = element.attribute(u"parentID");
    else if (oldGroup)
        previous.strNestedControlID = oldGroup.attribute(u"id");

    // The two attributes go together: both are set for a container and both removed otherwise, so
    // nothing points to a container the control has left.
    if (!objInsertData->parentControlID.isEmpty()) {
        element.setAttribute(QStringLiteral("parentID"), objInsertData->parentControlID);
        element.setAttribute(QStringLiteral("isInnerComponent"), QStringLiteral("true"));
    } else {
        element.removeAttribute(u"parentID");
        element.removeAttribute(u"isInnerComponent");
    }
    // Comes before the control's own place is stripped and reset, since the members' offsets are
    // measured from the old position.
    if (isGroupLike(element))
        ensureOffsets(element);
    stripPlace(element);
    setPosition(element, to.x(), to.y());
    if (isGroupLike(element))
        placeMembers(element);

    // The groups are fitted only after this step, because until then the old group still holds the
    // control and the new one does not.
    insertAt(list, element, objInsertData->intChildIndex);
    if (oldGroup) {
        fitGroup(oldGroup);
        finish.changes.changed.append(oldGroup.attribute(u"id"));
    }
    if (newGroup) {
        fitGroup(newGroup);
        finish.changes.changed.append(newGroup.attribute(u"id"));
    }
    // Stored only once the move has succeeded; a refused run leaves it empty.
    objExistingInsertData = previous;
    // The view moves to another parent with its id unchanged, so the id is reported both as
    // removed and as added.
    finish.changes.removed.append(targets.items.first().id);
    finish.changes.added.append(targets.items.first().id);
    return true;
}

ScaleOperation::ScaleOperation(
    QStringList arrControlsID, QList<QRectF> arrCurrScaleCoords, int intPageNumber, bool boolUpdateTransformTool)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , arrCurrScaleCoords(std::move(arrCurrScaleCoords))
    , boolUpdateTransformTool(boolUpdateTransformTool)
{
}

// Rectangles are matched to controls by index, so a list of another length is refused, as is a
// negative size.
std::shared_ptr<DocumentOperation> ScaleOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    QList<QRectF> rects;
    for (const QJsonValue entry : reader.array(QStringLiteral("arrCurrScaleCoords"))) {
        const QJsonObject r = entry.toObject();
        const QString what = QStringLiteral("arrCurrScaleCoords");
        const QRectF rect(reader.numberValue(r.value(u"x"), what), reader.numberValue(r.value(u"y"), what),
            reader.numberValue(r.value(u"width"), what), reader.numberValue(r.value(u"height"), what));
        if (rect.width() < 0 || rect.height() < 0)
            reader.fail(what + QStringLiteral(" holds a negative size"));
        rects.append(rect);
    }
    if (rects.size() != ids.size())
        reader.fail(QStringLiteral("arrCurrScaleCoords does not match arrControlsID"));
    const bool select = reader.flag(QStringLiteral("boolUpdateTransformTool"), true);
    auto operation = std::make_shared<ScaleOperation>(ids, rects, page, select);
    // Present when the payload comes from a reversed resize. Otherwise the list stays empty and
    // the rectangles decide.
    operation->arrRestoreTransforms = KeptTransform::read(reader, QStringLiteral("arrRestoreTransforms"));
    return operation;
}

// A first resize has no transforms to restore. Reversing it supplies the kept ones, so undo goes
// through restore(); that run keeps the resized state in turn, and redo restores it the same way.
void ScaleOperation::reverse()
{
    arrCurrScaleCoords = arrPrevScaleCoords;
    arrRestoreTransforms = arrKeptTransforms;
}

QString ScaleOperation::name() const
{
    return CollabConstants::OPERATION_SCALE;
}

// The rectangles are written even when kept transforms go along, so a reader that knows only the
// rectangles can still resize.
void ScaleOperation::writeFields(OperationPayload& payload) const
{
    QJsonArray rects;
    for (const QRectF& r : arrCurrScaleCoords)
        rects.append(QJsonObject{{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()},
            {QStringLiteral("width"), r.width()}, {QStringLiteral("height"), r.height()}});
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)}, {QStringLiteral("arrCurrScaleCoords"), rects},
        {QStringLiteral("boolUpdateTransformTool"), boolUpdateTransformTool}};
    if (!arrRestoreTransforms.isEmpty())
        payload.fields.insert(QStringLiteral("arrRestoreTransforms"), KeptTransform::toJson(arrRestoreTransforms));
}

bool ScaleOperation::apply(const Targets& targets, Finish& finish)
{
    arrPrevScaleCoords = arrCurrScaleCoords;
    QList<XmlNode> elements;
    for (const Target& target : targets.items)
        elements.append(target.element);
    // Taken before any change and also ahead of restore(), so that a restoring run can itself be
    // reversed.
    arrKeptTransforms = KeptTransform::around(elements);
    if (!arrRestoreTransforms.isEmpty())
        return restore(targets, finish);
    // Pushing an instance rebuilds instances across the screens, so it waits until the loop is
    // through with its elements.
    QList<XmlNode> pushed;
    for (const Target& target : targets.items) {
        if (target.position >= arrCurrScaleCoords.size())
            continue;
        XmlNode t = transformOf(target.element);
        // A control that sizes itself is left alone. Its entry among the previous rectangles stays
        // equal to the requested one.
        if (!t || t.attribute(u"isAutoSize") == u"true")
            continue;
        QRectF to = arrCurrScaleCoords[target.position];
        const QRectF from = rectOf(target.element);
        QRectF kept = from;

        const XmlNode group = enclosingGroup(target.element);
        // For a group member the requested x and y are offsets in the group. A member at x 130
        // with offset 30 that is asked for 45 goes to 130 + 45 - 30 = 145 and gets xgroup 45. If
        // xgroup is missing, the offset is worked out from the two rectangles.
        if (group) {
            const double gx = t.hasAttribute(u"xgroup") ? number(t, u"xgroup") : from.x() - rectOf(group).x();
            const double gy = t.hasAttribute(u"ygroup") ? number(t, u"ygroup") : from.y() - rectOf(group).y();
            setNumber(t, QStringLiteral("x"), from.x() + to.x() - gx);
            setNumber(t, QStringLiteral("y"), from.y() + to.y() - gy);
            setNumber(t, QStringLiteral("xgroup"), to.x());
            setNumber(t, QStringLiteral("ygroup"), to.y());
        } else {
            setPosition(target.element, to.x(), to.y());
        }

        // The limits may give back another size than was asked for. The result goes into
        // arrCurrScaleCoords, so that the payload holds the size actually used.
        to = DataHelper::instance().validateComponentMiniMaxValues(target.element, to);
        arrCurrScaleCoords[target.position] = to;
        // Members are scaled before the new width and height are written, while the group's former
        // size can still be read from it.
        if (isGroupLike(target.element)) {
            scaleMembers(target.element, QStringLiteral("width"), to.width());
            scaleMembers(target.element, QStringLiteral("height"), to.height());
        }
        setNumber(t, QStringLiteral("width"), to.width());
        setNumber(t, QStringLiteral("height"), to.height());

        if (group) {
            fitGroup(group);
            // The kept offsets are taken from where the group stands now, so that undo puts the member back
            // at its former place on the screen however the group moved when it fitted itself.
            const QRectF frame = rectOf(group);
            // Say a member at x 130 in a group at 100 is asked for offset -10. It goes to 90 and
            // the group follows to 90, so 130 - 90 = 40 is kept. Applying 40 later gives 90 + 40 -
            // 0 = 130, the former place.
            kept.moveTo(from.x() - frame.x(), from.y() - frame.y());
            finish.changes.changed.append(group.attribute(u"id"));
        } else {
            // Group members are not pushed from here. Controls that are no master instance pass
            // through without effect.
            pushed.append(target.element);
        }
        arrPrevScaleCoords[target.position] = kept;
        finish.changes.changed.append(target.id);
    }
    for (const XmlNode& instance : pushed)
        MasterPush::pushInstance(instance);
    if (!boolUpdateTransformTool)
        finish.selection.reset();
    return true;
}

// Puts back whole transforms instead of computing them from rectangles, then reports and pushes as
// a resize does. It still fills arrPrevScaleCoords, so the next reversal has rectangles as well.
bool ScaleOperation::restore(const Targets& targets, Finish& finish)
{
    // Read before putBack() overwrites the transforms. Entry i belongs to targets.items[i],
    // whereas the scale lists go by target.position.
    QList<QRectF> from;
    for (const Target& target : targets.items)
        from.append(rectOf(target.element));
    // Every view in the groups reads its element again, members of nested groups too.
    const QStringList restored = KeptTransform::putBack(targets.page, arrRestoreTransforms);
    QList<XmlNode> pushed;
    for (qsizetype i = 0; i < targets.items.size(); ++i) {
        const Target& target = targets.items[i];
        if (target.position >= arrCurrScaleCoords.size())
            continue;
        // The rectangles stay those a copy that does not read the kept transforms scales to.
        QRectF kept = from[i];
        if (const XmlNode group = enclosingGroup(target.element)) {
            // The frame is the one just restored. As in apply(), a member's previous rectangle is
            // kept as an offset in its group.
            const QRectF frame = rectOf(group);
            kept.moveTo(from[i].x() - frame.x(), from[i].y() - frame.y());
            // The kept transforms reach up to the outermost group, so every group on the way up is
            // reported, not only the nearest.
            for (XmlNode outer = group; outer; outer = enclosingGroup(outer))
                finish.changes.changed.append(outer.attribute(u"id"));
        } else {
            pushed.append(target.element);
        }
        arrPrevScaleCoords[target.position] = kept;
        finish.changes.changed.append(target.id);
    }
    for (const QString& id : restored) {
        if (!finish.changes.changed.contains(id))
            finish.changes.changed.append(id);
    }
    for (const QString& id : restored) {
        if (!finish.changes.changed.contains(id))
            finish.changes.changed.append(id);
    }
    // Comes after all transforms are back, so the master takes over the finished state of the
    // instance.
    for (const XmlNode& instance : pushed)
        MasterPush::pushInstance(instance);
    if (!boolUpdateTransformTool)
        finish.selection.reset();
    return true;
}
