/*
 * Applies row and column edits to the first data element, then shows the table again: row edits
 * through setData, column edits through setDataProvider.
 */
#include "controls/tables/WFTableBase.h"

void WFTableBase::addRowAt(const XmlNode& row, int index)
{
    // With empty data, value(0) gives a default-constructed XmlNode instead of reading out of
    // range.
    TableData::addRowAt(data().value(0), row, index);
    setData(data());
}

void WFTableBase::deleteRowAt(int index)
{
    TableData::deleteRowAt(data().value(0), index);
    setData(data());
}

void WFTableBase::addColumn(const TableColumnData& column)
{
    TableData::addColumn(data().value(0), column);
    setDataProvider(arrRows);
}

void WFTableBase::deleteColumnAt(int position)
{
    // A false result skips the redisplay.
    if (TableData::deleteColumnAt(data().value(0), position))
        setDataProvider(arrRows);
}

QList<XmlNode> WFTableBase::getItemAt(int index) const
{
    if (index < 0 || index >= arrRows.size())
        return {};
    return {arrRows.at(index)};
}

std::optional<TableColumnData> WFTableBase::getColumnData(int position) const
{
    return TableData::getColumnData(arrRows, position);
}
