#pragma once

#include "controls/core/ControlAbilities.h"
#include "controls/core/SlotScrollBar.h"
#include "controls/core/WFBase.h"
#include "controls/tables/WFTableBase.h"

#include <QPointer>

#include "controls/tables/CustomDataGrid.h"

/// The view of table controls: binds the table data of its element to the skin's grid (`datagrid`), sizes
/// itself from the grid, shows the header band, separators, the selected row and an optional scroll bar, and
/// reports every header or cell edit as "labelUpdated" (`property` "label", `text`, `numRowIndex`,
/// `strColumnName`) followed at once by "textCreated". It writes no text into the element itself: the screen
/// view's text change does, then calls `refreshData`.
///
/// Binding moves rows of the old format into `dataprovider` and adds a missing `columnorder`, marking the
/// document changed. The selected row of the edit mode comes back after preview. Skin parts: `datagrid`,
/// `scrollbar` and `content`, all optional.
class WFDataGridBase : public WFTableBase, public ITextEditable {
    Q_OBJECT
public:
    explicit WFDataGridBase(QGraphicsItem* parent = nullptr);
    ~WFDataGridBase() override;

    void setData(const QList<XmlNode>& data) override;
    void setDataProvider(const QList<XmlNode>& rows) override;
    QList<XmlNode> columnOrder() const { return arrColumnOrder; }

    int selectedIndex() const { return intSelectedIndex; }
    void setSelectedIndex(int value);
    int headerHeight() const { return intHeaderHeight; }
    void setHeaderHeight(int value);
    int rowHeight() const { return intRowHeight; }
    void setRowHeight(int value);
    bool isColumnSeperator() const { return boolColumnSeperator; }
    void setIsColumnSeperator(bool value);
    bool isRowSeperator() const { return boolRowSeperator; }
    void setIsRowSeperator(bool value);
    bool hasHeader() const { return boolHasHeader; }
    void setHasHeader(bool value);
    bool vScrollBar() const { return scrollBar.isOn(); }
    void setVScrollBar(bool value);
    int vScrollBarPosition() const { return scrollBar.position(); }
    void setVScrollBarPosition(int value);
    /// The scroll bar view while one is shown.
    WFBase* scrollBarView() const { return scrollBar.bar(); }

    CustomDataGrid* grid() const { return datagrid; }
    /// Copies background, text and theme styles and the table's flags to the grid; the skin calls it whenever
    /// it rebuilds.
    void resetDataGridStyles();

    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void setMode(const QString& mode) override;
    void refreshData() override;
    void removeAllItems() override;

    // ITextEditable: texts are edited through the grid.
    void startEditText(int) override { }
    void endEditText(int index = -1) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void commitProperties() override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override;
    void removeEditEvents() override;
    void modeChanged(const QString& previous, const QString& current) override;

    /// Rebuilds the grid's columns and rows from the bound rows.
    void buildGrid();

private:
    void bindGrid(bool on);
    void onCellEditEnd(int row, int column);
    void onHeaderChange(UIEvent& event);
    void reportEdit(int rowIndex, const QString& columnName, const QString& text);
    void sayTextEdit(bool editing);

    QList<XmlNode> arrColumnOrder;
    QPointer<CustomDataGrid> datagrid;
    SlotScrollBar scrollBar{SlotScrollBar::Fit::RightEdge};
    int intSelectedIndex = -1;
    int savedSelection = 0;
    int intHeaderHeight = 0;
    int intRowHeight = 0;
    int headerListener = 0;
    bool boolColumnSeperator = false;
    bool boolRowSeperator = false;
    bool boolHasHeader = true;
};
