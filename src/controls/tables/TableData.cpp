/*
 * Reads and edits the rows and columns of a table inside its live XML element. The functions keep
 * no state: an XmlNode acts as a handle, so writing through a copy of a const one changes the
 * shared tree. Callers bind the rows first and pass that list to the functions that only read. A
 * column position is turned into an attribute name through the first row, and edits then go by
 * that name.
 */
#include "controls/tables/TableData.h"

namespace {

const QString kProvider = QStringLiteral("dataprovider");
const QString kOrder = QStringLiteral("columnorder");
const QString kHeader = QStringLiteral("header");

XmlNode providerOf(const XmlNode& data)
{
    return data ? data.firstElement(kProvider) : XmlNode();
}

/// A text's longest line; of lines of equal length the first.
QString longestLine(const QString& text)
{
    QString longest;
    bool first = true;
    for (const QString& line : text.split(u'\n')) {
        if (first || line.size() > longest.size())
            longest = line;
        first = false;
    }
    return longest;
}

} // namespace

namespace TableData {

// Each element directly under `data` is copied into the new provider and the original removed, so
// the returned nodes are the copies and handles to the old rows no longer point into the table.
// `changed` is only ever set to true, so the caller must start it at false.
QList<XmlNode> bindRows(const XmlNode& data, bool* changed)
{
    if (!data)
        return {};
    if (const XmlNode provider = providerOf(data))
        return provider.elements();
    const QList<XmlNode> old = data.elements();
    if (old.isEmpty())
        return {};
    XmlNode provider = XmlNode::element(kProvider);
    for (const XmlNode& row : old) {
        provider.appendChild(row.deepCopy());
        XmlNode(data).removeChild(row);
    }
    XmlNode(data).appendChild(provider);
    if (changed)
        *changed = true;
    return provider.elements();
}

// An existing order is returned as it stands, even when it disagrees with the header; `build`
// matters only when there is none.
QList<XmlNode> columnOrder(const XmlNode& data, const QList<XmlNode>& rows, bool build, bool* changed)
{
    if (!data)
        return {};
    if (const XmlNode order = data.firstElement(kOrder))
        return order.elements(u"column");
    if (!build || !hasHeader(rows))
        return {};
    XmlNode order = XmlNode::element(kOrder);
    for (const auto& [name, text] : rows.first().attributes()) {
        XmlNode column = XmlNode::element(QStringLiteral("column"));
        column.setAttribute(QStringLiteral("name"), name);
        order.appendChild(column);
    }
    XmlNode(data).appendChild(order);
    if (changed)
        *changed = true;
    return order.elements(u"column");
}

bool hasHeader(const QList<XmlNode>& rows)
{
    return !rows.isEmpty() && rows.first().name() == kHeader;
}

QString columnNameAt(const QList<XmlNode>& rows, int position)
{
    if (rows.isEmpty())
        return {};
    const QList<XmlNode::Attribute>& header = rows.first().attributes();
    return position >= 0 && position < header.size() ? header.at(position).first : QString();
}

void addRowAt(const XmlNode& data, const XmlNode& row, int index)
{
    XmlNode provider = providerOf(data);
    if (!provider || !row)
        return;
    const int count = int(provider.elements().size());
    if (index >= count)
        provider.appendChild(row);
    else
        provider.insertElement(std::max(0, index), row);
}

// Without a provider the row list is empty, so the range check also keeps removeChild away from a
// null node.
void deleteRowAt(const XmlNode& data, int index)
{
    XmlNode provider = providerOf(data);
    const QList<XmlNode> rows = provider ? provider.elements() : QList<XmlNode>();
    if (index >= 0 && index < rows.size())
        provider.removeChild(rows.at(index));
}

void addColumn(const XmlNode& data, const TableColumnData& column)
{
    if (!data || column.columnName.isEmpty())
        return;
    const QList<XmlNode> rows = providerOf(data) ? providerOf(data).elements() : QList<XmlNode>();
    // Values pair with rows by index, header first; rows beyond the last value keep what they had.
    for (int i = 0; i < column.arrColumnValues.size() && i < rows.size(); ++i)
        XmlNode(rows.at(i)).setAttribute(column.columnName, column.arrColumnValues.at(i));
    XmlNode order = data.firstElement(kOrder);
    if (!order)
        return;
    for (const XmlNode& listed : order.elements(u"column")) {
        if (listed.attribute(u"name") == column.columnName)
            return;
    }
    XmlNode added = XmlNode::element(QStringLiteral("column"));
    added.setAttribute(QStringLiteral("name"), column.columnName);
    order.appendChild(added);
}

bool deleteColumnAt(const XmlNode& data, int position)
{
    const QList<XmlNode> rows = providerOf(data) ? providerOf(data).elements() : QList<XmlNode>();
    // The name is looked up before the loop, since removing the attribute from the first row
    // shifts the positions after it.
    const QString name = columnNameAt(rows, position);
    if (name.isEmpty())
        return false;
    for (const XmlNode& row : rows)
        XmlNode(row).removeAttribute(name);
    if (XmlNode order = data.firstElement(kOrder)) {
        for (const XmlNode& listed : order.elements(u"column")) {
            if (listed.attribute(u"name") == name)
                order.removeChild(listed);
        }
    }
    return true;
}

std::optional<TableColumnData> getColumnData(const QList<XmlNode>& rows, int position)
{
    const QString name = columnNameAt(rows, position);
    if (name.isEmpty())
        return std::nullopt;
    TableColumnData column{.columnName = name, .arrColumnValues = {}};
    // A row without the attribute still adds an entry, which keeps the texts aligned with the row
    // indexes that addColumn pairs them by.
    for (const XmlNode& row : rows)
        column.arrColumnValues.append(row.attribute(name));
    return column;
}

QHash<QString, QString> typicalRow(const QList<XmlNode>& rows)
{
    QHash<QString, QString> typical;
    for (int r = 0; r < rows.size(); ++r) {
        for (const auto& [name, text] : rows.at(r).attributes()) {
            const QString candidate = longestLine(text);
            const auto found = typical.constFind(name);
            // The stored text already carries its "00", so a later line must reach that padded
            // length: after "Name", stored as 6 characters, "Alice" with 5 loses and "Robert" with
            // 6 wins and is stored as 8.
            if (r == 0 || found == typical.cend() || found->size() <= candidate.size())
                typical.insert(name, candidate + u"00"_qs);
        }
    }
    return typical;
}

} // namespace TableData
