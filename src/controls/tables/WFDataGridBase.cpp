/*
 * Connects a table element's rows to the grid inside the skin. Data runs from setData through
 * setDataProvider to buildGrid, which fills the grid; the grid may arrive later than the data, so
 * the rows and flags are kept here and handed over in partAdded. The first bound row holds the
 * header texts, so grid row n is always bound row n + 1. Edits come back as grid signals and leave
 * as events, while the bound rows keep the old text until the data is bound again. Layout works
 * the other way round: the table takes its natural size from the grid.
 */
#include "controls/tables/WFDataGridBase.h"

#include "base/Numbers.h"
#include "controls/core/ControlFactory.h"
#include "controls/tables/CustomDataGrid.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UISkin.h"

namespace {

// The width a shown scroll bar takes, and what it adds to the natural width.
constexpr int kScrollBarWidth = 18;
constexpr int kScrollBarPadding = 8;

} // namespace

WFDataGridBase::WFDataGridBase(QGraphicsItem* parent)
    : WFTableBase(parent)
{
    // A view starts in edit mode, which brings back the remembered row: the first, unless the element names one.
    setSelectedIndex(savedSelection);
}

WFDataGridBase::~WFDataGridBase() = default;

// Binding.

void WFDataGridBase::setData(const QList<XmlNode>& value)
{
    // The base takes the value first because setDataProvider reads the element back through
    // data().
    WFTableBase::setData(value);
    bool changed = false;
    // Binding may rewrite the element itself, and the flag tells whether it did, so that the
    // document counts as changed only then.
    const QList<XmlNode> rows = TableData::bindRows(value.isEmpty() ? XmlNode() : value.first(), &changed);
    if (changed)
        WFControlModel::instance().hasDocChanges = true;
    setDataProvider(rows);
}

void WFDataGridBase::setDataProvider(const QList<XmlNode>& rows)
{
    arrRows = rows;
    bool changed = false;
    arrColumnOrder = TableData::columnOrder(data().isEmpty() ? XmlNode() : data().first(), rows, true, &changed);
    if (changed)
        WFControlModel::instance().hasDocChanges = true;
    // Without a grid the rows simply wait in arrRows; partAdded builds the grid from them once the
    // skin supplies one.
    if (datagrid)
        buildGrid();
}

void WFDataGridBase::refreshData()
{
    WFTableBase::refreshData();
    setData(data());
}

void WFDataGridBase::buildGrid()
{
    if (!datagrid)
        return;
    QList<CustomDataGrid::Column> columns;
    // The header row maps each column's name to its title, so the column name serves both as the
    // key into the rows and as the key for the title.
    if (TableData::hasHeader(arrRows)) {
        for (const XmlNode& column : std::as_const(arrColumnOrder)) {
            const QString key = column.attribute(u"name");
            columns.append({.dataField = key, .headerText = arrRows.first().attribute(key)});
        }
    }
    QList<GridRow> rows;
    // Starts at 1 to skip the header row: four bound rows give three grid rows, and an empty list
    // or a lone header gives none.
    for (int i = 1; i < arrRows.size(); ++i) {
        GridRow row;
        for (const auto& [name, text] : arrRows.at(i).attributes())
            row.insert(name, text);
        rows.append(row);
    }
    datagrid->setColumns(columns);
    datagrid->setRows(rows);
    // Only a table that sizes itself measures its columns from a typical row, and only one that
    // does not lets them be dragged. updateDisplayList repeats this pair when autosize changes, so
    // keep the two places alike.
    datagrid->setTypicalRow(isAutoSize() ? std::optional<GridRow>(TableData::typicalRow(arrRows)) : std::nullopt);
    datagrid->setResizableColumns(!isAutoSize());
    datagrid->setSelectedIndex(intSelectedIndex);
    datagrid->setActualSelectedIndex(intSelectedIndex);
    resetDataGridStyles();
    invalidateSize();
    invalidateDisplayList();
}

// The fields of this class are the source and the grid's settings a copy. Everything is pushed
// each time, so it can be called repeatedly and in any state; without a grid it does nothing.
void WFDataGridBase::resetDataGridStyles()
{
    if (!datagrid)
        return;
    SkinUtil::updateBGStyles(datagrid, this);
    SkinUtil::updateTextStyles(datagrid, this);
    for (const QString& name :
        {u"fontStyle"_qs, u"textDecoration"_qs, u"borderColor"_qs, u"caretColor"_qs, u"themeName"_qs})
        datagrid->setStyle(name, getStyle(name));
    datagrid->setHeaderHeight(intHeaderHeight);
    datagrid->setHasHeader(boolHasHeader);
    datagrid->setRowHeight(intRowHeight);
    datagrid->setColumnSeparators(boolColumnSeperator);
    datagrid->setRowSeparators(boolRowSeperator);
}

// Properties.

void WFDataGridBase::setSelectedIndex(int value)
{
    // An equal value does not touch the grid. The index is stored without a range check, and -1 is
    // the value before the constructor picks a row.
    if (value == intSelectedIndex)
        return;
    intSelectedIndex = value;
    if (datagrid) {
        datagrid->setSelectedIndex(value);
        datagrid->setActualSelectedIndex(value);
    }
}

void WFDataGridBase::setHeaderHeight(int value)
{
    intHeaderHeight = value;
    if (datagrid)
        datagrid->setHeaderHeight(value);
    // The skin paints the header band and places the scroll bar slot below it, so it needs a new
    // layout as well as the grid.
    if (skin())
        skin()->invalidateDisplayList();
}

void WFDataGridBase::setRowHeight(int value)
{
    intRowHeight = value;
    if (datagrid)
        datagrid->setRowHeight(value);
    invalidateDisplayList();
}

void WFDataGridBase::setIsColumnSeperator(bool value)
{
    boolColumnSeperator = value;
    if (datagrid)
        datagrid->setColumnSeparators(value);
}

void WFDataGridBase::setIsRowSeperator(bool value)
{
    boolRowSeperator = value;
    if (datagrid)
        datagrid->setRowSeparators(value);
}

void WFDataGridBase::setHasHeader(bool value)
{
    boolHasHeader = value;
    if (datagrid)
        datagrid->setHasHeader(value);
    if (skin())
        skin()->invalidateDisplayList();
}

void WFDataGridBase::setVScrollBar(bool value)
{
    // Setting the state it already has ends here, so the stored width is not written again.
    if (!scrollBar.setOn(value))
        return;
    // Records the current width in the element. setWFAdvancedProperty therefore changes the width
    // before it calls this.
    if (!xmlTransform.isEmpty())
        XmlNode(xmlTransform.first()).setAttribute(u"width"_qs, Numbers::format(width()));
    // The bar itself is brought up to date in commitProperties, which this requests.
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void WFDataGridBase::setVScrollBarPosition(int value)
{
    scrollBar.setPosition(value);
    invalidateProperties();
}

// Property names are matched letter by letter, including the spelling "Seperator", so renaming one
// here would cut it off from the stored attribute. Names not listed go on to the base, whose
// answer is returned.
bool WFDataGridBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"headerHeight")
        setHeaderHeight(propertyInt(value));
    else if (name == u"hasHeader")
        setHasHeader(propertyBool(value));
    else if (name == u"rowHeight")
        setRowHeight(propertyInt(value));
    else if (name == u"isColumnSeperator")
        setIsColumnSeperator(propertyBool(value));
    else if (name == u"isRowSeperator")
        setIsRowSeperator(propertyBool(value));
    else if (name == u"selectedIndex")
        setSelectedIndex(propertyInt(value));
    else if (name == u"vScrollBar")
        setVScrollBar(propertyBool(value));
    else if (name == u"vScrollBarPosition")
        setVScrollBarPosition(propertyInt(value));
    else
        return WFTableBase::acceptAdvancedProperty(name, value);
    return true;
}

void WFDataGridBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFTableBase::setWFAdvancedProperty(name, value, type);
    const QString text = valueText(value);
    if (name == u"vScrollBar") {
        const bool on = text == u"true";
        // Only a real change moves the width: setting the shown state again leaves the table as it is.
        if (on != scrollBar.isOn()) {
            // Turning the bar on takes a table from 200 to 218 wide and turning it off brings it
            // back to 200. The width comes first because setVScrollBar writes the width it finds.
            setWidth(width() + (on ? kScrollBarWidth : -kScrollBarWidth));
            setVScrollBar(on);
        }
    } else if (name != u"enabled" && type != u"style") {
        // The texts "true" and "false" become real booleans before they reach the setters; other
        // values pass unchanged. Styles and "enabled" are left to the base call above.
        acceptAdvancedProperty(name, text == u"true" ? QVariant(true) : text == u"false" ? QVariant(false) : value);
    }
}

void WFDataGridBase::commitProperties()
{
    WFTableBase::commitProperties();
    scrollBar.commit(styleName());
}

// Parts and layout.

void WFDataGridBase::partAdded(const QString& name, QGraphicsItem* part)
{
    WFTableBase::partAdded(name, part);
    if (name == u"datagrid") {
        // A part of another type leaves the table without a grid, and every later use checks for
        // that.
        datagrid = dynamic_cast<CustomDataGrid*>(part);
        if (!datagrid)
            return;
        // Dragging is off only until buildGrid below sets it according to autosize.
        datagrid->setResizableColumns(false);
        datagrid->setEditable(true);
        resetDataGridStyles();
        bindGrid(true);
        datagrid->setMode(mode());
        buildGrid();
    } else if (name == u"scrollbar") {
        // A new slot needs another commit, so that a bar already turned on appears in it.
        scrollBar.setSlot(dynamic_cast<UIComponent*>(part));
        invalidateProperties();
    }
}

void WFDataGridBase::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"datagrid" && datagrid) {
        // Unbinding needs the pointer, so it comes before the pointer is cleared.
        bindGrid(false);
        datagrid = nullptr;
    }
    WFTableBase::partRemoved(name, part);
}

// Calls with true and false must alternate: a second true would connect the handlers twice, while
// a repeated false does no harm.
void WFDataGridBase::bindGrid(bool on)
{
    if (!datagrid)
        return;
    if (!on) {
        disconnect(datagrid, nullptr, this, nullptr);
        // The header listener is not a signal connection, so disconnect does not reach it. It is
        // removed by its id, where 0 means none.
        if (headerListener)
            datagrid->removeEventListener(headerListener);
        headerListener = 0;
        return;
    }
    connect(datagrid, &CustomDataGrid::itemEditBegin, this, [this] { sayTextEdit(true); });
    connect(datagrid, &CustomDataGrid::itemEditEnd, this, &WFDataGridBase::onCellEditEnd);
    // Dragging a separator is announced like a text edit, from press to release.
    connect(datagrid, &CustomDataGrid::separatorPressed, this, [this] { sayTextEdit(true); });
    connect(datagrid, &CustomDataGrid::separatorReleased, this, [this] { sayTextEdit(false); });
    connect(datagrid, &CustomDataGrid::headerRowHeightChanged, this, [this] { invalidateDisplayList(); });
    headerListener = datagrid->addEventListener(
        u"datagridHeaderChange"_qs, this, [this](UIEvent& event) { onHeaderChange(event); });
}

void WFDataGridBase::styleChanged(const QString& name)
{
    WFTableBase::styleChanged(name);
    // An empty name stands for all styles. Names the grid does not use are skipped, which saves
    // copying everything.
    if (datagrid
        && (name.isEmpty() || SkinUtil::isThemeStyleChange(name) || name == u"fontStyle" || name == u"textDecoration"
            || name == u"borderColor" || name == u"caretColor"))
        resetDataGridStyles();
}

void WFDataGridBase::updateDisplayList(double width, double height)
{
    WFTableBase::updateDisplayList(width, height);
    if (skin()) {
        if (auto* content = skin()->part(u"content"_qs))
            content->setVisible(styleText(u"borderStyle"_qs) == u"square");
    }
    if (!datagrid)
        return;
    // The columns are measured from a typical row exactly while the table sizes itself, as when it is built:
    // a table that stopped sizing itself shares its width among its columns as it does when opened again.
    if (datagrid->hasTypicalRow() != isAutoSize()) {
        datagrid->setTypicalRow(isAutoSize() ? std::optional<GridRow>(TableData::typicalRow(arrRows)) : std::nullopt);
        datagrid->setResizableColumns(!isAutoSize());
    }
    const int padding = scrollBar.isOn() ? kScrollBarPadding : 0;
    // An explicit width of NaN means none was set, and the measured width is used.
    const double gridWidth
        = std::isnan(datagrid->explicitWidth()) ? datagrid->measuredWidth() : datagrid->explicitWidth();
    double naturalHeight = nativeHeight();
    if (datagrid->rowCount() > 0) {
        // Row bounds are read right after this, so pending changes in the grid must be laid out
        // first.
        datagrid->validateNow();
        // The bottom of the last row decides the height: 148 gives 150. A grid without rows keeps
        // the present native height.
        naturalHeight = datagrid->rowBounds(datagrid->rowCount() - 1).bottom() + 2;
    }
    // While the table sizes itself the grid's right side is free, so the grid keeps its own width;
    // otherwise it is tied to the table's edge.
    datagrid->setRight(isAutoSize() ? SkinUtil::kFree : 0);
    resetDataGridStyles();
    // Sizes are rounded up so that no fraction is cut off: a grid 240.3 wide with the bar shown
    // gives 241 + 8 = 249.
    setNativeSize(std::ceil(gridWidth) + padding, std::ceil(naturalHeight));
    setAutoSize();
}

// Edit mode and preview.

void WFDataGridBase::setMode(const QString& value)
{
    WFTableBase::setMode(value);
    if (datagrid)
        datagrid->setMode(value);
}

void WFDataGridBase::modeChanged(const QString& previous, const QString& current)
{
    WFTableBase::modeChanged(previous, current);
    if (isPreview(current)) {
        if (datagrid) {
            // An open edit is ended before editing is switched off, so its text is still reported.
            datagrid->endEdit();
            datagrid->setEditable(false);
            datagrid->setSelectedIndex(intSelectedIndex);
        }
        // Remembers the row for the return to edit mode. If the selected index is 2 on entering
        // preview and is set to 4 there, going back restores 2.
        savedSelection = intSelectedIndex;
    } else if (current == WFConstants::STR_APP_STATE_NORMAL) {
        if (datagrid)
            datagrid->setEditable(true);
        setSelectedIndex(savedSelection);
    }
}

void WFDataGridBase::addEditEvents()
{
    setMouseChildren(true);
}

void WFDataGridBase::removeEditEvents()
{
    // Outside preview the cells stop taking the mouse once editing ends; in preview they keep it.
    if (!isPreview(mode()))
        setMouseChildren(false);
    if (datagrid)
        datagrid->endEdit();
}

// The index is ignored, as the grid itself knows which cell is open.
void WFDataGridBase::endEditText(int)
{
    if (datagrid)
        datagrid->endEdit();
}

// Reports of edits.

void WFDataGridBase::sayTextEdit(bool editing)
{
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_EDIT, true, false, editing));
}

void WFDataGridBase::onCellEditEnd(int row, int column)
{
    // The end is announced before the checks, so listeners hear it even when the cell is out of
    // range or its text is unchanged.
    sayTextEdit(false);
    if (!datagrid || row < 0 || row >= datagrid->rowCount() || column < 0 || column >= datagrid->columns().size())
        return;
    const QString field = datagrid->columns().at(column).dataField;
    const QString text = datagrid->rows().at(row).value(field);
    // The grid already holds the new text and arrRows the old one, which makes the comparison
    // possible. Grid row 2 is compared with bound row 3 and reported as 3; a missing row gives an
    // empty node and no report.
    const XmlNode stored = arrRows.value(row + 1);
    if (stored && stored.attribute(field) != text)
        reportEdit(row + 1, field, text);
}

void WFDataGridBase::onHeaderChange(UIEvent& event)
{
    const QString field = event.field(u"dataField"_qs).toString();
    const QString text = event.field(u"value"_qs).toString();
    // Header texts live in the first bound row, hence row index 0 in the report.
    if (!arrRows.isEmpty() && arrRows.first().attribute(field) != text)
        reportEdit(0, field, text);
}

void WFDataGridBase::reportEdit(int rowIndex, const QString& columnName, const QString& text)
{
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_LABEL_UPDATED, true, false,
        QVariantMap{{u"property"_qs, u"label"_qs}, {u"text"_qs, text}, {u"numRowIndex"_qs, rowIndex},
            {u"strColumnName"_qs, columnName}}));
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_UPDATED, true));
}

// Table members.

void WFDataGridBase::removeAllItems()
{
    // Unbinding comes first, so that nothing the grid sends while the items are removed is
    // reported as an edit.
    bindGrid(false);
    WFTableBase::removeAllItems();
}
