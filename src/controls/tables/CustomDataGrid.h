#pragma once

#include "toolkit/TextBlock.h"
#include "toolkit/UIComponent.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "toolkit/UITextInput.h"

/// One grid row: each column key's whole text, line feeds included.
using GridRow = QHash<QString, QString>;

/// The live grid of a table: a header row, rows as tall as their wrapped texts, single-cell selection and the
/// table's selected row painted in its selection colour. The touched cell is tinted in the selection colour (in
/// full in preview, faintly in the editor) and outlined by the caret in "caretColor"; in preview the hovered cell
/// takes "rollOverColor".
///
/// Columns take the widths that a typical row needs (autosize), or share the grid's width by what their texts
/// need, until the user drags a separator. Header and cell texts are plain text; a header shows one line. While
/// `editable`, a double tap on a header opens its one-line editor, which Enter or Tab ends and which bubbles
/// "textEdit" true, "datagridHeaderChange" (`index`, `value`, `dataField`) when the text changed, and "textEdit"
/// false; a double tap on a cell opens the cell editor (`itemEditBegin`), which Tab ends and whose end reports
/// `itemEditEnd` with the grid row already holding the new text.
class CustomDataGrid : public UIComponent {
    Q_OBJECT
public:
    struct Column {
        QString dataField;
        QString headerText;
    };

    explicit CustomDataGrid(QGraphicsItem* parent = nullptr);
    ~CustomDataGrid() override;

    const QList<Column>& columns() const { return arrColumns; }
    void setColumns(const QList<Column>& value);
    const QList<GridRow>& rows() const { return arrRows; }
    void setRows(const QList<GridRow>& value);
    int rowCount() const { return int(arrRows.size()); }
    /// With a typical row the columns measure from it and keep their widths; without, they share the width.
    void setTypicalRow(const std::optional<GridRow>& value);
    bool hasTypicalRow() const { return typical.has_value(); }

    QString mode() const { return strMode; }
    void setMode(const QString& value);
    bool hasHeader() const { return boolHasHeader; }
    void setHasHeader(bool value);
    /// The least height of the header row.
    void setHeaderHeight(int value);
    void setRowHeight(int value);
    void setColumnSeparators(bool value);
    void setRowSeparators(bool value);
    bool isEditable() const { return boolEditable; }
    void setEditable(bool value);
    bool resizableColumns() const { return boolResizable; }
    void setResizableColumns(bool value);

    int selectedIndex() const { return intSelectedIndex; }
    void setSelectedIndex(int value);
    /// The grid row painted as selected across the grid; an index without a row paints none.
    int actualSelectedIndex() const { return intActualSelected; }
    void setActualSelectedIndex(int value);
    /// The touched row, or -1.
    int selectedCellRow() const { return cellRow; }

    /// The height of the header row as laid out.
    double headerRowHeight() const { return headerH; }
    /// A grid row's rectangle, below the header; empty for an index without a row.
    QRectF rowBounds(int row) const;
    /// The colour of the header texts.
    QColor headerTextColor() const;
    /// Column widths as laid out.
    QList<double> columnWidths() const { return widths; }

    /// Opens the editor of a cell (row -1: the header cell), as a double tap does.
    void editCell(int row, int column);
    /// Ends an open editor, keeping what it holds.
    void endEdit();
    bool isEditing() const { return editor != nullptr; }
    /// The open editor, or null.
    UITextInput* editorInput() const { return editor; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString shownText() const override;

Q_SIGNALS:
    void itemEditBegin(int row, int column);
    void itemEditEnd(int row, int column);
    void separatorPressed();
    void separatorReleased();
    void headerRowHeightChanged();

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void styleChanged(const QString& name) override;

private:
    struct Cell {
        std::unique_ptr<TextBlock> block;
    };

    TextFormat cellFormat() const;
    void rebuildBlocks();
    QList<double> naturalWidths() const;
    void layOut(double width);
    int columnAt(double x) const;
    int rowAt(double y) const;
    int separatorAt(const QPointF& local) const;
    QRectF cellRect(int row, int column) const;
    /// Hover (preview only), selection and caret of the touched cell, and the editor's cell.
    void paintIndicators(QPainter* painter, const QColor& selection) const;
    void onPress(UIEvent& event);
    void onMove(UIEvent& event);
    void onRelease(UIEvent& event);
    void onClick(UIEvent& event);
    void onDoubleClick(UIEvent& event);
    void finishEdit();

    QList<Column> arrColumns;
    QList<GridRow> arrRows;
    std::optional<GridRow> typical;
    std::vector<Cell> headerCells;
    std::vector<std::vector<Cell>> bodyCells;
    QList<double> widths;
    QList<double> manualWidths;
    QList<double> rowHeights;
    QString strMode;
    QPointer<UITextInput> editor;
    int editRow = -1;
    int editColumn = -1;
    double headerH = 0;
    int intHeaderHeight = 0;
    int intRowHeight = 0;
    int intSelectedIndex = -1;
    int intActualSelected = -1;
    int cellRow = -1;
    int cellColumn = -1;
    int hoverRow = -1;
    int hoverColumn = -1;
    int dragSeparator = -1;
    double dragStartX = 0;
    /// Where the last press began on the stage: a release far from it ends a drag, not a tap.
    std::optional<QPointF> pressedAt;
    double dragStartWidth = 0;
    bool boolHasHeader = true;
    bool boolColumnSeparators = false;
    bool boolRowSeparators = false;
    bool boolEditable = false;
    bool boolResizable = false;
    bool blocksInvalid = true;
    mutable bool headerColoured = false;
};
