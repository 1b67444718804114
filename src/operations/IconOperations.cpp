/*
 * Sets the icon and icon size of controls while telling a missing attribute from an empty one, so
 * that undo can restore either state. Each run of apply records the old values per control;
 * reverse turns these records into the next input, and the same apply then serves for undo and
 * redo. The shared objChange is used for a control that has no record of its own.
 */
#include "operations/IconOperations.h"

#include "operations/CollabConstants.h"

#include <QJsonArray>

namespace {

// No value means that the attribute is missing; an empty string means that it is there but empty.
// write keeps the same distinction when it puts a value back.
std::optional<QString> attributeOf(const XmlNode& element, QStringView name)
{
    return element.hasAttribute(name) ? std::optional<QString>(element.attribute(name)) : std::nullopt;
}

void write(XmlNode element, const QString& name, const std::optional<QString>& value)
{
    if (value)
        element.setAttribute(name, *value);
    else
        element.removeAttribute(name);
}

} // namespace

IconChangeOperation::IconChangeOperation(int intPageNumber, QStringList arrControlsID, Icon objChange)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , objChange(std::move(objChange))
{
}

std::shared_ptr<DocumentOperation> IconChangeOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QJsonObject change = reader.record(QStringLiteral("objChange"));
    // Both texts are required even when "absent" names one of them; the text is then just a
    // placeholder, as apply removes that attribute.
    const QJsonValue icon = change.value(u"icon");
    const QJsonValue size = change.value(u"iconSize");
    if (!icon.isString() || !size.isString())
        reader.fail(QStringLiteral("objChange holds no icon and size"));
    QStringList absent;
    // A change without the list reads as an empty array, so both attributes take their values.
    for (const QJsonValue name : change.value(u"absent").toArray()) {
        if (name != u"icon"_qs && name != u"iconSize"_qs)
            reader.fail(QStringLiteral("objChange names an attribute that is not the icon's"));
        absent.append(name.toString());
    }
    return std::make_shared<IconChangeOperation>(page, ids, Icon{icon.toString(), size.toString(), absent});
}

QString IconChangeOperation::name() const
{
    return CollabConstants::OPERATION_ICON_CHANGE;
}

void IconChangeOperation::writeFields(OperationPayload& payload) const
{
    QJsonObject change{{QStringLiteral("icon"), objChange.icon}, {QStringLiteral("iconSize"), objChange.iconSize}};
    if (!objChange.absent.isEmpty())
        change.insert(QStringLiteral("absent"), QJsonArray::fromStringList(objChange.absent));
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)}, {QStringLiteral("objChange"), change}};
}

// Hands the values recorded by the last apply to the next one, which records the current values in
// its turn. That is why the exchange can be repeated.
void IconChangeOperation::reverse()
{
    objChange = objExisting;
    changeById = existingById;
}

bool IconChangeOperation::apply(const Targets& targets, Finish& finish)
{
    QHash<QString, Kept> replaced;
    QString last;
    for (const Target& target : targets.items) {
        XmlNode properties = target.element.firstElement(u"advancedproperties");
        if (!properties)
            continue;
        const Kept before{attributeOf(properties, u"icon"), attributeOf(properties, u"iconSize")};
        // Each target overwrites this, so the last one with properties remains. A control with the
        // icon "a" and no size gives {"a", "", ["iconSize"]}, and reversing that removes the size
        // again.
        objExisting = {before.icon.value_or(QString()), before.iconSize.value_or(QString()), {}};
        if (!before.icon)
            objExisting.absent.append(QStringLiteral("icon"));
        if (!before.iconSize)
            objExisting.absent.append(QStringLiteral("iconSize"));
        // After a reverse each control has its own former values, which may differ between
        // controls, so they win over the shared change.
        const auto own = changeById.constFind(target.id);
        const auto given = [this](const QString& name, const QString& value) {
            return objChange.absent.contains(name) ? std::nullopt : std::optional<QString>(value);
        };
        const Kept value = own != changeById.cend() ? *own
                                                    : Kept{given(QStringLiteral("icon"), objChange.icon),
                                                        given(QStringLiteral("iconSize"), objChange.iconSize)};
        // The old state was read before the two writes below, otherwise undo would get the new
        // values.
        replaced.insert(target.id, before);
        write(properties, QStringLiteral("icon"), value.icon);
        write(properties, QStringLiteral("iconSize"), value.iconSize);
        last = target.id;
        if (value.icon && value.iconSize) {
            finish.changes.changed.append(target.id);
            continue;
        }
        // No value of a view stands for an attribute that is not there: a view made afresh draws the control as
        // opening the document does.
        finish.changes.removed.append(target.id);
        finish.changes.added.append(target.id);
    }
    // Replaced only after the loop, which still reads changeById. Clearing that map makes the
    // per-control values count for one run.
    existingById = replaced;
    changeById.clear();
    // Targets without advancedproperties were skipped; if that was all of them, nothing changed
    // and the run reports failure.
    if (last.isEmpty())
        return false;
    finish.selection = QStringList{last};
    return true;
}
