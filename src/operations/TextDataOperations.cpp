/*
 * Changes what stands in the data element of controls: one text or attribute, one item, row or
 * column, or the whole element. An apply skips targets that lack the addressed part and stores
 * what it overwrites or removes. The text, attribute and whole-data changes hand those values to
 * TargetValues, and a reverse followed by another run puts them back target by target. Adding and
 * deleting are undone through each other, passing along the saved XML, column values and pane; a
 * replacement of the whole data steps in where a column's old place or old values would otherwise
 * be lost.
 */
#include "operations/TextDataOperations.h"

#include "base/XmlIO.h"
#include "operations/CollabConstants.h"
#include "operations/ControlTree.h"

#include <QJsonArray>

using namespace ControlTree;

namespace {

const QString kRow = QStringLiteral("row");
const QString kColumn = QStringLiteral("column");

XmlNode dataOf(const XmlNode& control)
{
    return control.firstElement(u"data");
}

XmlNode rowsOf(const XmlNode& control)
{
    return dataOf(control).firstElement(u"dataprovider");
}

// Counts child elements of whatever name from zero. A negative index, such as the -1 that stands
// for no row, and an index past the end both give null, which callers treat as nothing to change.
XmlNode elementAt(const XmlNode& list, int index)
{
    if (!list || index < 0)
        return {};
    const QList<XmlNode> items = list.elements();
    return index < items.size() ? items[index] : XmlNode();
}

/// The panes of a tabbed container, or null for any other control.
XmlNode panesOf(const XmlNode& control)
{
    const XmlNode components = control.firstElement(u"components");
    return components && components.firstElement(u"container") ? components : XmlNode();
}

/// Controls in the panes carry the index of their pane: it follows when a pane comes or goes.
void renumberPanes(const XmlNode& components)
{
    const QList<XmlNode> panes = components.elements(u"container");
    // After pane 1 of four is removed, the members of the former panes 2 and 3 are renumbered 1
    // and 2. Members without the attribute do not gain it.
    for (int i = 0; i < panes.size(); ++i)
        for (XmlNode member : controlChildren(panes[i]))
            if (member.hasAttribute(u"listChildIndex"))
                member.setAttribute(QStringLiteral("listChildIndex"), QString::number(i));
}

void insertElementAt(XmlNode list, const XmlNode& element, int index)
{
    // An index past the end appends: 9 in a list of three becomes 3.
    list.insertElement(std::min<int>(index, list.elements().size()), element);
}

/// Parses XML that comes from a field; null when it is not one element within the bounds.
XmlNode parseElement(const QString& text)
{
    if (text.isEmpty() || text.size() > PayloadReader::kMaxXmlText)
        return {};
    const XmlParseResult parsed = parseXml(text, XmlParseOptions::document());
    return parsed.ok() ? parsed.root : XmlNode();
}

/// A text field that may be null; when not empty it must be an XML name.
QString optionalName(PayloadReader& reader, const QString& key)
{
    QString value = reader.has(key) ? reader.text(key) : QString();
    if (!value.isEmpty() && !isXmlName(value))
        reader.fail(key + QStringLiteral(" is not a name"));
    return value;
}

// An empty kind means an item directly under data; row and column mean the table inside
// dataprovider.
QString kindField(PayloadReader& reader, const QString& key)
{
    QString kind = reader.has(key) ? reader.text(key) : QString();
    if (!kind.isEmpty() && kind != kRow && kind != kColumn)
        reader.fail(key + QStringLiteral(" names no kind of item"));
    return kind;
}

std::optional<ColumnData> readColumn(PayloadReader& reader, const QJsonObject& record)
{
    if (record.isEmpty())
        return std::nullopt;
    ColumnData column;
    column.columnName = reader.nameValue(record.value(u"columnName"), QStringLiteral("objColumnData"));
    const QJsonValue values = record.value(u"arrColumnValues");
    if (!values.isArray())
        reader.fail(QStringLiteral("objColumnData holds no values"));
    for (const QJsonValue value : values.toArray()) {
        if (!value.isString())
            reader.fail(QStringLiteral("objColumnData holds a value that is not text"));
        column.arrColumnValues.append(value.toString());
    }
    return column;
}

/// The group or master instance that must fit again when the text of its member changed, or null.
XmlNode groupToRemeasure(const QList<XmlNode>& changed)
{
    // The first changed control decides for the whole list; its enclosing group is the one that is
    // fitted again.
    return changed.isEmpty() ? XmlNode() : enclosingGroup(changed.first());
}

} // namespace

QJsonObject ColumnData::toJson() const
{
    return {{QStringLiteral("columnName"), columnName},
        {QStringLiteral("arrColumnValues"), Payload::texts(arrColumnValues)}};
}

TextChangeOperation::TextChangeOperation(int intPageNumber, QStringList arrControlsID, QString strChange,
    QString strProperty, QString strColName, int numRowIndex)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , strChange(std::move(strChange))
    , strProperty(std::move(strProperty))
    , strColName(std::move(strColName))
    , numRowIndex(numRowIndex)
{
}

std::shared_ptr<DocumentOperation> TextChangeOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QString change = reader.text(QStringLiteral("strChange"));
    const int row = reader.integer(QStringLiteral("numRowIndex"), -1);
    const QString column = optionalName(reader, QStringLiteral("strColName"));
    const QString property = optionalName(reader, QStringLiteral("strProperty"));
    // With -1 as row, strProperty is the sole address of the text; with a row it is not consulted
    // and may be empty.
    if (row == -1 && property.isEmpty())
        reader.fail(QStringLiteral("strProperty names no property"));
    return std::make_shared<TextChangeOperation>(page, ids, change, property, column, row);
}

QString TextChangeOperation::name() const
{
    return CollabConstants::OPERATION_TEXT_CHANGE;
}

void TextChangeOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)}, {QStringLiteral("strChange"), strChange},
        {QStringLiteral("numRowIndex"), numRowIndex},
        {QStringLiteral("strColName"), strColName.isEmpty() ? QJsonValue() : QJsonValue(strColName)},
        {QStringLiteral("strProperty"), strProperty}};
}

// The per-target values lead the next run; strChange then serves targets that have none of their
// own, and is what writeFields puts in the payload.
void TextChangeOperation::reverse()
{
    strChange = strExisting;
    texts.reverse();
}

bool TextChangeOperation::apply(const Targets& targets, Finish& finish)
{
    QList<XmlNode> changed;
    for (const Target& target : targets.items) {
        const QString text = texts.valueFor(target.id, strChange);
        // With row 2 and column price, the third row's price attribute is written; with row 2 and
        // no column, the text of the third element under data.
        if (!strColName.isEmpty() && numRowIndex != -1) {
            XmlNode row = elementAt(rowsOf(target.element), numRowIndex);
            if (!row)
                continue;
            strExisting = row.attribute(strColName);
            row.setAttribute(strColName, text);
        } else {
            XmlNode holder = numRowIndex == -1 ? dataOf(target.element).firstElement(strProperty)
                                               : elementAt(dataOf(target.element), numRowIndex);
            if (!holder)
                continue;
            strExisting = holder.text();
            holder.setText(text);
        }
        texts.replaced(target.id, strExisting);
        changed.append(target.element);
        finish.changes.changed.append(target.id);
    }
    // Has to run before the early return: it drops the values a reverse had set, which would
    // otherwise override strChange in a later run.
    texts.finishRun();
    if (changed.isEmpty())
        return false;
    if (const XmlNode group = groupToRemeasure(changed)) {
        // The group's frame follows the new size of its member: the selection stays and is measured again.
        finish.changes.changed.append(group.attribute(u"id"));
        finish.refit.append(group.attribute(u"id"));
        finish.selection.reset();
    }
    return true;
}

DataChangeOperation::DataChangeOperation(
    int intPageNumber, QStringList arrControlsID, QString strChange, int numRowIndex, QString strAttribute)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , strChange(std::move(strChange))
    , numRowIndex(numRowIndex)
    , strAttribute(std::move(strAttribute))
{
}

std::shared_ptr<DocumentOperation> DataChangeOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QString change = reader.text(QStringLiteral("strChange"));
    const int row = reader.integer(QStringLiteral("numRowIndex"), -1);
    const QString attribute = optionalName(reader, QStringLiteral("strAttribute"));
    return std::make_shared<DataChangeOperation>(page, ids, change, row, attribute);
}

QString DataChangeOperation::name() const
{
    return CollabConstants::OPERATION_DATA_CHANGE;
}

void DataChangeOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)}, {QStringLiteral("strChange"), strChange},
        {QStringLiteral("numRowIndex"), numRowIndex}, {QStringLiteral("strAttribute"), strAttribute}};
}

// strExisting cannot tell a missing attribute from an empty one; the optional values in
// TargetValues can, so they take precedence in the next run.
void DataChangeOperation::reverse()
{
    strChange = strExisting;
    values.reverse();
}

bool DataChangeOperation::apply(const Targets& targets, Finish& finish)
{
    // With no attribute or no item nothing changes, yet the run completes, records and publishes.
    for (const Target& target : targets.items) {
        if (strAttribute.isEmpty() || numRowIndex == -1)
            continue;
        XmlNode item = elementAt(dataOf(target.element), numRowIndex);
        if (!item)
            continue;
        // Example: the attribute is missing and the change writes x. before stays empty and is
        // kept as such; after a reverse valueFor yields that empty optional, and the attribute is
        // removed rather than set to an empty text.
        std::optional<QString> before;
        if (item.hasAttribute(strAttribute))
            before = item.attribute(strAttribute);
        strExisting = before.value_or(QString());
        values.replaced(target.id, before);
        const std::optional<QString> value = values.valueFor(target.id, strChange);
        if (value)
            item.setAttribute(strAttribute, *value);
        else
            item.removeAttribute(strAttribute);
        finish.changes.changed.append(target.id);
    }
    values.finishRun();
    return true;
}

AddDataPropertyItemOperation::AddDataPropertyItemOperation(int intPageNumber, QStringList arrControlsID,
    QString strRowItemXML, int numAddIndex, QString strAddRowColumn, std::optional<ColumnData> objColumnData,
    QString strContainerXML)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , strRowItemXML(std::move(strRowItemXML))
    , numAddIndex(numAddIndex)
    , strAddRowColumn(std::move(strAddRowColumn))
    , objColumnData(std::move(objColumnData))
    , strContainerXML(std::move(strContainerXML))
{
}

std::shared_ptr<DocumentOperation> AddDataPropertyItemOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QString item = reader.text(QStringLiteral("strRowItemXML"));
    const int index = reader.integer(QStringLiteral("numAddIndex"), 0);
    const QString kind = kindField(reader, QStringLiteral("strAddRowColumn"));
    const std::optional<ColumnData> column = readColumn(reader, reader.record(QStringLiteral("objColumnData"), true));
    // A column is described by objColumnData, so the item XML matters just for rows and plain
    // items.
    if (kind != kColumn && !parseElement(item))
        reader.fail(QStringLiteral("strRowItemXML is not an element"));
    QString pane;
    if (reader.has(QStringLiteral("strContainerXML"))) {
        pane = reader.text(QStringLiteral("strContainerXML"));
        // An empty pane is accepted: apply then builds one from the item's text. Other text must
        // parse to a container element.
        if (!pane.isEmpty()) {
            const XmlNode parsed = parseElement(pane);
            if (!parsed || parsed.name() != u"container")
                reader.fail(QStringLiteral("strContainerXML is not a pane"));
        }
    }
    return std::make_shared<AddDataPropertyItemOperation>(page, ids, item, index, kind, column, pane);
}

QString AddDataPropertyItemOperation::name() const
{
    return CollabConstants::OPERATION_ADD_DATA_PROPERTY_ITEM;
}

void AddDataPropertyItemOperation::writeFields(OperationPayload& payload) const
{
    // The pane does not travel: a receiver builds it from the item's text.
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)},
        {QStringLiteral("strRowItemXML"), strRowItemXML}, {QStringLiteral("numAddIndex"), numAddIndex},
        {QStringLiteral("strAddRowColumn"), strAddRowColumn.isEmpty() ? QJsonValue() : QJsonValue(strAddRowColumn)},
        {QStringLiteral("objColumnData"), objColumnData ? QJsonValue(objColumnData->toJson()) : QJsonValue()}};
}

bool AddDataPropertyItemOperation::apply(const Targets& targets, Finish& finish)
{
    const XmlNode item = parseElement(strRowItemXML);
    // Adding a column needs no item; for the other kinds an unparsable item ends the run before a
    // target is touched.
    if (!item && strAddRowColumn != kColumn)
        return false;
    bool any = false;
    // Both maps describe the latest run and steer undo, so entries from an earlier run must go
    // before a redo fills them again.
    columnPositionById.clear();
    dataBeforeById.clear();
    for (const Target& target : targets.items) {
        XmlNode data = dataOf(target.element);
        if (!data)
            continue;
        if (strAddRowColumn == kColumn) {
            const XmlNode rows = rowsOf(target.element);
            // The first row stands for the table's header, so a table without rows cannot take a
            // column.
            if (!objColumnData || !rows || !rows.firstElement())
                continue;
            // A column of that name is already there, and the loop below overwrites its values.
            // Deleting it on undo would lose them, so the whole data is saved as text first.
            if (rows.firstElement().hasAttribute(objColumnData->columnName))
                dataBeforeById.insert(target.id, writeXmlString(data));
            const QList<XmlNode> list = rows.elements();
            // Values and rows are matched by position up to the shorter of the two: three values
            // on five rows leave the last two rows untouched. XmlNode is a handle, so writing
            // through the copy changes the tree.
            for (int i = 0; i < objColumnData->arrColumnValues.size() && i < list.size(); ++i)
                XmlNode(list[i]).setAttribute(objColumnData->columnName, objColumnData->arrColumnValues[i]);
            XmlNode order = data.firstElement(u"columnorder");
            const bool listed = order && std::ranges::any_of(order.elements(u"column"), [&](const XmlNode& c) {
                return c.attribute(u"name") == objColumnData->columnName;
            });
            if (order && !listed) {
                XmlNode column = XmlNode::element(QStringLiteral("column"));
                column.setAttribute(QStringLiteral("name"), objColumnData->columnName);
                order.appendChild(column);
            }
            // Looked up after the write, because the place among the attributes decides which
            // column undo deletes. A first row with name and price that gains stock yields 2.
            const QList<XmlNode::Attribute>& header = rows.firstElement().attributes();
            for (int i = 0; i < header.size(); ++i)
                if (header[i].first == objColumnData->columnName)
                    columnPositionById.insert(target.id, i);
        } else if (strAddRowColumn == kRow) {
            const XmlNode rows = rowsOf(target.element);
            if (!rows)
                continue;
            // A node has one parent, so each target receives its own copy of the parsed item.
            insertElementAt(rows, item.deepCopy(), numAddIndex);
        } else {
            insertElementAt(data, item.deepCopy(), numAddIndex);
        }
        any = true;
        finish.changes.changed.append(target.id);
        // Plain items of a tabbed container come with a pane, inserted at the same index so that
        // items and panes stay paired.
        if (XmlNode panes = panesOf(target.element); panes && strAddRowColumn.isEmpty()) {
            // Built once, with the item's text as name, and kept in the member: the remaining
            // targets and a redo use the same XML. When a delete is undone, its saved pane comes
            // in here with its members.
            if (strContainerXML.isEmpty()) {
                XmlNode built = XmlNode::element(QStringLiteral("container"));
                built.setAttribute(QStringLiteral("name"), item.text());
                strContainerXML = writeXmlString(built);
            }
            const XmlNode pane = parseElement(strContainerXML);
            if (!pane)
                continue;
            const QList<XmlNode> existing = panes.elements(u"container");
            if (numAddIndex < existing.size())
                panes.insertBefore(pane, existing[numAddIndex]);
            else
                panes.appendChild(pane);
            renumberPanes(panes);
            // Controls inside the pane arrive with it, so their ids are reported beside the
            // changed container.
            for (const XmlNode& member : controlChildren(pane))
                finish.changes.added.append(member.attribute(u"id"));
        }
    }
    return any;
}

void AddDataPropertyItemOperation::undo()
{
    isUndoable = false;
    if (strAddRowColumn == kColumn) {
        // The column is deleted where it stands, which is not the add's index: columns are added last.
        for (auto added = columnPositionById.cbegin(); added != columnPositionById.cend(); ++added) {
            // A column that overwrote an existing one gets the saved data back; a new one is
            // deleted at the position noted in apply. Targets that apply skipped have no position
            // and are left alone.
            if (const auto before = dataBeforeById.constFind(added.key()); before != dataBeforeById.cend())
                runPublished<UpdateDataPropertiesOperation>(intPageNumber, QStringList{added.key()}, *before);
            else
                runPublished<DeleteDataPropertyItemOperation>(
                    intPageNumber, QStringList{added.key()}, added.value(), strAddRowColumn);
        }
        return;
    }
    // The delete gets the add's own index and kind, and an empty kind makes it take the pane of a
    // tabbed container along.
    runPublished<DeleteDataPropertyItemOperation>(intPageNumber, arrControlsID, numAddIndex, strAddRowColumn);
}

// Runs the add once more with its own fields instead of reversing, since undo did not swap them.
void AddDataPropertyItemOperation::redo()
{
    isUndoable = false;
    doOperation();
}

DeleteDataPropertyItemOperation::DeleteDataPropertyItemOperation(
    int intPageNumber, QStringList arrControlsID, int numDelIndex, QString strDeleteRowColumn)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , numDelIndex(numDelIndex)
    , strDeleteRowColumn(std::move(strDeleteRowColumn))
{
}

std::shared_ptr<DocumentOperation> DeleteDataPropertyItemOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const int index = reader.integer(QStringLiteral("numDelIndex"), -1);
    const QString kind = kindField(reader, QStringLiteral("strDeleteRowColumn"));
    return std::make_shared<DeleteDataPropertyItemOperation>(page, ids, index, kind);
}

QString DeleteDataPropertyItemOperation::name() const
{
    return CollabConstants::OPERATION_DELETE_DATA_PROPERTY_ITEM;
}

void DeleteDataPropertyItemOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)}, {QStringLiteral("numDelIndex"), numDelIndex},
        {QStringLiteral("strDeleteRowColumn"),
            strDeleteRowColumn.isEmpty() ? QJsonValue() : QJsonValue(strDeleteRowColumn)}};
}

bool DeleteDataPropertyItemOperation::apply(const Targets& targets, Finish& finish)
{
    // An index of -1 addresses nothing and ends the run.
    if (numDelIndex == -1)
        return false;
    dataBeforeColumnDelete.clear();
    bool any = false;
    for (const Target& target : targets.items) {
        XmlNode data = dataOf(target.element);
        if (strDeleteRowColumn == kColumn) {
            const XmlNode rows = rowsOf(target.element);
            const XmlNode header = rows.firstElement();
            // numDelIndex counts the attributes of the first row here: with name, price and stock,
            // index 1 removes price. The removal itself goes by name, so other rows may hold their
            // attributes in another order.
            if (!header || numDelIndex >= header.attributes().size())
                continue;
            // Saved before the first attribute goes, since undo writes this text back whole.
            dataBeforeColumnDelete.insert(target.id, writeXmlString(data));
            ColumnData column{.columnName = header.attributes()[numDelIndex].first, .arrColumnValues = {}};
            // The values are gathered in row order while the attribute is removed, which is the
            // order in which an add hands them out again.
            for (XmlNode row : rows.elements()) {
                column.arrColumnValues.append(row.attribute(column.columnName));
                row.removeAttribute(column.columnName);
            }
            if (const XmlNode order = data.firstElement(u"columnorder"))
                for (const XmlNode& c : order.elements(u"column"))
                    if (c.attribute(u"name") == column.columnName)
                        XmlNode(order).removeChild(c);
            objExistingColumnData = column;
        } else {
            XmlNode list = strDeleteRowColumn == kRow ? rowsOf(target.element) : data;
            XmlNode item = elementAt(list, numDelIndex);
            if (!item)
                continue;
            // Both the item and its pane are written to text before removal; undo recreates them
            // from these strings.
            strExistingXmlRowItem = writeXmlString(item);
            if (XmlNode panes = panesOf(target.element); panes && strDeleteRowColumn.isEmpty()) {
                // The index counts child elements of components of whatever name, so the name is
                // checked. If no container stands there, the saved text is emptied, and an undo
                // then builds a pane from the item's text.
                const XmlNode pane = elementAt(panes, numDelIndex);
                strExistingXmlContainerItem = pane && pane.name() == u"container" ? writeXmlString(pane) : QString();
                if (!strExistingXmlContainerItem.isEmpty()) {
                    for (const XmlNode& member : controlChildren(pane))
                        finish.changes.removed.append(member.attribute(u"id"));
                    panes.removeChild(pane);
                    renumberPanes(panes);
                }
            }
            if (strDeleteRowColumn.isEmpty()) {
                // A list whose selected item goes selects its first item.
                XmlNode properties = target.element.firstElement(u"advancedproperties");
                if (properties && properties.attribute(u"selectedIndex") == QString::number(numDelIndex))
                    properties.setAttribute(QStringLiteral("selectedIndex"), QStringLiteral("0"));
            }
            list.removeChild(item);
        }
        any = true;
        finish.changes.changed.append(target.id);
    }
    return any;
}

void DeleteDataPropertyItemOperation::undo()
{
    isUndoable = false;
    // The saved parts are passed regardless of kind, and the add picks what its kind needs: column
    // data for a column, item XML for a row, item and pane for a plain item.
    runPublished<AddDataPropertyItemOperation>(intPageNumber, arrControlsID, strExistingXmlRowItem, numDelIndex,
        strDeleteRowColumn, objExistingColumnData, strExistingXmlContainerItem);
    // A column added back stands last; its former place among the attributes and in the column order
    // returns as a replacement of the whole data.
    for (auto kept = dataBeforeColumnDelete.cbegin(); kept != dataBeforeColumnDelete.cend(); ++kept)
        runPublished<UpdateDataPropertiesOperation>(intPageNumber, QStringList{kept.key()}, kept.value());
}

// Deletes again with the original index and kind, as undo left both fields unchanged.
void DeleteDataPropertyItemOperation::redo()
{
    isUndoable = false;
    doOperation();
}

UpdateDataPropertiesOperation::UpdateDataPropertiesOperation(
    int intPageNumber, QStringList arrControlsID, QString strDataXML)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , strDataXML(std::move(strDataXML))
{
}

std::shared_ptr<DocumentOperation> UpdateDataPropertiesOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QString data = reader.text(QStringLiteral("strDataXML"));
    const XmlNode parsed = parseElement(data);
    if (!parsed || parsed.name() != u"data")
        reader.fail(QStringLiteral("strDataXML is not a data element"));
    return std::make_shared<UpdateDataPropertiesOperation>(page, ids, data);
}

QString UpdateDataPropertiesOperation::name() const
{
    return CollabConstants::OPERATION_UPDATE_DATAPROPERTIES;
}

void UpdateDataPropertiesOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)}, {QStringLiteral("strDataXML"), strDataXML}};
}

// strDataXML covers targets without a kept text of their own; the others take theirs from
// dataTexts, so controls with different data do not end up alike.
void UpdateDataPropertiesOperation::reverse()
{
    strDataXML = strExistingDataXML;
    dataTexts.reverse();
}

bool UpdateDataPropertiesOperation::apply(const Targets& targets, Finish& finish)
{
    QList<XmlNode> changed;
    for (const Target& target : targets.items) {
        // Parsing inside the loop gives each target nodes of its own, and after a reverse the text
        // may differ from one target to the next.
        const XmlNode data = parseElement(dataTexts.valueFor(target.id, strDataXML));
        XmlNode current = dataOf(target.element);
        // The root is checked again here because the constructor accepts text that did not come
        // through fromPayload.
        if (!data || data.name() != u"data" || !current)
            continue;
        strExistingDataXML = writeXmlString(current);
        dataTexts.replaced(target.id, strExistingDataXML);
        current.replaceWith(data);
        changed.append(target.element);
        finish.changes.changed.append(target.id);
    }
    // Closes the run even when no target changed, so values set by a reverse do not reach a later
    // one.
    dataTexts.finishRun();
    // Unlike a text change, this one leaves finish.selection as it is while the group around the
    // first changed control is fitted again.
    if (const XmlNode group = groupToRemeasure(changed)) {
        finish.changes.changed.append(group.attribute(u"id"));
        finish.refit.append(group.attribute(u"id"));
    }
    return !changed.isEmpty();
}
