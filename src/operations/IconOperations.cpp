#include "operations/IconOperations.h"

#include "operations/CollabConstants.h"

namespace {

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
    const QJsonValue icon = change.value(u"icon");
    const QJsonValue size = change.value(u"iconSize");
    if (!icon.isString() || !size.isString())
        reader.fail(QStringLiteral("objChange holds no icon and size"));
    return std::make_shared<IconChangeOperation>(page, ids, Icon{icon.toString(), size.toString()});
}

QString IconChangeOperation::name() const
{
    return CollabConstants::OPERATION_ICON_CHANGE;
}

void IconChangeOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)},
        {QStringLiteral("objChange"),
            QJsonObject{{QStringLiteral("icon"), objChange.icon}, {QStringLiteral("iconSize"), objChange.iconSize}}}};
}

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
        objExisting = {before.icon.value_or(QString()), before.iconSize.value_or(QString())};
        const auto own = changeById.constFind(target.id);
        const Kept value = own != changeById.cend() ? *own : Kept{objChange.icon, objChange.iconSize};
        replaced.insert(target.id, before);
        write(properties, QStringLiteral("icon"), value.icon);
        write(properties, QStringLiteral("iconSize"), value.iconSize);
        finish.changes.changed.append(target.id);
        last = target.id;
    }
    existingById = replaced;
    changeById.clear();
    if (last.isEmpty())
        return false;
    finish.selection = QStringList{last};
    return true;
}
