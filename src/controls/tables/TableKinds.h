#pragma once

#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"
#include "controls/tables/WFDataGridBase.h"
#include "controls/tables/WFTableBase.h"

#include <QPointer>

class ControlFactory;
class WFLabel;
class WFBase;

/// "Table/DataGrid": the table base, whose columns can be dragged wider exactly while autosize is off. With
/// autosize on the grid measures its columns from a typical row and the table takes the grid's size.
class WFDataGrid : public WFDataGridBase {
    Q_OBJECT
public:
    explicit WFDataGrid(QGraphicsItem* parent = nullptr);
    void setWFProperty(const QString& name, const QVariant& value) override;

protected:
    void partAdded(const QString& name, QGraphicsItem* part) override;

private:
    void applyAutoSize();
};

/// "iPhone Picker": the table's rows drawn as a spinning picker: a header row, single-line cells with column
/// rules between them and a selection bar behind one data row. It works out its column widths and row heights
/// itself and writes its natural width as `minwidth`, so it cannot be made narrower than its texts.
///
/// Its own properties (`rowHeight`, `selectedIndex`, ...) are read when the element is bound and whenever one
/// is edited. A cell's in-place edit is reported under the attribute's
/// real name. Nothing in preview changes it. Parts: `header`, `labels`, `gridLines`, `alternatingColors`,
/// `content`, all optional.
class WFIPhonePicker : public WFTableBase, public ITextEditable {
    Q_OBJECT
public:
    explicit WFIPhonePicker(QGraphicsItem* parent = nullptr);
    ~WFIPhonePicker() override;

    void setData(const QList<XmlNode>& data) override;
    void setDataProvider(const QList<XmlNode>& rows) override;
    void refreshData() override;

    int selectedIndex() const { return intSelectedIndex; }
    void setSelectedIndex(int value);
    int headerHeight() const { return intHeaderHeight; }
    void setHeaderHeight(int value);
    int rowHeight() const { return intRowHeight; }
    void setRowHeight(int value);
    bool isColumnSeperator() const { return boolColumnSeperator; }
    void setIsColumnSeperator(bool value);
    bool isRowSeperator() const { return boolRowSeperator; }
    void setIsRowSeperator(bool value) { boolRowSeperator = value; }
    bool hasHeader() const { return boolHasHeader; }
    void setHasHeader(bool value);

    int paddingLeft = 0;
    int paddingRight = 0;

    int columnCount() const { return intColumnCount; }
    QList<WFLabel*> headerCells() const;
    QList<WFLabel*> dataCells() const;
    QList<double> rowHeights() const { return arrRowHeights; }
    /// The rules' x positions and the label widths as laid out.
    QList<double> ruleOffsets() const;
    QList<double> labelWidths() const { return arrLabelWidths; }
    /// The y of the selection bar inside `alternatingColors`.
    double selectionBarY() const;

    /// Stores the value and applies the picker's own properties at once, so that an edit shows when it is made.
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void setMode(const QString& mode) override;
    void removeAllItems() override;

    // ITextEditable: indexes below the column count name header cells, the rest data cells row by row.
    void startEditText(int index = -1) override;
    void endEditText(int index = -1) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override;
    void removeEditEvents() override;
    void modeChanged(const QString& previous, const QString& current) override;

private:
    bool hasAllParts() const;
    /// Makes the cells, rules and selection bar of the rows again, keeping the views that still fit.
    void rebuild();
    void rebuildHeaderCells(bool header);
    void rebuildDataCells(bool header);
    void rebuildRules();
    void rebuildSelectionBar();
    QString columnNameAt(int row, int position, bool header) const;
    /// Each column's width as its widest first line of text and paddings give it.
    QList<double> naturalColumnWidths() const;
    void shareLabelWidths(const QList<double>& natural, double naturalSum, double inner);
    /// The header row grows to its tallest cell.
    void fitHeaderHeight();
    static void placeCell(WFLabel* cell, double x, double top, double rowHeight, double labelWidth);
    void placeHeaderRow();
    /// Places the rows below the header, each as tall as its tallest cell, and the selection bar on the selected
    /// one; gives their height.
    double placeDataRows();
    void placeRules();
    WFLabel* makeCell(const QString& text, int row, int column, const QString& columnName);
    void fillCell(WFLabel* cell, const QString& text, int row, int column, const QString& columnName);
    WFLabel* cellAt(int index) const;

    QPointer<UIComponent> headerPart;
    QPointer<UIComponent> labelsPart;
    QPointer<UIComponent> gridLinesPart;
    QPointer<UIComponent> colorsPart;
    QList<QPointer<WFLabel>> arrHeaderCells;
    QList<QPointer<WFLabel>> arrDataCells;
    QList<QPointer<WFBase>> arrRules;
    QPointer<UIComponent> selectionBar;
    QList<double> arrRowHeights;
    QList<double> arrLabelWidths;
    int intColumnCount = 0;
    int intDataRowCount = 0;
    int intRowHeight = 30;
    int intHeaderHeight = 30;
    int intSelectedIndex = 1;
    int savedSelection = -1;
    bool boolHasHeader = true;
    bool boolColumnSeperator = true;
    bool boolRowSeperator = false;
};

namespace TableKinds {

/// Registers the table and picker kinds and their skins.
void install(ControlFactory& factory);

} // namespace TableKinds
