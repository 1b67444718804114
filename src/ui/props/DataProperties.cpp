/*
 * Binds one row widget to each data element of the selected control and lays the rows out under a
 * header and an optional button. A refresh enters at updateProperties, which takes the panel's
 * data into `slice`, and goes on through resetValues to the layout pass. Rows are matched to items
 * by position, except that one being typed in is first moved to where its item now stands. Rows
 * report focus, height changes and taps through signals connected in newRow. The section's own
 * edits leave `slice` alone: adding an item runs an operation, and the table editor works on a
 * deep copy.
 */
#include "ui/props/DataProperties.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkinButton.h"
#include "components/MockupUtils.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/TextDataOperations.h"
#include "ui/props/DataPropertyItem.h"
#include "ui/props/DiscardWidget.h"
#include "ui/props/Properties.h"
#include "ui/ShellCommands.h"
#include "ui/tableeditor/PopupDataGrid.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

int scale()
{
    // A factor of 0 counts as 1, so widths multiplied by it never collapse to nothing.
    return qMax(1, ManageModel::instance().appScaleFactor);
}

} // namespace

DataProperties::DataProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Data"), this))
    , uiRows(new QWidget(this))
{
    setObjectName(QStringLiteral("uiDataProperties"));
    setVisible(false);
}

void DataProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    if (!panel)
        return;
    // Only a changed target tears the widgets down. While it stays the same, rows outlive the
    // refresh, and with them the focus and a half-typed text.
    if (panel->isTargetChanged) {
        clear();
        const int button = Constants::INT_PROP_BUTTON_SIZE;
        if (panel->isListControl) {
            btnAddItem = new AppSkinButton(QStringLiteral("IconButton"), QString(), this);
            btnAddItem->setObjectName(QStringLiteral("btnAddItem"));
            btnAddItem->setAccessibleName(QStringLiteral("Add item"));
            btnAddItem->setIconName(QStringLiteral("prop_list_addrow"));
            btnAddItem->resize(button, button);
            btnAddItem->show();
            connect(btnAddItem, &AppSkinButton::clicked, this, &DataProperties::addItem);
        } else if (panel->isRowColumnData) {
            btnEditTable = new AppSkinButton(QString(), QStringLiteral("Edit table data"), this);
            btnEditTable->setObjectName(QStringLiteral("btnEditTableData"));
            btnEditTable->setAccessibleName(QStringLiteral("Edit table data"));
            btnEditTable->resize(100 * scale(), button);
            btnEditTable->show();
            connect(btnEditTable, &AppSkinButton::clicked, this, &DataProperties::editTableData);
        }
    }
    slice = panel->arrXmlData;
    // The defaults table gives row and column kinds no "editData", yet their table editor opens from here.
    const bool editable = panel->hasLabels || panel->isRowColumnData;
    // The emptiness test must stand before `slice.first()`, which may not be called on an empty
    // list.
    setHasData(editable && !panel->isMultipleTargets && !slice.isEmpty() && !slice.first().isNull());
    // Runs without data too, because it ends in the layout pass that tells the panel about the new
    // height, then 0.
    resetValues();
}

void DataProperties::setHasData(bool value)
{
    boolHasData = value;
    setOpen(value);
}

void DataProperties::resetValues()
{
    const Properties* panel = Properties::instance();
    if (panel && !slice.isEmpty() && !slice.first().isNull() && !panel->isRowColumnData) {
        const QString kind = panel->arrControlNames.value(0);
        isMultiline = DataHelper::instance().getDefaultProperty(kind, QStringLiteral("ismultiline")) == u"true";
        const QList<XmlNode> items = slice.first().elements();
        const XmlNode target = panel->dataProvider.value(0);
        // `items` come from the panel's data, `sources` from the control's own node. They are
        // paired by index, and a missing source gives a null node.
        const QList<XmlNode> sources = target.isNull() ? QList<XmlNode>() : target.firstElement(u"data").elements();
        if (!items.isEmpty()) {
            // Must come before the loop, which overwrites every `sourceItem` by position; after
            // that a moved item could no longer be recognised.
            keepTypedRowWithItsItem(sources);
            for (int i = 0; i < items.size(); ++i) {
                bindRow(i, items.at(i));
                arrRows.at(i)->sourceItem = sources.value(i);
            }
            // Surplus rows go from the end: with 5 rows and 3 items, rows 4 and 3 are removed.
            while (arrRows.size() > items.size())
                removeRow(arrRows.last());
            applyDeleteRule();
        }
    }
    invalidateSize();
}

// At most one row can match, since being typed in requires the keyboard focus. Example: rows A, B,
// C with C being typed in, and a new item arrives in front. C's item is now at 3, so C is taken
// out, one blank row fills the list up to 3, and C goes in at 3. The loop in resetValues then
// rebinds all four.
void DataProperties::keepTypedRowWithItsItem(const QList<XmlNode>& sources)
{
    // Rows are rebound by position, so a row being typed in moves to where someone else's change put its item,
    // and goes with an item that was deleted: what is typed there never lands on another item.
    const auto typed = std::find_if(
        arrRows.cbegin(), arrRows.cend(), [](const DataPropertyItem* row) { return row->isBeingTyped(); });
    if (typed == arrRows.cend())
        return;
    DataPropertyItem* row = *typed;
    // A row never tied to a source item gives -1 and is treated like one whose item was deleted.
    const qsizetype at = row->sourceItem.isNull() ? -1 : sources.indexOf(row->sourceItem);
    if (at == arrRows.indexOf(row))
        return;
    if (at < 0) {
        removeRow(row);
        return;
    }
    arrRows.removeOne(row);
    while (arrRows.size() < at)
        arrRows.append(newRow());
    arrRows.insert(at, row);
}

DataPropertyItem* DataProperties::newRow()
{
    auto* row = new DataPropertyItem(isMultiline, uiRows);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    row->show();
    connect(row, &DataPropertyItem::dataEditStart, this, &DataProperties::rowEditStarted);
    connect(row, &DataPropertyItem::rowHeightChanged, this, &DataProperties::invalidateSize);
    connect(row, &DataPropertyItem::tappedPastOptions, this, &DataProperties::tapPastOptions);
    return row;
}

void DataProperties::bindRow(int index, const XmlNode& item)
{
    const Properties* panel = Properties::instance();
    DataPropertyItem* row = arrRows.value(index);
    if (!row) {
        row = newRow();
        // Callers bind in ascending order, so a missing row is always the next one and this insert
        // appends.
        arrRows.insert(index, row);
    }
    const bool indexed = panel->isListControl || panel->isRowColumnData;
    row->controlID = panel->arrTargetsID.value(0);
    // Has to be set before setDataProvider, which reads it to decide whether the row gets a delete
    // button.
    row->isList = panel->isListControl;
    row->xmlData = slice.first();
    row->setDataProvider(item);
    row->numRowIndex = indexed ? index : -1;
}

void DataProperties::removeRow(DataPropertyItem* row)
{
    arrRows.removeOne(row);
    // A null item makes the row drop its focus-out handlers and its item before it is hidden, so
    // losing the focus there commits nothing. Deletion is deferred because the call may come from
    // a handler of the row itself.
    row->setDataProvider({});
    row->disconnect(this);
    row->removeAllItems();
    row->hide();
    row->deleteLater();
}

// The only remaining row hides its delete button; from two rows on the first one shows it. The
// previously remembered row is restored first, since it may no longer be the first.
// `rowWithHiddenDelete` therefore names the first row even while its button is visible.
void DataProperties::applyDeleteRule()
{
    if (rowWithHiddenDelete)
        rowWithHiddenDelete->showHideDelete(true);
    rowWithHiddenDelete = nullptr;
    if (arrRows.isEmpty())
        return;
    rowWithHiddenDelete = arrRows.first();
    rowWithHiddenDelete->showHideDelete(arrRows.size() > 1);
}

void DataProperties::rowEditStarted(DataPropertyItem* row)
{
    // Focusing the row that is open already keeps it open.
    if (selectedRow && selectedRow != row)
        selectedRow->setSelected(false);
    selectedRow = row;
}

void DataProperties::tapPastOptions(DataPropertyItem* row, QPoint globalPos)
{
    // The strip pushed the rows below it down when the row took the focus, so a finger aimed at one of them
    // lands on the strip: fold it, which brings them back, and give the tap to the row that is there again.
    row->setSelected(false);
    if (selectedRow == row)
        selectedRow = nullptr;
    for (DataPropertyItem* other : std::as_const(arrRows)) {
        QPlainTextEdit* field = other->textField();
        if (other == row || !field)
            continue;
        if (!field->rect().contains(field->mapFromGlobal(globalPos)))
            continue;
        field->setFocus(Qt::MouseFocusReason);
        // cursorForPosition expects viewport coordinates, hence the second mapping. Focusing the
        // field has already opened its row through rowEditStarted.
        field->setTextCursor(field->cursorForPosition(field->viewport()->mapFromGlobal(globalPos)));
        return;
    }
    // Nothing to type into there: the tap only ends the edit, which commits it.
    if (row->textField())
        row->textField()->clearFocus();
}

void DataProperties::updateItem(const XmlNode& item, int index)
{
    if (DataPropertyItem* row = arrRows.value(index))
        row->setDataProvider(item);
}

void DataProperties::addItem()
{
    const Properties* panel = Properties::instance();
    if (!panel || panel->arrTargetsID.isEmpty() || slice.isEmpty() || slice.first().isNull())
        return;
    const QList<XmlNode> items = slice.first().elements();
    const int number = DataHelper::validateDefaultNameIndex(items, QStringLiteral("Item"));
    // The last argument is the item count, which is also the first index past the existing items:
    // 3 items occupy 0 to 2, so it is 3.
    auto operation = std::make_shared<AddDataPropertyItemOperation>(WFControlModel::instance().intCurrPageNum,
        panel->arrTargetsID, QStringLiteral("<label>Item %1</label>").arg(number), int(items.size()));
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

void DataProperties::editTableData()
{
    const Properties* panel = Properties::instance();
    if (!panel || slice.isEmpty() || slice.first().isNull())
        return;
    auto* dialog
        = new PopupDataGrid(slice.first().deepCopy(), WFControlModel::instance().intCurrPageNum, panel->arrTargetsID);
    ShellCommands::instance().setPopup(dialog, PopupDataGrid::kWidth, PopupDataGrid::kHeight);
}

void DataProperties::clear()
{
    // Walks a copy, because removeRow takes entries out of `arrRows`.
    for (DataPropertyItem* row : QList<DataPropertyItem*>(arrRows))
        removeRow(row);
    selectedRow = nullptr;
    rowWithHiddenDelete = nullptr;
    discardWidget(btnAddItem);
    // Reset to null because the layout pass places whichever buttons are set.
    btnAddItem = nullptr;
    discardWidget(btnEditTable);
    btnEditTable = nullptr;
    isMultiline = false;
}

void DataProperties::commitPendingEdits()
{
    for (DataPropertyItem* row : std::as_const(arrRows))
        row->commitPendingEdits();
}

void DataProperties::invalidateSize()
{
    // Called directly, since a changed row height does not resize this widget and Qt would send no
    // event. The layout comes before the signal so that sectionHeight already gives the new value
    // to listeners.
    resizeEvent(nullptr);
    Q_EMIT layoutRequested();
}

int DataProperties::sectionHeight() const
{
    if (!boolHasData)
        return 0;
    // Reads the geometry left by the last layout pass, so it is current only after one has run.
    return uiRows->y() + uiRows->height() + Constants::INT_PAD_PROP_BOTTOM;
}

void DataProperties::resizeEvent(QResizeEvent* event)
{
    if (event)
        PropertiesSection::resizeEvent(event);
    const int gap = Constants::INT_PROPERTIES_HGAP;
    lblHeader->setGeometry(0, 0, width() - gap, lblHeader->sizeHint().height());
    int y = lblHeader->height() + gap;
    for (AppSkinButton* button : {btnAddItem, btnEditTable}) {
        if (!button)
            continue;
        button->move(gap, y);
        y += button->height() + gap;
    }
    int rowsHeight = 0;
    const int rowWidth = qMax(0, width() - Constants::INT_PROPERTIES_VGAP);
    for (DataPropertyItem* row : std::as_const(arrRows)) {
        // A new width can rewrap an open row's options and change its height, which re-enters this
        // method through invalidateSize. The row signals only a height that differs, which ends
        // the recursion, and the next line reads the height afresh.
        row->setGeometry(0, rowsHeight, rowWidth, row->rowHeight());
        // With a gap of 4, two rows of 25 stand at 0 and 29 and the sum is 58, a trailing gap
        // included.
        rowsHeight += row->rowHeight() + gap;
    }
    uiRows->setGeometry(0, y, width(), rowsHeight);
}
