#pragma once

#include "base/XmlNode.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// A column's key and its texts by row index, header first: what a column delete gives back to undo it.
struct TableColumnData {
    QString columnName;
    QStringList arrColumnValues;
};

/// The table data format of row-and-column controls, over the live `data` element:
///
///     <data><dataprovider><header col1="Name" .../><row col1="Ada" .../>...</dataprovider>
///           <columnorder><column name="col1"/>...</columnorder></data>
///
/// The header is row index 0; data rows follow. Column positions count the header's attributes in stored order,
/// which may differ from the column order. Texts are attribute values and may hold line feeds.
namespace TableData {

/// The rows of a bound `data` element. Older documents keep `header` and `row` directly under `data`: they are
/// moved into a new `dataprovider` and `changed` is set. Empty without rows.
QList<XmlNode> bindRows(const XmlNode& data, bool* changed = nullptr);
/// The `column` children of `columnorder`. With `build`, data whose first row is a header and that has no
/// `columnorder` gets one, a `column` per header attribute in the header's order, and `changed` is set.
QList<XmlNode> columnOrder(const XmlNode& data, const QList<XmlNode>& rows, bool build, bool* changed = nullptr);

bool hasHeader(const QList<XmlNode>& rows);
/// The header attribute's name at a column position; empty when there is none.
QString columnNameAt(const QList<XmlNode>& rows, int position);

/// Inserts the row as child `index` of `dataprovider` (past the end appends).
void addRowAt(const XmlNode& data, const XmlNode& row, int index);
/// Removes child `index` of `dataprovider`; nothing when there is none.
void deleteRowAt(const XmlNode& data, int index);
/// Sets the column's texts row by row (values past the last row are dropped) and lists it in the column order.
void addColumn(const XmlNode& data, const TableColumnData& column);
/// Removes the column at that position from every row and from the column order; false when there is none.
bool deleteColumnAt(const XmlNode& data, int position);
/// The column at that position, header first; none without rows or without such a column.
std::optional<TableColumnData> getColumnData(const QList<XmlNode>& rows, int position);

/// The text that the widest cell of each column needs, for measuring columns: each column's longest line, where
/// a later row wins only when it is at least two characters longer, followed by "00".
QHash<QString, QString> typicalRow(const QList<XmlNode>& rows);

} // namespace TableData
