#pragma once

#include "base/XmlNode.h"
#include "controls/tables/TableData.h"

#include <QList>

#include <optional>

/// Views whose data are rows and columns (tables, pickers): what the row and column operations and the table
/// data editor call. Row indexes count the children of `dataprovider`, the header being 0; column positions
/// count the header's attributes in stored order. Each member edits the bound data in place and rebuilds.
class ITableControl {
public:
    virtual ~ITableControl() = default;
    /// Inserts the row element as row `index` (0 first; at or past the count appends).
    virtual void addRowAt(const XmlNode& row, int index) = 0;
    /// Removes row `index`; nothing when there is none.
    virtual void deleteRowAt(int index) = 0;
    /// Sets the column's texts row by row and lists it in the column order, last when new.
    virtual void addColumn(const TableColumnData& column) = 0;
    /// Removes the column at that position from every row and the column order; nothing when there is none.
    virtual void deleteColumnAt(int position) = 0;
    /// The row with that index as a list of one, or empty.
    virtual QList<XmlNode> getItemAt(int index) const = 0;
    /// The column at that position, in the form `addColumn` takes; none without rows or such a column.
    virtual std::optional<TableColumnData> getColumnData(int position) const = 0;
};
