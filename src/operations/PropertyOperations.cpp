/*
 * Edits the XML of single controls: a property of the transform, the place among siblings, or the
 * lock state. A change list arrives from the caller or, through `fromPayload`, from a payload, and
 * `apply` pairs each resolved target with the record at its `position`. While applying, the
 * property and layer operations store the replaced values in `arrExisting`, and `reverse` makes
 * that list the next change. Positions and sizes are not written here but handed to inner move and
 * scale operations.
 */
#include "operations/PropertyOperations.h"

#include "base/Numbers.h"
#include "model/DataHelper.h"
#include "operations/CollabConstants.h"
#include "operations/ControlTree.h"
#include "operations/MoveScaleOperations.h"

using namespace ControlTree;

// Leaves out an empty `type` and a false `absent`. `read` turns missing fields back into the same
// defaults, so a record survives the round trip unchanged.
QJsonObject PropertyChangeRecord::toJson() const
{
    QJsonObject object{{QStringLiteral("prop"), prop}, {QStringLiteral("value"), value}};
    if (!type.isEmpty())
        object.insert(QStringLiteral("type"), type);
    if (absent)
        object.insert(QStringLiteral("absent"), true);
    return object;
}

QJsonArray PropertyChangeRecords::toJson(const QList<PropertyChangeRecord>& records)
{
    QJsonArray array;
    for (const PropertyChangeRecord& record : records)
        array.append(record.toJson());
    return array;
}

// The value has to be a JSON string even for numbers: "10" passes, 10 is reported as malformed.
// `type` and `absent` are optional and default to empty and false.
QList<PropertyChangeRecord> PropertyChangeRecords::read(PayloadReader& reader, const QString& key)
{
    QList<PropertyChangeRecord> records;
    for (const QJsonValue entry : reader.array(key)) {
        const QJsonObject object = entry.toObject();
        if (!entry.isObject() || !object.value(u"value").isString())
            reader.fail(key + QStringLiteral(" holds a malformed record"));
        records.append({.prop = reader.nameValue(object.value(u"prop"), key),
            .value = object.value(u"value").toString(),
            .type = object.value(u"type").toString(),
            .absent = object.value(u"absent").toBool()});
    }
    return records;
}

namespace {

const QString kAutoSize = QStringLiteral("isAutoSize");

/// Runs a move or resize of one control inside another operation: unrecorded, unpublished, unselected.
template <class Op, class... Args> void runInside(Args&&... args)
{
    auto inner = std::make_shared<Op>(std::forward<Args>(args)...);
    inner->doOperation();
}

} // namespace

PropertyChangeOperation::PropertyChangeOperation(
    int intPageNumber, QStringList arrControlsID, QList<PropertyChangeRecord> arrChange)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , arrChange(std::move(arrChange))
{
}

std::shared_ptr<DocumentOperation> PropertyChangeOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QList<PropertyChangeRecord> change = PropertyChangeRecords::read(reader, QStringLiteral("arrChange"));
    auto operation = std::make_shared<PropertyChangeOperation>(page, ids, change);
    operation->arrRestoreTransforms = KeptTransform::read(reader, QStringLiteral("arrRestoreTransforms"));
    return operation;
}

// Works because every `apply` fills both saved lists anew. Width 100 set to 150 saves 100; after
// `reverse` the next run sets 100 and saves 150, ready for the way forward again.
void PropertyChangeOperation::reverse()
{
    arrChange = arrExisting;
    arrRestoreTransforms = arrKeptTransforms;
}

QString PropertyChangeOperation::name() const
{
    return CollabConstants::OPERATION_PROPERTY_CHANGE;
}

void PropertyChangeOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)},
        {QStringLiteral("arrChange"), PropertyChangeRecords::toJson(arrChange)}};
    // Present only when a resize is to put transforms back, so an ordinary change sends no such
    // field.
    if (!arrRestoreTransforms.isEmpty())
        payload.fields.insert(QStringLiteral("arrRestoreTransforms"), KeptTransform::toJson(arrRestoreTransforms));
}

bool PropertyChangeOperation::apply(const Targets& targets, Finish& finish)
{
    // Starts as a copy so that each record keeps its `prop` and `type`; only the value is replaced
    // below by the one found in the document.
    arrExisting = arrChange;
    QList<XmlNode> resized;
    for (const Target& target : targets.items) {
        // `value` gives a default record for a position past the end, whose empty `prop` matches
        // neither side, so this loop needs no range check.
        const QString prop = arrChange.value(target.position).prop;
        if (prop == u"width" || prop == u"height")
            resized.append(target.element);
    }
    // Taken before the loop below edits anything, so the kept transforms show the state ahead of
    // the whole change.
    arrKeptTransforms = KeptTransform::around(resized);
    bool positionOrSize = false;
    for (const Target& target : targets.items) {
        if (target.position >= arrChange.size())
            continue;
        // A reference, because the width and height branch writes the clamped size back into the
        // record.
        PropertyChangeRecord& record = arrChange[target.position];
        XmlNode t = transformOf(target.element);
        const QString current = t.attribute(record.prop);
        positionOrSize = false;
        // An attribute that is missing or empty is not created. The name check keeps a `prop` that
        // is no XML name from reaching `setAttribute`, also for records that did not come through
        // `read`.
        if (current.isEmpty() || !isXmlName(record.prop))
            continue;
        arrExisting[target.position].value = current;
        const QRectF rect = rectOf(target.element);
        const double value = Numbers::parse(record.value);
        if (record.prop == u"x" || record.prop == u"y") {
            // A move needs a full point, so the other coordinate is filled from the current
            // rectangle: `x` set to 40 on a control at (10, 25) moves it to (40, 25).
            const QPointF to = record.prop == u"x" ? QPointF(value, rect.y()) : QPointF(rect.x(), value);
            runInside<MoveOperation>(QStringList{target.id}, QList<QPointF>{to}, intPageNumber, false);
            positionOrSize = true;
        } else if (record.prop == u"width" || record.prop == u"height") {
            const bool wide = record.prop == u"width";
            // The corner comes from `xgroup` and `ygroup` where the transform has them, otherwise
            // from the control's rectangle. Width 120 on a control of 100 by 50 at (10, 20),
            // without these attributes, asks for 120 by 50 at (10, 20).
            QRectF to(t.hasAttribute(u"xgroup") ? number(t, u"xgroup") : rect.x(),
                t.hasAttribute(u"ygroup") ? number(t, u"ygroup") : rect.y(), wide ? value : rect.width(),
                wide ? rect.height() : value);
            // The edited side is passed as the leading one, so the limits are applied with that
            // side in charge.
            to = DataHelper::instance().validateComponentMiniMaxValues(
                target.element, to, wide ? DataHelper::LeadingSide::Width : DataHelper::LeadingSide::Height);
            // Stores what was really applied. If 500 is asked and the limits give back 300, the
            // record now says 300, and a later run or a peer starts from that number.
            record.value = Numbers::format(wide ? to.width() : to.height());
            // Built by hand instead of through `runInside`, since the transforms to restore must
            // be set between construction and `doOperation`.
            auto inner
                = std::make_shared<ScaleOperation>(QStringList{target.id}, QList<QRectF>{to}, intPageNumber, false);
            inner->arrRestoreTransforms = arrRestoreTransforms;
            inner->doOperation();
            positionOrSize = true;
        } else {
            t.setAttribute(record.prop, record.value);
            if (record.prop == kAutoSize)
                fitPictureOnAutoSize(target, record.value == u"true");
            // Only attributes written directly are listed here; moves and resizes leave their
            // changes to the inner operation.
            finish.changes.changed.append(target.id);
        }
    }
    finish.release = !positionOrSize;
    return true;
}

// The cleared values live in this object, keyed by target id, so they come back only when this
// same operation later sets automatic size to something other than "true". A target without an
// entry is left as it is.
void PropertyChangeOperation::fitPictureOnAutoSize(const Target& target, bool autoSize)
{
    // A picture in automatic size shows whole: its crop and scale type go, and come back when it is undone.
    XmlNode properties = target.element.firstElement(u"advancedproperties");
    if (!properties)
        return;
    if (autoSize) {
        const QString clip = properties.attribute(u"clip");
        const QString scaleType = properties.attribute(u"scaleType");
        // With nothing to clear no entry is made, and one kept from an earlier run is not
        // overwritten with empty values.
        if (clip.isEmpty() && scaleType.isEmpty())
            return;
        clearedPictureFit.insert(target.id, {clip, scaleType});
        if (!clip.isEmpty())
            properties.setAttribute(QStringLiteral("clip"), QString());
        if (!scaleType.isEmpty())
            properties.setAttribute(QStringLiteral("scaleType"), QString());
    } else if (const auto kept = clearedPictureFit.constFind(target.id); kept != clearedPictureFit.cend()) {
        if (!kept->first.isEmpty())
            properties.setAttribute(QStringLiteral("clip"), kept->first);
        if (!kept->second.isEmpty())
            properties.setAttribute(QStringLiteral("scaleType"), kept->second);
        // Dropped once used, so that the next switch to automatic size stores the values of that
        // moment.
        clearedPictureFit.erase(kept);
    }
}

LayerChangeOperation::LayerChangeOperation(
    int intPageNumber, QStringList arrControlsID, QList<PropertyChangeRecord> arrChange, QString strNestedControlID)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , arrChange(std::move(arrChange))
    , strNestedControlID(std::move(strNestedControlID))
{
}

std::shared_ptr<DocumentOperation> LayerChangeOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QList<PropertyChangeRecord> change = PropertyChangeRecords::read(reader, QStringLiteral("arrChange"));
    // Layer records carry the target index as text. "2" passes; "-1", "1.5" and "top" are
    // reported.
    for (const PropertyChangeRecord& record : change) {
        bool whole = false;
        const int position = record.value.toInt(&whole);
        if (!whole || position < 0)
            reader.fail(QStringLiteral("arrChange holds a position that is not an index"));
    }
    const QString scope = reader.has(QStringLiteral("strNestedControlID"))
        ? reader.text(QStringLiteral("strNestedControlID"))
        : QString();
    return std::make_shared<LayerChangeOperation>(page, ids, change, scope);
}

QString LayerChangeOperation::name() const
{
    return CollabConstants::OPERATION_LAYER_CHANGE;
}

void LayerChangeOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)},
        {QStringLiteral("arrChange"), PropertyChangeRecords::toJson(arrChange)},
        {QStringLiteral("strNestedControlID"), strNestedControlID}};
}

bool LayerChangeOperation::apply(const Targets& targets, Finish& finish)
{
    arrExisting = arrChange;
    for (const Target& target : targets.items) {
        if (target.position >= arrChange.size())
            continue;
        // The same test as in `fromPayload`, needed here because operations built directly do not
        // pass through it. A record that fails it is skipped and the other targets still move.
        bool whole = false;
        const int position = arrChange[target.position].value.toInt(&whole);
        if (!whole || position < 0)
            continue;
        // Must be read before `insertAt`, while the element is still at its old place: going from
        // 0 to 2 saves "0".
        arrExisting[target.position].value = QString::number(positionOf(target.element));
        // The element moves within its own parent list: the screen, a group's members, or a container's pane.
        insertAt(target.element.parent(), target.element, position);
        finish.changes.changed.append(target.id);
    }
    // Set even when every record was skipped.
    finish.changes.reordered = true;
    return true;
}

LockControlOperation::LockControlOperation(int intPageNumber, QStringList arrControlsID, bool boolLock)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , boolLock(boolLock)
{
}

std::shared_ptr<DocumentOperation> LockControlOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const bool lock = reader.flag(QStringLiteral("boolLock"));
    return std::make_shared<LockControlOperation>(page, ids, lock);
}

QString LockControlOperation::name() const
{
    return CollabConstants::OPERATION_LOCK_CONTROL;
}

void LockControlOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)}, {QStringLiteral("boolLock"), boolLock}};
}

bool LockControlOperation::apply(const Targets& targets, Finish& finish)
{
    QStringList selectable;
    for (const Target& target : targets.items) {
        // A control without a transform gets no attribute but is still reported as changed below.
        if (XmlNode t = transformOf(target.element))
            t.setAttribute(QStringLiteral("isLocked"), boolLock ? QStringLiteral("true") : QStringLiteral("false"));
        finish.changes.changed.append(target.id);
        if (!boolLock)
            selectable.append(target.id);
    }
    // A locked control stays selected alone; among several, the locked ones leave the selection.
    finish.selection = targets.items.size() == 1 ? targets.ids() : selectable;
    // Comes after the loop, so the canvas refreshes from attributes that are already written.
    if (OperationCanvas* host = canvas())
        host->refreshLockStatus();
    return true;
}
