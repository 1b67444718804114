/*
 * Registers the table and picker controls and implements how the picker turns bound rows into
 * label cells. Binding stores the rows, and once all four skin parts exist a rebuild creates or
 * refills the cells, rules and selection bar and invalidates the layout. The layout pass then
 * measures the cells, shares the width among the columns and places everything. Both steps rely on
 * the data cells lying in one flat list, row by row, with the same number of cells for each row.
 * The table control itself only switches its grid between autosized and full width.
 */
#include "controls/tables/TableKinds.h"

#include "base/Numbers.h"
#include "controls/core/ControlFactory.h"
#include "controls/tables/CustomDataGrid.h"
#include "controls/tables/TableSkins.h"
#include "controls/text/TextKinds.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "toolkit/StyleManager.h"
#include "toolkit/UISkin.h"

#include <QPainter>

#include <cmath>

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// Space on each side of a picker cell's text.
constexpr double kLabelPadding = 10;

/// The picker's selection bar: a band filled in the colour it was made with.
class SelectionBar final : public UIComponent {
public:
    SelectionBar(const QColor& color, QGraphicsItem* parent)
        : UIComponent(parent)
        , fill(color)
    {
        setHasContents(true);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(QRectF(0, 0, width(), height()), fill);
    }

private:
    QColor fill;
};

// A missing cell, or one whose label does not exist yet, counts as 0 high, so the layout can pass
// list lookups straight in.
double textHeight(WFLabel* cell)
{
    CustomLabel* label = cell ? cell->labelDisplay() : nullptr;
    return label ? label->measuredHeight() : 0;
}

/// The attribute at that position of a row, or an empty pair past its last.
XmlNode::Attribute attributeAt(const XmlNode& row, int position)
{
    const QList<XmlNode::Attribute>& attributes = row.attributes();
    return position < attributes.size() ? attributes.at(position) : XmlNode::Attribute();
}

/// Takes the views past the first `keep` out of their holder and drops them.
template <class View> void dropViewsAfter(QList<QPointer<View>>& views, qsizetype keep, UIComponent* holder)
{
    // The floor of 0 matters for a negative `keep`: the loop would otherwise go on to take from an
    // empty list.
    while (views.size() > std::max<qsizetype>(keep, 0)) {
        // A view that was already deleted elsewhere leaves a null pointer, which is just dropped
        // from the list. Live ones are deleted later by the event loop, so a view may still be
        // finishing an event of its own.
        if (View* view = views.takeLast()) {
            holder->removeChild(view);
            view->removeAllItems();
            view->deleteLater();
        }
    }
}

double firstLineWidth(WFLabel* cell)
{
    CustomLabel* label = cell ? cell->labelDisplay() : nullptr;
    return label ? label->textLineWidth() : 0;
}

const ControlKind kTableKinds[] = {
    {.className = "WFDataGrid",
        .create = make<WFDataGrid>,
        .skinClass = "WFDataGridSkin",
        .createSkin = makeSkin<WFDataGridSkin>},
    {.className = "WFIPhonePicker",
        .create = make<WFIPhonePicker>,
        .skinClass = "WFIPhonePickerSkin",
        .createSkin = makeSkin<WFIPhonePickerSkin>},
};

} // namespace

// Table.

WFDataGrid::WFDataGrid(QGraphicsItem* parent)
    : WFDataGridBase(parent)
{
    setMouseChildren(false);
}

void WFDataGrid::setWFProperty(const QString& name, const QVariant& value)
{
    // The base takes the value first, because applyAutoSize reads isAutoSize() and not `value`.
    WFDataGridBase::setWFProperty(name, value);
    if (name == u"isAutoSize")
        applyAutoSize();
}

void WFDataGrid::partAdded(const QString& name, QGraphicsItem* part)
{
    WFDataGridBase::partAdded(name, part);
    if (name == u"datagrid" && grid())
        applyAutoSize();
}

// With autosize the right edge is left free and the separators cannot be dragged; without it the
// grid is pinned to both the right and bottom edges and its columns can be resized. Does nothing
// until the grid part exists, which is why partAdded calls it again.
void WFDataGrid::applyAutoSize()
{
    CustomDataGrid* datagrid = grid();
    if (!datagrid)
        return;
    datagrid->setResizableColumns(!isAutoSize());
    datagrid->setBottom(0);
    datagrid->setRight(isAutoSize() ? SkinUtil::kFree : 0);
    buildGrid();
    validateNow();
}

// Picker.

WFIPhonePicker::WFIPhonePicker(QGraphicsItem* parent)
    : WFTableBase(parent)
{
    // Children take no touches of their own until addEditEvents turns this on.
    setMouseChildren(false);
}

WFIPhonePicker::~WFIPhonePicker() = default;

void WFIPhonePicker::setData(const QList<XmlNode>& value)
{
    WFTableBase::setData(value);
    bool changed = false;
    const QList<XmlNode> rows = TableData::bindRows(value.value(0), &changed);
    // bindRows reports a change when it had to move old-style rows into a provider; the document
    // then differs from what was loaded and is marked as changed.
    if (changed)
        WFControlModel::instance().hasDocChanges = true;
    setDataProvider(rows);
}

// Rows that arrive before the skin parts are only stored; partAdded builds from them once the last
// part is there.
void WFIPhonePicker::setDataProvider(const QList<XmlNode>& rows)
{
    arrRows = rows;
    if (hasAllParts())
        rebuild();
}

void WFIPhonePicker::refreshData()
{
    WFTableBase::refreshData();
    // `arrRows` is a list taken when the rows were bound, so rows added to or removed from the
    // element since then show up only after binding again.
    setDataProvider(TableData::bindRows(data().value(0)));
}

// Guards each rebuild: the rebuild methods use the parts without checking them.
bool WFIPhonePicker::hasAllParts() const
{
    return headerPart && labelsPart && colorsPart && gridLinesPart;
}

QList<WFLabel*> WFIPhonePicker::headerCells() const
{
    QList<WFLabel*> cells;
    for (const QPointer<WFLabel>& cell : arrHeaderCells)
        cells.append(cell.data());
    return cells;
}

QList<WFLabel*> WFIPhonePicker::dataCells() const
{
    QList<WFLabel*> cells;
    for (const QPointer<WFLabel>& cell : arrDataCells)
        cells.append(cell.data());
    return cells;
}

// `row` is the index among all bound rows, so with a header the first data row is 1. Refilling
// must set the indexes as well as the text, since a reused cell may have moved to another row or
// column.
void WFIPhonePicker::fillCell(WFLabel* cell, const QString& text, int row, int column, const QString& columnName)
{
    cell->setLabel(text);
    cell->listIndex = row;
    cell->columnIndex = column;
    cell->strColumnName = columnName;
}

// Reused cells pass through fillCell alone, so the styles and the editable flag set here stay
// until styleChanged or the edit event methods change them. The space beside a text is not set
// here but added by the layout through kLabelPadding.
WFLabel* WFIPhonePicker::makeCell(const QString& text, int row, int column, const QString& columnName)
{
    auto* cell = new WFLabel;
    cell->isPaddingReq = true;
    cell->setSkinChange(u"WFDataGridLabelSkin"_qs);
    cell->setPaddings({});
    cell->setMaxLines(1);
    cell->setStyleName(styleName());
    SkinUtil::updateTextStyles(cell, this);
    cell->setIsEditable(isEditable());
    fillCell(cell, text, row, column, columnName);
    return cell;
}

// The row with the most attributes decides the column count: a header with 3 and a row with 4 give
// 4 columns, the last with a blank header cell. The counts must be set before the cells are built,
// as the later steps size their lists by them.
void WFIPhonePicker::rebuild()
{
    intColumnCount = 0;
    for (const XmlNode& row : std::as_const(arrRows))
        intColumnCount = std::max(intColumnCount, int(row.attributes().size()));
    const bool header = TableData::hasHeader(arrRows);
    intDataRowCount = header ? int(arrRows.size()) - 1 : int(arrRows.size());
    rebuildHeaderCells(header);
    rebuildDataCells(header);
    if (intColumnCount > 0)
        rebuildRules();
    rebuildSelectionBar();
    invalidateSize();
    invalidateDisplayList();
}

QString WFIPhonePicker::columnNameAt(int row, int position, bool header) const
{
    // A cell is reported under its attribute's real name; a missing one under the header's name there.
    const QString own = attributeAt(arrRows.at(row), position).first;
    return own.isEmpty() && header ? attributeAt(arrRows.first(), position).first : own;
}

void WFIPhonePicker::rebuildHeaderCells(bool header)
{
    const int wanted = header ? intColumnCount : 0;
    dropViewsAfter(arrHeaderCells, wanted, headerPart);
    for (int p = 0; p < wanted; ++p) {
        const QString text = attributeAt(arrRows.first(), p).second;
        if (p < arrHeaderCells.size() && arrHeaderCells.at(p)) {
            fillCell(arrHeaderCells.at(p), text, 0, p, columnNameAt(0, p, header));
        } else {
            WFLabel* cell = makeCell(text, 0, p, columnNameAt(0, p, header));
            headerPart->addChild(cell);
            arrHeaderCells.append(cell);
        }
    }
}

void WFIPhonePicker::rebuildDataCells(bool header)
{
    // The product is computed as qsizetype, so it is not limited to the range of int.
    dropViewsAfter(arrDataCells, qsizetype(intDataRowCount) * intColumnCount, labelsPart);
    int next = 0;
    for (int r = header ? 1 : 0; r < arrRows.size(); ++r) {
        // Every row gets a cell for each column, blank where the attribute is missing, because the
        // layout finds a cell at row * columns + column. With a header and 3 columns, the cell at
        // r = 2, p = 1 is number 4 in the list.
        for (int p = 0; p < intColumnCount; ++p, ++next) {
            const QString text = attributeAt(arrRows.at(r), p).second;
            if (next < arrDataCells.size() && arrDataCells.at(next)) {
                fillCell(arrDataCells.at(next), text, r, p, columnNameAt(r, p, header));
            } else {
                WFLabel* cell = makeCell(text, r, p, columnNameAt(r, p, header));
                labelsPart->addChild(cell);
                arrDataCells.append(cell);
            }
        }
    }
}

// One rule stands between each pair of neighbouring columns, so 4 columns need 3. Rules that are
// already there are kept as they are; the styles and visibility below are given to new ones only.
void WFIPhonePicker::rebuildRules()
{
    dropViewsAfter(arrRules, intColumnCount - 1, gridLinesPart);
    while (arrRules.size() < intColumnCount - 1) {
        WFBase* rule = ControlFactory::instance().create(u"WFVerticalRule"_qs);
        // Leaving the loop is needed when the factory yields nothing: the list would not grow and
        // the loop would never end.
        if (!rule)
            break;
        rule->setStyleName(styleName());
        rule->setStyle(u"borderColor"_qs, getStyle(u"borderColor"_qs));
        rule->setTouchable(false);
        rule->setTop(0);
        rule->setBottom(0);
        rule->setWidth(2);
        rule->setVisible(boolColumnSeperator);
        gridLinesPart->addChild(rule);
        arrRules.append(rule);
    }
}

void WFIPhonePicker::rebuildSelectionBar()
{
    // childItems returns a list by value, so children can be removed while it is walked.
    for (QGraphicsItem* child : colorsPart->childItems()) {
        if (auto* old = dynamic_cast<UIComponent*>(child)) {
            colorsPart->removeChild(old);
            old->deleteLater();
        }
    }
    // Only the 24 colour bits are kept, and QColor::fromRgb ignores alpha, so the bar is opaque.
    const QColor selection = QColor::fromRgb(SkinUtil::colorValue(getStyle(u"selectionColor"_qs)) & 0xFFFFFF);
    selectionBar = new SelectionBar(selection, nullptr);
    selectionBar->setLeft(0);
    selectionBar->setRight(0);
    selectionBar->setHeight(intRowHeight);
    // This is a starting position; placeDataRows moves the bar to the selected row in the next
    // layout pass.
    selectionBar->setTop(0);
    selectionBar->setTouchable(false);
    colorsPart->addChild(selectionBar);
}

// Properties.

bool WFIPhonePicker::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    // Returns true for the names handled here, which setWFAdvancedProperty uses to decide whether
    // to rebuild.
    if (name == u"rowHeight")
        setRowHeight(propertyInt(value));
    else if (name == u"headerHeight")
        setHeaderHeight(propertyInt(value));
    else if (name == u"selectedIndex")
        setSelectedIndex(propertyInt(value));
    else if (name == u"isColumnSeperator")
        setIsColumnSeperator(propertyBool(value));
    else if (name == u"isRowSeperator")
        setIsRowSeperator(propertyBool(value));
    else if (name == u"hasHeader")
        setHasHeader(propertyBool(value));
    else
        return WFTableBase::acceptAdvancedProperty(name, value);
    return true;
}

void WFIPhonePicker::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFTableBase::setWFAdvancedProperty(name, value, type);
    if (type == u"style" || name == u"enabled")
        return;
    const QString text = valueText(value);
    // Only the exact texts "true" and "false" become booleans; a number such as "40" stays text
    // and is converted by propertyInt.
    const QVariant typed = text == u"true" ? QVariant(true) : text == u"false" ? QVariant(false) : QVariant(text);
    // A rebuild is needed beyond the setters' own invalidation: the selection bar, for one, takes
    // its height from the row height only when it is made.
    if (acceptAdvancedProperty(name, typed) && hasAllParts())
        rebuild();
}

// Counts data rows from 0, unlike a cell's listIndex: with a header, selected index 0 is the row
// whose cells have listIndex 1. The bar follows in the next layout pass.
void WFIPhonePicker::setSelectedIndex(int value)
{
    if (value == intSelectedIndex)
        return;
    intSelectedIndex = value;
    invalidateDisplayList();
}

// The labels and the colour part both start below the header, so their offsets must change
// together with its height. The call always invalidates the layout, so code that runs during
// layout must call it only when the height really changes, as fitHeaderHeight does.
void WFIPhonePicker::setHeaderHeight(int value)
{
    intHeaderHeight = value;
    if (headerPart)
        headerPart->setHeight(value);
    if (labelsPart)
        labelsPart->setY(value);
    if (colorsPart)
        colorsPart->setTop(value);
    invalidateDisplayList();
}

// This is a least height: placeDataRows makes a row taller when its texts need it.
void WFIPhonePicker::setRowHeight(int value)
{
    intRowHeight = value;
    invalidateDisplayList();
}

void WFIPhonePicker::setIsColumnSeperator(bool value)
{
    // The flag is kept as well as applied, because rebuildRules reads it for rules made later.
    boolColumnSeperator = value;
    for (const QPointer<WFBase>& rule : std::as_const(arrRules)) {
        if (rule)
            rule->setVisible(value);
    }
}

// Only the skin is asked to lay out again. Whether header cells exist does not depend on this
// flag; rebuild takes that from the first bound row.
void WFIPhonePicker::setHasHeader(bool value)
{
    boolHasHeader = value;
    if (skin())
        skin()->invalidateDisplayList();
}

// Just the four text styles are handed on to existing cells; cells made later get their text
// styles in makeCell.
void WFIPhonePicker::styleChanged(const QString& name)
{
    WFTableBase::styleChanged(name);
    static const QStringList kTextStyles = {u"fontFamily"_qs, u"fontWeight"_qs, u"color"_qs, u"fontSize"_qs};
    if (!kTextStyles.contains(name))
        return;
    const QVariant value = getStyle(name);
    for (const QList<QPointer<WFLabel>>* cells : {&arrHeaderCells, &arrDataCells}) {
        for (const QPointer<WFLabel>& cell : *cells) {
            if (cell)
                cell->setStyle(name, value);
        }
    }
}

// Parts and layout.

void WFIPhonePicker::partAdded(const QString& name, QGraphicsItem* part)
{
    WFTableBase::partAdded(name, part);
    auto* component = dynamic_cast<UIComponent*>(part);
    if (name == u"header")
        headerPart = component;
    else if (name == u"labels")
        labelsPart = component;
    else if (name == u"gridLines")
        gridLinesPart = component;
    else if (name == u"alternatingColors")
        colorsPart = component;
    else
        return;
    if (!hasAllParts())
        return;
    // Parts may arrive in any order, and an earlier setHeaderHeight skipped those still missing,
    // so the stored height is applied again once all are present.
    setHeaderHeight(intHeaderHeight);
    rebuild();
}

void WFIPhonePicker::updateDisplayList(double width, double height)
{
    WFTableBase::updateDisplayList(width, height);
    if (skin()) {
        if (auto* content = skin()->part(u"content"_qs))
            content->setVisible(styleText(u"borderStyle"_qs) == u"square");
    }
    if (!hasAllParts() || intColumnCount <= 0)
        return;
    // The cells must be validated first, since the widths and heights read below come from their
    // measured labels.
    for (const QList<QPointer<WFLabel>>* cells : {&arrHeaderCells, &arrDataCells}) {
        for (const QPointer<WFLabel>& cell : *cells) {
            if (cell)
                cell->validateNow();
        }
    }
    const QList<double> natural = naturalColumnWidths();
    double naturalSum = 0;
    for (double w : natural)
        naturalSum += w;
    // The order of these steps matters: the placing methods index the label widths filled here,
    // and the header height must be fitted before the header cells are centred in it.
    shareLabelWidths(natural, naturalSum, width - paddingLeft - paddingRight);
    fitHeaderHeight();
    placeHeaderRow();
    const double rowsHeight = placeDataRows();
    placeRules();

    const double naturalWidth = naturalSum + paddingLeft + paddingRight;
    // The natural width is written back to the control's XML, rounded up so that the columns are
    // not recorded as narrower than their texts.
    if (!xmlTransform.isEmpty())
        XmlNode(xmlTransform.first()).setAttribute(u"minwidth"_qs, Numbers::format(std::ceil(naturalWidth)));
    setNativeSize(std::ceil(naturalWidth), std::ceil(intHeaderHeight + rowsHeight));
    setAutoSize();
}

// A column is as wide as its widest measured text line, header included, plus padding on both
// sides: a header of 40 and a cell of 55 give 75. `value` yields a null cell past the end of a
// list, which measures as 0.
QList<double> WFIPhonePicker::naturalColumnWidths() const
{
    const int columns = intColumnCount;
    QList<double> natural(columns, 0.0);
    for (int p = 0; p < columns; ++p) {
        if (!arrHeaderCells.isEmpty())
            natural[p] = firstLineWidth(arrHeaderCells.value(p)) + 2 * kLabelPadding;
        for (int r = 0; r < intDataRowCount; ++r)
            natural[p] = std::max(natural[p], firstLineWidth(arrDataCells.value(r * columns + p)) + 2 * kLabelPadding);
    }
    return natural;
}

void WFIPhonePicker::shareLabelWidths(const QList<double>& natural, double naturalSum, double inner)
{
    // Label widths share the inner width by the natural widths, rounded with the error carried on.
    arrLabelWidths.clear();
    // With an inner width of 200 and three equal columns each share is 66.67 - 20 = 46.67.
    // Carrying the error gives labels of 47, 46 and 47, whose sum of 140 plus 60 of padding fills
    // the 200 exactly; plain rounding would give 141.
    double carry = 0;
    for (double columnWidth : natural) {
        const double share = naturalSum > 0 ? inner * columnWidth / naturalSum - 2 * kLabelPadding : 0;
        const double rounded = std::floor(share + carry + 0.5);
        carry += share - rounded;
        // When the inner width is too small for the padding the share turns negative, and the
        // label gets width 0.
        arrLabelWidths.append(std::max(0.0, rounded));
    }
}

void WFIPhonePicker::fitHeaderHeight()
{
    double headerRow = 0;
    for (const QPointer<WFLabel>& cell : std::as_const(arrHeaderCells)) {
        const double h = textHeight(cell);
        if (h > headerRow)
            headerRow = h + 12;
    }
    // The height is compared as the same truncated int that is stored. Without the comparison each
    // layout pass would invalidate the next one. A single header text 20 high gives a header of
    // 32.
    if (!arrHeaderCells.isEmpty() && int(headerRow) != intHeaderHeight)
        setHeaderHeight(int(headerRow));
}

void WFIPhonePicker::placeCell(WFLabel* cell, double x, double top, double rowHeight, double labelWidth)
{
    if (!cell)
        return;
    const double h = textHeight(cell);
    cell->setActualSize(labelWidth, h);
    // Rounding down keeps the offset whole: a text 19 high in a row of 44 sits 12 below the row's
    // top, not 12.5.
    cell->setPos(x, top + std::floor((rowHeight - h) / 2));
}

void WFIPhonePicker::placeHeaderRow()
{
    double x = 0;
    // Needs a label width for each header cell, which holds as both lists follow the column count.
    // Label widths of 47, 46 and 47 put the cells at 10, 77 and 143.
    for (int p = 0; p < arrHeaderCells.size(); ++p) {
        x += kLabelPadding;
        placeCell(arrHeaderCells.at(p), x, 0, intHeaderHeight, arrLabelWidths.at(p));
        x += arrLabelWidths.at(p) + kLabelPadding;
    }
}

double WFIPhonePicker::placeDataRows()
{
    const int columns = intColumnCount;
    arrRowHeights.clear();
    double y = 0;
    // Stays at -1 when the selected index matches no data row, and the bar is then left where it
    // is.
    double barY = -1;
    for (int r = 0; r < intDataRowCount; ++r) {
        double tallest = 0;
        for (int p = 0; p < columns; ++p)
            tallest = std::max(tallest, textHeight(arrDataCells.value(r * columns + p)));
        // With a row height of 44, texts up to 44 high leave the row at 44, while a text of 50
        // gives 58. The extra 8 is added only when a text outgrows the set height.
        const double rowHeight = tallest > intRowHeight ? tallest + 8 : intRowHeight;
        arrRowHeights.append(rowHeight);
        double x = 0;
        for (int p = 0; p < columns; ++p) {
            x += kLabelPadding;
            // `y` starts at 0 for the first data row because the labels part already lies below
            // the header; the colour part has the same offset, so the bar can use the same value.
            placeCell(arrDataCells.value(r * columns + p), x, y, rowHeight, arrLabelWidths.at(p));
            x += arrLabelWidths.at(p) + kLabelPadding;
        }
        if (r == intSelectedIndex)
            barY = y;
        y += rowHeight;
    }
    if (selectionBar && barY >= 0)
        selectionBar->setTop(barY);
    return y;
}

void WFIPhonePicker::placeRules()
{
    const QList<double> offsets = ruleOffsets();
    for (int p = 0; p < arrRules.size() && p < offsets.size(); ++p) {
        // A rule is 2 wide, so starting it 1 to the left centres it on the column boundary.
        if (arrRules.at(p))
            arrRules.at(p)->setLeft(offsets.at(p) - 1);
    }
}

QList<double> WFIPhonePicker::ruleOffsets() const
{
    QList<double> offsets;
    double x = 0;
    // The last column is left out because no boundary follows it: label widths of 47, 46 and 47
    // give offsets 67 and 133.
    for (int p = 0; p + 1 < arrLabelWidths.size(); ++p) {
        x += arrLabelWidths.at(p) + 2 * kLabelPadding;
        offsets.append(x);
    }
    return offsets;
}

double WFIPhonePicker::selectionBarY() const
{
    // Reads the layout constraint that placeDataRows sets, so a new selection shows here only
    // after the next layout pass; -1 means that no bar has been built.
    return selectionBar ? selectionBar->constraints().top : -1;
}

// Edit mode and preview.

void WFIPhonePicker::setMode(const QString& value)
{
    WFTableBase::setMode(value);
    if (isPreview(value)) {
        for (UIComponent* part : {labelsPart.data(), gridLinesPart.data()}) {
            if (part)
                part->setTouchable(false);
        }
        if (skin()) {
            if (auto* content = dynamic_cast<UIComponent*>(skin()->part(u"content"_qs)))
                content->setTouchable(false);
        }
        if (colorsPart)
            colorsPart->setMouseChildren(true);
    } else if (labelsPart) {
        labelsPart->setTouchable(true);
    }
}

void WFIPhonePicker::modeChanged(const QString& previous, const QString& current)
{
    WFTableBase::modeChanged(previous, current);
    // A selection made in preview is temporary: with row 2 selected on entering and row 5 chosen
    // there, leaving preview selects row 2 again.
    if (isPreview(current))
        savedSelection = intSelectedIndex;
    else if (isPreview(previous))
        setSelectedIndex(savedSelection);
}

void WFIPhonePicker::addEditEvents()
{
    setMouseChildren(true);
    for (const QList<QPointer<WFLabel>>* cells : {&arrHeaderCells, &arrDataCells}) {
        for (const QPointer<WFLabel>& cell : *cells) {
            if (cell)
                cell->setIsEditable(true);
        }
    }
}

void WFIPhonePicker::removeEditEvents()
{
    // In preview the children keep taking touches; only the cells' editing is switched off.
    if (!isPreview(mode()))
        setMouseChildren(false);
    for (const QList<QPointer<WFLabel>>* cells : {&arrHeaderCells, &arrDataCells}) {
        for (const QPointer<WFLabel>& cell : *cells) {
            if (cell)
                cell->setIsEditable(false);
        }
    }
}

WFLabel* WFIPhonePicker::cellAt(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < arrHeaderCells.size())
        return arrHeaderCells.at(index);
    // Indexes count the header cells first and then the data cells row by row, so with 3 columns
    // index 4 is the second cell of the first data row. Room for the header is kept even without
    // one: data cells then still start at the column count, and lower indexes give null.
    const int data = index - intColumnCount;
    return data >= 0 && data < arrDataCells.size() ? arrDataCells.at(data).data() : nullptr;
}

void WFIPhonePicker::startEditText(int index)
{
    if (WFLabel* cell = cellAt(index))
        cell->startEditText();
}

void WFIPhonePicker::endEditText(int index)
{
    if (WFLabel* cell = cellAt(index))
        cell->endEditText();
}

// Table members: the picker has no column order, so columns change the rows only.

void WFIPhonePicker::removeAllItems()
{
    for (const QList<QPointer<WFLabel>>* cells : {&arrHeaderCells, &arrDataCells}) {
        for (const QPointer<WFLabel>& cell : *cells) {
            if (cell)
                cell->removeAllItems();
        }
    }
    WFTableBase::removeAllItems();
}

namespace TableKinds {

void install(ControlFactory& factory)
{
    factory.registerKinds(kTableKinds);
    // makeCell asks for this skin by name, and no control kind above lists it, so it has to be
    // registered separately.
    StyleManager::instance().registerSkin(u"WFDataGridLabelSkin"_qs, makeSkin<WFDataGridLabelSkin>);
}

} // namespace TableKinds
