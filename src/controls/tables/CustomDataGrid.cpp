/*
 * Draws a table of text cells under a header row, and handles touching cells, dragging column
 * edges and editing texts in place. The setters store their values and mark what is stale;
 * layOut() then rebuilds the text blocks if needed and works out the column widths, row heights
 * and header height. Painting, hit testing and the editor's placement all read those three
 * results, so they agree with each other only as of the last layout. A single text input serves
 * header and body alike, with row -1 standing for the header. What it holds is written back to the
 * columns or rows when the edit finishes.
 */
#include "controls/tables/CustomDataGrid.h"

#include "base/Numbers.h"
#include "controls/core/WFBase.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/ColorUtil.h"
#include "skinning/SketchPen.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"
#include "toolkit/UITextInput.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Space around a cell's text.
constexpr double kPadX = 5;
constexpr double kPadY = 4;
// Space above and below a header text.
constexpr double kHeaderPadY = 6;
// The floor for a column's width, whether it is measured, shared out or dragged.
constexpr double kMinColumn = 20;
// How near a column edge a press in the header takes the separator.
constexpr double kGrip = 5;
constexpr quint32 kPlainHeader = 0xCCCCCC;

// The position is in scene coordinates; callers map it with mapFromScene() before comparing it
// with column widths or row heights.
QPointF stagePoint(const UIEvent& event)
{
    return {event.field(u"stageX"_qs).toDouble(), event.field(u"stageY"_qs).toDouble()};
}

} // namespace

CustomDataGrid::CustomDataGrid(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setHasContents(true);
    setTouchFill(true);
    setPaintMargin(2);
    addEventListener(QString::fromLatin1(PointerEvents::MOUSE_DOWN), this, [this](UIEvent& e) { onPress(e); });
    addEventListener(QString::fromLatin1(PointerEvents::MOUSE_MOVE), this, [this](UIEvent& e) { onMove(e); });
    addEventListener(QString::fromLatin1(PointerEvents::MOUSE_UP), this, [this](UIEvent& e) { onRelease(e); });
    addEventListener(QString::fromLatin1(PointerEvents::CLICK), this, [this](UIEvent& e) { onClick(e); });
    addEventListener(QString::fromLatin1(PointerEvents::DOUBLE_CLICK), this, [this](UIEvent& e) { onDoubleClick(e); });
}

CustomDataGrid::~CustomDataGrid() = default;

// Contents.

void CustomDataGrid::setColumns(const QList<Column>& value)
{
    // Dragged widths belong to columns by index, so they are dropped when the count changes and
    // kept when columns are merely renamed or replaced one for one.
    if (value.size() != arrColumns.size())
        manualWidths.clear();
    arrColumns = value;
    blocksInvalid = true;
    invalidateSize();
    invalidateDisplayList();
}

void CustomDataGrid::setRows(const QList<GridRow>& value)
{
    arrRows = value;
    // The touched cell is remembered by index and stays while its row exists: with row 3 touched,
    // a new list of three rows (0 to 2) clears it.
    if (cellRow >= rowCount())
        cellRow = cellColumn = -1;
    // The blocks are not rebuilt here but in the next layOut(), so several changes in a row cost
    // one rebuild.
    blocksInvalid = true;
    invalidateSize();
    invalidateDisplayList();
}

// While a typical row is set, its texts alone decide the column widths. Setting one also forgets
// dragged widths, so taking it away later returns the columns to sharing the grid's width.
void CustomDataGrid::setTypicalRow(const std::optional<GridRow>& value)
{
    typical = value;
    if (typical)
        manualWidths.clear();
    invalidateSize();
    invalidateDisplayList();
}

// Flags.

void CustomDataGrid::setMode(const QString& value)
{
    if (value == strMode)
        return;
    // The cell a preview user touched is forgotten with the preview.
    if (WFBase::isPreview(strMode))
        cellRow = cellColumn = -1;
    // Assigned only after the test above, which needs the mode being left.
    strMode = value;
    hoverRow = hoverColumn = -1;
    // A preview takes no edits, so an open one is finished, which keeps the text typed so far.
    if (WFBase::isPreview(value))
        endEdit();
    update();
}

void CustomDataGrid::setHasHeader(bool value)
{
    boolHasHeader = value;
    update();
}

void CustomDataGrid::setHeaderHeight(int value)
{
    if (value == intHeaderHeight)
        return;
    intHeaderHeight = value;
    invalidateSize();
    invalidateDisplayList();
}

void CustomDataGrid::setRowHeight(int value)
{
    intRowHeight = value;
}

void CustomDataGrid::setColumnSeparators(bool value)
{
    boolColumnSeparators = value;
    update();
}

void CustomDataGrid::setRowSeparators(bool value)
{
    boolRowSeparators = value;
    update();
}

void CustomDataGrid::setEditable(bool value)
{
    boolEditable = value;
    // Ending the edit stores its text; it does not cancel it.
    if (!value)
        endEdit();
}

void CustomDataGrid::setResizableColumns(bool value)
{
    boolResizable = value;
}

// Needs no repaint, since the painted band follows the actual selected index.
void CustomDataGrid::setSelectedIndex(int value)
{
    intSelectedIndex = value;
}

// An index outside the rows paints no band, because rowBounds() gives an empty rectangle for it.
void CustomDataGrid::setActualSelectedIndex(int value)
{
    intActualSelected = value;
    update();
}

// Measuring and layout.

TextFormat CustomDataGrid::cellFormat() const
{
    TextFormat format;
    format.family = styleText(u"fontFamily"_qs);
    // The lower limit of 2 keeps a line height above zero, which the fallback heights in layOut()
    // are worked out from.
    format.pixelSize = std::max(2.0, Numbers::finite(styleNumber(u"fontSize"_qs, 12), 12));
    format.bold = styleText(u"fontWeight"_qs) == u"bold";
    format.italic = styleText(u"fontStyle"_qs) == u"italic";
    format.underline = styleText(u"textDecoration"_qs) == u"underline";
    format.color = ColorUtil::toQColor(SkinUtil::colorValue(getStyle(u"color"_qs)));
    return format;
}

// The switch happens only when this runs, which rebuildBlocks() sees to for each header. A change
// of the header colour therefore has to mark the blocks invalid, as styleChanged() does.
QColor CustomDataGrid::headerTextColor() const
{
    // Header texts keep their own black until the table's header colour leaves the plain grey once; from then
    // on they follow the table's text colour.
    if (SkinUtil::colorValue(getStyle(u"headerColor"_qs)) != kPlainHeader)
        headerColoured = true;
    return headerColoured ? ColorUtil::toQColor(SkinUtil::colorValue(getStyle(u"color"_qs))) : QColor(Qt::black);
}

// Called at the start of every layout and returns at once unless contents or text styles have
// changed.
void CustomDataGrid::rebuildBlocks()
{
    if (!blocksInvalid)
        return;
    blocksInvalid = false;
    const TextFormat format = cellFormat();
    auto make = [&format](const QString& text) {
        Cell cell{std::make_unique<TextBlock>()};
        cell.block->setFormat(format);
        cell.block->setText(text);
        return cell;
    };
    headerCells.clear();
    bodyCells.clear();
    for (const Column& column : std::as_const(arrColumns)) {
        headerCells.push_back(make(column.headerText));
        TextBlock& block = *headerCells.back().block;
        // The block already has the cell format; a header differs from it in colour alone.
        TextFormat header = format;
        header.color = headerTextColor();
        block.setFormat(header);
        // A header shows one line, as a header row does.
        block.setMaxLines(1);
    }
    for (const GridRow& row : std::as_const(arrRows)) {
        std::vector<Cell> cells;
        // Cells are made in column order, so index c means the same column in a body row, in the
        // headers and in the widths.
        for (const Column& column : std::as_const(arrColumns))
            cells.push_back(make(row.value(column.dataField)));
        bodyCells.push_back(std::move(cells));
    }
}

QList<double> CustomDataGrid::naturalWidths() const
{
    QList<double> result;
    const TextFormat format = cellFormat();
    TextBlock probe;
    probe.setFormat(format);
    for (int c = 0; c < arrColumns.size(); ++c) {
        double need = 0;
        if (typical) {
            probe.setText(typical->value(arrColumns.at(c).dataField));
            need = probe.naturalWidth();
        } else {
            need = headerCells.size() > size_t(c) ? headerCells[size_t(c)].block->naturalWidth() : 0;
            for (const std::vector<Cell>& cells : bodyCells) {
                if (size_t(c) < cells.size())
                    need = std::max(need, cells[size_t(c)].block->naturalWidth());
            }
        }
        result.append(std::max(kMinColumn, std::ceil(need + 2 * kPadX)));
    }
    return result;
}

// The order matters: natural widths are taken with the texts unwrapped, the final widths are
// settled from them, and only then are the texts wrapped to those widths and their heights read.
// Changing a width afterwards would leave the row heights wrong.
void CustomDataGrid::layOut(double width)
{
    rebuildBlocks();
    // What a text needs is measured on one line of its own, not at the width an earlier pass wrapped it to.
    for (Cell& cell : headerCells)
        cell.block->setWidthLimit(qInf());
    for (std::vector<Cell>& cells : bodyCells) {
        for (Cell& cell : cells)
            cell.block->setWidthLimit(qInf());
    }
    const QList<double> natural = naturalWidths();
    widths = natural;
    // With a typical row the natural widths stand as they are. Otherwise dragged widths win if
    // there is one for each column, and failing that the columns share the given width.
    if (!typical && !natural.isEmpty()) {
        if (manualWidths.size() == natural.size()) {
            widths = manualWidths;
        } else {
            // Columns share the width by what their texts need, the last taking what rounding leaves.
            double total = 0;
            for (double w : natural)
                total += w;
            double used = 0;
            for (int c = 0; c < widths.size(); ++c) {
                const bool last = c == widths.size() - 1;
                // Natural widths of 40, 60 and 100 in a grid 301 wide give 60 and 90 after
                // rounding down, and the last column takes the remaining 151. In a grid only 50
                // wide all three are raised to 20, so together they can exceed the grid. The total
                // is never zero, since every natural width is at least the minimum.
                widths[c] = last ? std::max(kMinColumn, width - used)
                                 : std::max(kMinColumn, std::floor(width * natural.at(c) / total));
                used += widths.at(c);
            }
        }
    }
    double header = 0;
    for (size_t c = 0; c < headerCells.size(); ++c) {
        TextBlock& block = *headerCells[c].block;
        block.setWidthLimit(std::max(1.0, widths.value(int(c)) - 2 * kPadX));
        header = std::max(header, block.size().height());
    }
    // Without header cells one line of text is assumed: a font of 12 gives 15.6.
    if (header <= 0)
        header = cellFormat().pixelSize * 1.3;
    // The header height that was set is a minimum. A text 15.6 high needs 27.6 with its padding,
    // so a set height of 20 gives a row of 28, while 40 stays 40.
    const double headerRow = std::max(double(intHeaderHeight), std::ceil(header + 2 * kHeaderPadY));
    rowHeights.clear();
    for (std::vector<Cell>& cells : bodyCells) {
        // Starting from one line keeps a row of empty texts from collapsing; with a font of 12 it
        // is 15.6 + 8, rounded up to 24.
        double tallest = cellFormat().pixelSize * 1.3;
        for (size_t c = 0; c < cells.size(); ++c) {
            cells[c].block->setWidthLimit(std::max(1.0, widths.value(int(c)) - 2 * kPadX));
            tallest = std::max(tallest, cells[c].block->size().height());
        }
        rowHeights.append(std::ceil(tallest + 2 * kPadY));
    }
    // Layout runs for measuring as well as for display, so the signal is sent only on a real
    // change, and after the new height is stored for listeners to read.
    if (headerRow != headerH) {
        headerH = headerRow;
        Q_EMIT headerRowHeightChanged();
    }
}

void CustomDataGrid::measure()
{
    // Shared columns wrap at the width they have now; typical ones do not depend on it.
    layOut(typical ? 0 : width());
    // The measured width adds up the natural widths rather than the dragged or shared ones, while
    // the height comes from the rows as just wrapped.
    double w = 0;
    for (double column : naturalWidths())
        w += column;
    double h = headerH;
    for (double row : std::as_const(rowHeights))
        h += row;
    setMeasuredSize(w, h);
}

void CustomDataGrid::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    layOut(width);
    if (editor) {
        // The editor is placed again on each pass, so it follows its cell when columns or rows
        // change size.
        const QRectF rect = cellRect(editRow, editColumn);
        editor->setPos(rect.topLeft() + QPointF(kPadX, editRow < 0 ? kHeaderPadY : kPadY));
        editor->setActualSize(std::max(10.0, rect.width() - 2 * kPadX),
            std::max(10.0, rect.height() - 2 * (editRow < 0 ? kHeaderPadY : kPadY)));
    }
    update();
}

void CustomDataGrid::styleChanged(const QString& name)
{
    UIComponent::styleChanged(name);
    if (SkinUtil::isTextStyleChange(name) || name.isEmpty() || name == u"headerColor") {
        blocksInvalid = true;
        invalidateSize();
    }
    // Colours that are read while painting need no new blocks; the display pass ends in update(),
    // which repaints with them.
    invalidateDisplayList();
}

// Rows start below the header: with a header of 28 and rows of 24, row 2 begins at 76. The width
// is that of the columns together, which may differ from the grid's own.
QRectF CustomDataGrid::rowBounds(int row) const
{
    if (row < 0 || row >= rowHeights.size())
        return {};
    double y = headerH;
    for (int r = 0; r < row; ++r)
        y += rowHeights.at(r);
    double w = 0;
    for (double column : widths)
        w += column;
    return {0, y, w, rowHeights.at(row)};
}

// A negative row means the header, the same convention the editing code uses.
QRectF CustomDataGrid::cellRect(int row, int column) const
{
    double x = 0;
    for (int c = 0; c < column && c < widths.size(); ++c)
        x += widths.at(c);
    const double w = widths.value(column);
    if (row < 0)
        return {x, 0, w, headerH};
    const QRectF band = rowBounds(row);
    return {x, band.y(), w, band.height()};
}

// An x on an edge belongs to the column to its right: with widths 60 and 90, 59.9 is column 0, 60
// is column 1, and 150 is past the last and gives -1.
int CustomDataGrid::columnAt(double x) const
{
    double edge = 0;
    for (int c = 0; c < widths.size(); ++c) {
        edge += widths.at(c);
        if (x < edge)
            return c;
    }
    return -1;
}

// Finds an edge in the header only and returns the column to its left, the one a drag resizes.
// With a first edge at 60, an x of 56 takes it. Columns are at least 20 wide and the grip reaches
// 5 each way, so two edges never compete. The last column's right edge counts too.
int CustomDataGrid::separatorAt(const QPointF& local) const
{
    if (local.y() < 0 || local.y() > headerH)
        return -1;
    double edge = 0;
    for (int c = 0; c < widths.size(); ++c) {
        edge += widths.at(c);
        if (std::abs(local.x() - edge) <= kGrip)
            return c;
    }
    return -1;
}

// Painting.

void CustomDataGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Paint order decides what covers what: selected row, hover and touched cell, texts, then
    // separators on top.
    const QColor selection = ColorUtil::toQColor(SkinUtil::colorValue(getStyle(u"selectionColor"_qs)));
    painter->setPen(Qt::NoPen);
    // The table's selected row, across the whole grid.
    if (const QRectF band = rowBounds(intActualSelected); !band.isEmpty())
        painter->fillRect(QRectF(band.x(), band.y(), width(), band.height()), selection);
    paintIndicators(painter, selection);

    for (size_t c = 0; c < headerCells.size(); ++c) {
        // The cell being edited is left out, since the editor shows its text.
        if (editor && editRow < 0 && editColumn == int(c))
            continue;
        const QRectF rect = cellRect(-1, int(c));
        const TextBlock& block = *headerCells[c].block;
        const double y = std::max(0.0, (rect.height() - block.size().height()) / 2);
        painter->save();
        // A one-line header or a long word may be wider than its column; the clip keeps it out of
        // the next one.
        painter->setClipRect(rect, Qt::IntersectClip);
        block.draw(painter, QPointF(rect.x() + kPadX, y));
        painter->restore();
    }
    for (size_t r = 0; r < bodyCells.size(); ++r) {
        for (size_t c = 0; c < bodyCells[r].size(); ++c) {
            if (editor && editRow == int(r) && editColumn == int(c))
                continue;
            const QRectF rect = cellRect(int(r), int(c));
            painter->save();
            painter->setClipRect(rect, Qt::IntersectClip);
            bodyCells[r][c].block->draw(painter, rect.topLeft() + QPointF(kPadX, kPadY));
            painter->restore();
        }
    }

    SketchPen pen(ColorUtil::toQColor(SkinUtil::colorValue(getStyle(u"borderColor"_qs))), 1);
    painter->setRenderHint(QPainter::Antialiasing);
    const double bottom = rowHeights.isEmpty() ? headerH : rowBounds(int(rowHeights.size()) - 1).bottom();
    if (boolColumnSeparators) {
        double x = 0;
        // Lines run between columns only, so the last column gets none at its right edge. They
        // reach down to the grid's bottom or the last row's, whichever is lower.
        for (int c = 0; c + 1 < widths.size(); ++c) {
            x += std::max(1.0, widths.at(c));
            pen.drawLine(*painter, QPointF(x, 1), QPointF(x, std::max(bottom, height())));
        }
    }
    if (boolRowSeparators) {
        pen.drawLine(*painter, QPointF(0, headerH), QPointF(width(), headerH));
        // The last row has no line under it, just as the last column has none beside it.
        for (int r = 0; r + 1 < rowHeights.size(); ++r) {
            const double y = rowBounds(r).bottom();
            pen.drawLine(*painter, QPointF(0, y), QPointF(width(), y));
        }
    }
}

void CustomDataGrid::paintIndicators(QPainter* painter, const QColor& selection) const
{
    const bool preview = WFBase::isPreview(strMode);
    // Hovering shows only in preview, where the hovered cell takes the roll-over colour in full.
    if (preview && hoverRow >= 0 && hoverColumn >= 0)
        painter->fillRect(
            cellRect(hoverRow, hoverColumn), ColorUtil::toQColor(SkinUtil::colorValue(getStyle(u"rollOverColor"_qs))));
    if (cellRow >= 0 && cellColumn >= 0) {
        // Filled after the hover colour, so it lies over it when the touched cell is also the
        // hovered one.
        painter->fillRect(cellRect(cellRow, cellColumn), ColorUtil::toQColor(selection.rgb(), preview ? 1 : 0.2));
        // The caret outlines the touched cell inside its edges, so neighbours and separators keep theirs.
        const QRectF caret = cellRect(cellRow, cellColumn).adjusted(0.5, 0.5, -0.5, -0.5);
        if (caret.width() > 0 && caret.height() > 0) {
            painter->save();
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(ColorUtil::toQColor(SkinUtil::colorValue(getStyle(u"caretColor"_qs))), 1));
            painter->drawRect(caret);
            painter->restore();
        }
    }
    // Under an open editor the cell is filled in the table's background, hiding what it showed.
    if (editor)
        painter->fillRect(
            cellRect(editRow, editColumn), ColorUtil::toQColor(SkinUtil::colorValue(getStyle(u"backgroundColor"_qs))));
}

// Headers first, then the rows, one text per line. It reads the columns and rows themselves, so it
// is current even before the blocks are rebuilt.
QString CustomDataGrid::shownText() const
{
    QStringList texts;
    for (const Column& column : arrColumns)
        texts.append(column.headerText);
    for (const GridRow& row : arrRows) {
        for (const Column& column : arrColumns)
            texts.append(row.value(column.dataField));
    }
    return texts.join(u'\n');
}

// Touches.

void CustomDataGrid::onPress(UIEvent& event)
{
    // Noted before the return below, because onClick() needs it in every mode, not just when a
    // column can be dragged.
    pressedAt = stagePoint(event);
    if (!boolResizable || WFBase::isPreview(strMode))
        return;
    const QPointF local = mapFromScene(stagePoint(event));
    dragSeparator = separatorAt(local);
    if (dragSeparator < 0)
        return;
    // The drag starts from the widths now shown, so the other columns stay put. From this press on
    // the columns no longer share the grid's width, until their count changes or a typical row is
    // set.
    manualWidths = widths;
    dragStartX = local.x();
    dragStartWidth = widths.value(dragSeparator);
    Q_EMIT separatorPressed();
}

void CustomDataGrid::onMove(UIEvent& event)
{
    const QPointF local = mapFromScene(stagePoint(event));
    if (WFBase::isPreview(strMode)) {
        const int row = rowAt(local.y());
        // Over the header or below the rows there is no row, so no column is looked up and nothing
        // there hovers.
        const int column = row >= 0 ? columnAt(local.x()) : -1;
        if (row != hoverRow || column != hoverColumn) {
            // Row and column are cleared together, so a place right of the last column leaves no
            // half-set hover.
            hoverRow = column >= 0 ? row : -1;
            hoverColumn = column;
            update();
        }
    }
    // The dragged widths can be cleared in the middle of a drag by new columns or a typical row,
    // hence the check against their size.
    if (dragSeparator < 0 || dragSeparator >= manualWidths.size())
        return;
    // Worked out from where the drag began, not from the previous move, so nothing drifts and the
    // edge meets the pointer again after hitting the minimum. A column of 60 pressed at x 58
    // becomes 85 at x 83, and at x 10 it would be 12 and is held at 20.
    manualWidths[dragSeparator] = std::max(kMinColumn, std::round(dragStartWidth + local.x() - dragStartX));
    invalidateDisplayList();
}

void CustomDataGrid::onRelease(UIEvent&)
{
    if (dragSeparator < 0)
        return;
    dragSeparator = -1;
    Q_EMIT separatorReleased();
}

int CustomDataGrid::rowAt(double y) const
{
    for (int r = 0; r < rowHeights.size(); ++r) {
        const QRectF band = rowBounds(r);
        if (y >= band.top() && y < band.bottom())
            return r;
    }
    return -1;
}

void CustomDataGrid::onClick(UIEvent& event)
{
    // A press that moved the table, or swept over the grid, touched no cell.
    const std::optional<QPointF> pressed = std::exchange(pressedAt, std::nullopt);
    // The distance is the sum of both directions, so 6 right and 5 down counts as 11. A click
    // without a noted press passes.
    if (pressed && (stagePoint(event) - *pressed).manhattanLength() > QApplication::startDragDistance())
        return;
    const QPointF local = mapFromScene(stagePoint(event));
    const int column = columnAt(local.x());
    const int row = rowAt(local.y());
    // A click on the header or outside the cells leaves the touched cell as it was.
    if (row < 0 || column < 0)
        return;
    cellRow = row;
    cellColumn = column;
    update();
}

void CustomDataGrid::onDoubleClick(UIEvent& event)
{
    if (!boolEditable || WFBase::isPreview(strMode) || editor)
        return;
    const QPointF local = mapFromScene(stagePoint(event));
    const int column = columnAt(local.x());
    if (column < 0)
        return;
    // The header is tested first, since rowAt() knows only body rows and gives -1 there.
    if (local.y() < headerH) {
        editCell(-1, column);
        return;
    }
    if (const int row = rowAt(local.y()); row >= 0)
        editCell(row, column);
}

// Editing.

void CustomDataGrid::editCell(int row, int column)
{
    // A negative row passes on purpose, as it stands for the header; one edit is open at a time.
    if (editor || column < 0 || column >= arrColumns.size() || row >= rowCount())
        return;
    // Set before the editor exists, since the layout finds the editor's place from these two.
    editRow = row;
    editColumn = column;
    if (row < 0)
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_EDIT, true, false, true));
    else
        Q_EMIT itemEditBegin(row, column);
    editor = new UITextInput(this);
    editor->setStyle(u"backgroundAlpha"_qs, 1);
    for (const QString& name : {u"paddingTop"_qs, u"paddingLeft"_qs, u"paddingBottom"_qs, u"paddingRight"_qs})
        editor->setStyle(name, 0);
    for (const QString& name :
        {u"fontFamily"_qs, u"fontSize"_qs, u"fontWeight"_qs, u"fontStyle"_qs, u"textDecoration"_qs, u"color"_qs})
        editor->setStyle(name, getStyle(name));
    // A header shows one line, so Enter ends its edit; a cell's text may break its line.
    editor->setSingleLine(row < 0);
    const QString field = arrColumns.at(column).dataField;
    editor->setText(row < 0 ? arrColumns.at(column).headerText : arrRows.at(row).value(field));
    connect(editor, &UITextInput::editingFinished, this, &CustomDataGrid::finishEdit);
    // The layout is forced now so that the editor has its place and size before input begins.
    invalidateDisplayList();
    validateNow();
    editor->beginInput();
    editor->selectAll();
}

void CustomDataGrid::endEdit()
{
    if (editor)
        finishEdit();
}

void CustomDataGrid::finishEdit()
{
    if (!editor)
        return;
    const QString text = editor->text();
    UITextInput* closing = editor;
    // Cleared first, so that a second call while the editor is being closed returns at the top
    // instead of storing the text twice.
    editor = nullptr;
    closing->disconnect(this);
    removeChild(closing);
    // Deleted later, not at once, because this may be running inside the editor's own
    // editingFinished signal.
    closing->deleteLater();
    const int row = editRow;
    const int column = editColumn;
    editRow = editColumn = -1;
    // The columns may have been replaced by fewer during the edit; the text then has nowhere to go
    // and is dropped.
    if (column < 0 || column >= arrColumns.size()) {
        update();
        return;
    }
    Column& edited = arrColumns[column];
    if (row < 0) {
        QString shown = edited.headerText;
        // The header was edited on one line, so its breaks are compared as spaces. A header of two
        // lines that comes back joined by a space is not taken for a change and keeps its break.
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (text != shown) {
            edited.headerText = text;
            blocksInvalid = true;
            dispatchEvent(UIEvent(u"datagridHeaderChange"_qs, true, false,
                QVariantMap{{u"index"_qs, column}, {u"value"_qs, text}, {u"dataField"_qs, edited.dataField}}));
        }
        // Sent even when the text is unchanged, to answer the event that opened the edit.
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_EDIT, true, false, false));
    } else if (row < rowCount()) {
        // A body text is stored whether or not it changed, and before the signal, so that
        // listeners find it in the row.
        arrRows[row].insert(edited.dataField, text);
        blocksInvalid = true;
        Q_EMIT itemEditEnd(row, column);
    }
    invalidateSize();
    invalidateDisplayList();
}
