#pragma once

#include "controls/core/WFBase.h"
#include "controls/tables/ITableControl.h"

/// The base of the table kinds: the rows bound from the element's table data, and the row and column edits,
/// which change that data in place and show it again.
class WFTableBase : public WFBase, public ITableControl {
    Q_OBJECT
public:
    using WFBase::WFBase;

    /// The children of `dataprovider`, header first.
    QList<XmlNode> dataProvider() const { return arrRows; }
    /// Shows these rows.
    virtual void setDataProvider(const QList<XmlNode>& rows) = 0;

    void addRowAt(const XmlNode& row, int index) override;
    void deleteRowAt(int index) override;
    void addColumn(const TableColumnData& column) override;
    void deleteColumnAt(int position) override;
    QList<XmlNode> getItemAt(int index) const override;
    std::optional<TableColumnData> getColumnData(int position) const override;

protected:
    QList<XmlNode> arrRows;
};
