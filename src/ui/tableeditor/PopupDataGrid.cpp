/*
 * Edits a table's XML in a grid dialog and hands the result to an undoable operation on Update.
 * The grid's model and the dialog work on the same elements: cell and header edits write
 * attributes directly, while row and column changes alter the tree and then call `rebuild`, which
 * reloads the model. A tool button picks a mode and its range of positions, and the confirm button
 * carries it out at the typed position, which counts from 1. Nothing reaches the document's
 * controls before `update`, which serializes the whole tree; `cancel` only reports that the dialog
 * is closed.
 */
#include "ui/tableeditor/PopupDataGrid.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "base/XmlIO.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/AppSkinGrid.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "components/CustomPanelButton.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/TextDataOperations.h"
#include "ui/tableeditor/DataGridCells.h"
#include "ui/Units.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

/// The rows of the dialog's copy as the grid shows them: one column per `column` of the column order, the
/// header texts from the `header` row, and cells that write straight into the row elements.
class TableDataModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Must run after each structural change, because the model holds its own lists of column keys
    // and row elements, which do not follow the tree. The reset pair makes the grid drop its old
    // indexes.
    void reload(const XmlNode& data)
    {
        beginResetModel();
        keys.clear();
        header = {};
        rows.clear();
        const XmlNode provider = data.firstElement(u"dataprovider");
        // A provider without children gives no columns either, even if a column order exists. One
        // that holds only a header gives columns and no rows.
        if (!provider.isNull() && provider.childCount() > 0) {
            for (const XmlNode& column : data.firstElement(u"columnorder").elements(u"column"))
                keys.append(column.attribute(u"name"));
            header = provider.firstElement(u"header");
            rows = provider.elements(u"row");
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(keys.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        // A cell is the row's attribute named by the column's key, so the column order alone
        // decides where a value shows.
        return rows.at(index.row()).attribute(keys.at(index.column()));
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        // The copied node still refers to the element in the dialog's tree, so the new text is
        // already there when `update` serializes it.
        XmlNode row = rows.at(index.row());
        row.setAttribute(keys.at(index.column()), value.toString());
        Q_EMIT dataChanged(index, index);
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= keys.size())
            return {};
        // The grid can ask for the attribute key of a column separately from its title;
        // `headerChanged` receives such a key as its `dataField`.
        if (role == AppSkinGrid::DataFieldRole)
            return keys.at(section);
        if (role == Qt::DisplayRole)
            return header.isNull() ? QString() : header.attribute(keys.at(section));
        return {};
    }

    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override
    {
        // Without a header element there is nowhere to keep a title, so the edit is refused.
        if (orientation != Qt::Horizontal || role != Qt::EditRole || header.isNull() || section < 0
            || section >= keys.size())
            return false;
        header.setAttribute(keys.at(section), value.toString());
        Q_EMIT headerDataChanged(Qt::Horizontal, section, section);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Without the editable flag the grid's edit triggers would open no editor.
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }

private:
    QStringList keys;
    XmlNode header;
    QList<XmlNode> rows;
};

namespace {

struct ModeForm {
    PopupDataGrid::Mode mode;
    const char* picture;
    const char* objectName;
    const char* accessible;
    const char* confirm;
    const char* message;
};
// The order here is also the order of the tools from left to right. `chooseMode` takes the message
// and the confirm label from the same entry.
constexpr ModeForm kModes[] = {
    {PopupDataGrid::Mode::InsertRow, "prop_data_addrow", "btnInsertRow", "Insert row", "Add",
        "Insert new row at position:"},
    {PopupDataGrid::Mode::DeleteRow, "prop_data_deleterow", "btnDeleteRow", "Delete row", "Delete",
        "Delete row at position:"},
    {PopupDataGrid::Mode::InsertColumn, "prop_data_addcolumn", "btnInsertColumn", "Insert column", "Add",
        "Insert new column at position:"},
    {PopupDataGrid::Mode::DeleteColumn, "prop_data_deletecolumn", "btnDeleteColumn", "Delete column", "Delete",
        "Delete column at position:"},
};

} // namespace

PopupDataGrid::PopupDataGrid(const XmlNode& data, int pageNumber, QStringList controlIds, QWidget* parent)
    : CustomPanel(parent)
    , pageNumber(pageNumber)
    , controlIds(std::move(controlIds))
{
    setObjectName(QStringLiteral("PopupDataGrid"));
    setTitle(QStringLiteral("Edit table data"));
    setResizeable(true);
    setMinResizeWidth(units(470));
    setMinResizeHeight(units(319));
    // The page is remembered by its id, because its number may change while the dialog is open;
    // `update` looks the number up again. If there is no such page, the id stays empty and
    // `update` changes nothing.
    if (const XmlNode page = DataHelper::instance().getPageByOrder(pageNumber); !page.isNull())
        pageId = page.attribute(u"id");

    const int button = Constants::INT_PROP_BUTTON_SIZE;
    for (const ModeForm& form : kModes) {
        // The grid pictures are drawn for light ground: the tools keep their face on the dark frame.
        auto* tool = new AppSkinButton(QStringLiteral("IconButtonWithBG"), QString(), this);
        tool->setObjectName(QString::fromLatin1(form.objectName));
        tool->setAccessibleName(QString::fromLatin1(form.accessible));
        tool->setIconName(QString::fromLatin1(form.picture));
        AppSkin::Styles face;
        face.cornerRadius = 4;
        tool->setStyles(face);
        tool->resize(button, button);
        // The slot captures its own copy of the mode, so each tool keeps the one it was created
        // for.
        const Mode mode = form.mode;
        connect(tool, &AppSkinButton::clicked, this, [this, mode] { chooseMode(mode); });
        tools.append(tool);
    }
    lblMessage = BWDisplayUtils::createLabel(QString(), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblMessage->setParent(this);
    lblMessage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nsPosition = new AppSkinStepper(this);
    nsPosition->setObjectName(QStringLiteral("nsPosition"));
    nsPosition->setAccessibleName(QStringLiteral("Position"));
    nsPosition->setDecimals(0);
    nsPosition->setSingleStep(1);
    btnConfirm = BWDisplayUtils::createCustomPanelButton(QStringLiteral("Add"), 0, 0, true);
    btnConfirm->setParent(this);
    btnConfirm->setObjectName(QStringLiteral("btnConfirmPosition"));
    connect(btnConfirm, &QAbstractButton::clicked, this, &PopupDataGrid::confirm);
    // Hides the message, the stepper and the confirm button until a tool is pressed; all three
    // have to exist by now.
    showPositionControls(false);

    uiGrid = new AppSkinGrid(this);
    uiGrid->setObjectName(QStringLiteral("gridTableData"));
    model = new TableDataModel(this);
    uiGrid->setModel(model);
    uiGrid->setItemDelegate(new DataGridItemRenderer(uiGrid));
    // The row shown at position n has to be the nth row element, since inserting and deleting go
    // by that position. Sorting in the view would break this match.
    uiGrid->setSortingEnabled(false);
    uiGrid->setWordWrap(true);
    uiGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    uiGrid->horizontalHeader()->setMinimumSectionSize(units(80));
    // Row heights follow the delegate's size hint, so long texts make their rows taller.
    uiGrid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(uiGrid, &AppSkinGrid::datagridHeaderChange, this,
        [this](int, const QString& value, const QString& dataField) { headerChanged(value, dataField); });

    lblNote = BWDisplayUtils::createLabel(
        QStringLiteral("Note: Double-click a cell to edit data."), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblNote->setParent(this);
    btnUpdate = BWDisplayUtils::createCustomPanelButton(QStringLiteral("Update"), 0, 0, true);
    btnUpdate->setParent(this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnCancel = BWDisplayUtils::createCustomPanelButton(QStringLiteral("Cancel"), 0, 0);
    btnCancel->setParent(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnUpdate, &QAbstractButton::clicked, this, &PopupDataGrid::update);
    connect(btnCancel, &QAbstractButton::clicked, this, &PopupDataGrid::cancel);
    setDefaultButton(btnUpdate);

    // Comes last because it reloads the model and scrolls the grid, which must both be in place.
    setDataProvider(data);
}

PopupDataGrid::~PopupDataGrid() = default;

XmlNode PopupDataGrid::columnOrder() const
{
    return xmlData.firstElement(u"columnorder");
}

XmlNode PopupDataGrid::rowsParent() const
{
    return xmlData.firstElement(u"dataprovider");
}

XmlNode PopupDataGrid::header() const
{
    return rowsParent().firstElement(u"header");
}

// Returns a list made at the time of the call: inserting or removing a row does not change a list
// already fetched, but its nodes still refer to the elements in the tree.
QList<XmlNode> PopupDataGrid::rows() const
{
    const XmlNode provider = rowsParent();
    return provider.isNull() ? QList<XmlNode>() : provider.elements(u"row");
}

void PopupDataGrid::setDataProvider(const XmlNode& data)
{
    xmlData = data;
    rebuild();
}

void PopupDataGrid::rebuild()
{
    model->reload(xmlData);
    uiGrid->resizeRowsToContents();
    if (model->rowCount() == 0 || model->columnCount() == 0)
        return;
    // The wanted position may lie beyond the new end, for instance after a deletion, so it is
    // bounded: row 5 of a table that now has 3 rows becomes row 2, counted from 0.
    const QModelIndex target
        = model->index(qBound(0, scrollRow, model->rowCount() - 1), qBound(0, scrollColumn, model->columnCount() - 1));
    // The grid settles its geometry first; scroll once it has.
    QTimer::singleShot(0, uiGrid, [grid = uiGrid, target] {
        if (target.isValid())
            grid->scrollTo(target);
    });
}

void PopupDataGrid::showPositionControls(bool visible)
{
    lblMessage->setVisible(visible);
    nsPosition->setVisible(visible);
    btnConfirm->setVisible(visible);
}

// Prepares the position controls for one of the four changes; the table itself stays untouched
// until `confirm`. Pressing another tool simply replaces the mode, the range and the texts.
void PopupDataGrid::chooseMode(Mode mode)
{
    const ModeForm* form = nullptr;
    for (const ModeForm& each : kModes) {
        if (each.mode == mode)
            form = &each;
    }
    if (!form)
        return;
    currentMode = mode;
    const int rowCount = int(rows().size());
    const XmlNode head = header();
    const int columnCount = head.isNull() ? 0 : int(head.attributes().size());
    int minimum = 1;
    int maximum = 1;
    switch (mode) {
    case Mode::InsertRow:
        // One more than the rows there are, so that a row can also go after the last: 3 rows allow
        // 1 to 4.
        maximum = rowCount + 1;
        break;
    case Mode::DeleteRow:
        // An empty table gives the range 0 to 0. Position 0 becomes index -1 in `confirm`, which
        // `deleteRow` refuses.
        minimum = qMin(1, rowCount);
        maximum = rowCount;
        break;
    case Mode::InsertColumn:
        maximum = columnCount + 1;
        break;
    case Mode::DeleteColumn:
        minimum = qMin(1, columnCount);
        maximum = columnCount;
        break;
    case Mode::None:
        break;
    }
    lblMessage->setText(QString::fromLatin1(form->message));
    btnConfirm->setLabel(QString::fromLatin1(form->confirm));
    btnConfirm->setAccessibleName(QString::fromLatin1(form->confirm));
    nsPosition->setRange(minimum, maximum);
    // The preset is the end of the table: with 3 rows, confirming at once adds a fourth row or
    // deletes the third.
    nsPosition->setValue(maximum);
    showPositionControls(true);
}

void PopupDataGrid::confirm()
{
    // The mode and the text are read before the controls are put away. Clearing `currentMode`
    // before acting means that one choice of a tool leads to at most one change; text that is not
    // a whole number ends the choice without any.
    const Mode mode = currentMode;
    const QString typed = nsPosition->cleanText().trimmed();
    bool ok = false;
    const int position = typed.toInt(&ok);
    currentMode = Mode::None;
    showPositionControls(false);
    if (mode == Mode::None || !ok)
        return;
    // Each mode does nothing at a position outside its range.
    const int index = position - 1;
    switch (mode) {
    case Mode::InsertRow:
        insertRow(index);
        break;
    case Mode::DeleteRow:
        deleteRow(index);
        break;
    case Mode::InsertColumn:
        insertColumn(index);
        break;
    case Mode::DeleteColumn:
        deleteColumn(index);
        break;
    case Mode::None:
        break;
    }
}

// Gives the number for the texts of a new row. It starts one above the row count, and matching
// texts can only raise it.
int PopupDataGrid::newRowNumber() const
{
    const QList<XmlNode> all = rows();
    int number = int(all.size()) + 1;
    const XmlNode provider = rowsParent();
    if (provider.isNull())
        return number;
    // Raised by texts of the rows between the header and the last row, in the first columns, whose last
    // "row item" stands after exactly five characters.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const int columns = int(columnOrder().elements(u"column").size());
    const QList<XmlNode> children = provider.elements();
    for (int i = 1; i < children.size() - 1; ++i) {
        const QList<XmlNode::Attribute>& attributes = children.at(i).attributes();
        for (int a = 0; a < qMin(columns, int(attributes.size())); ++a) {
            const QString& text = attributes.at(a).second;
            if (text.lastIndexOf(u"row item") != 5)
                continue;
            QString last;
            // The last run of digits counts, since earlier ones may belong to the column: "col1
            // row item 9" yields 9 and raises the number to at least 10.
            for (auto it = digits.globalMatch(text); it.hasNext();)
                last = it.next().captured();
            bool ok = false;
            const int value = last.toInt(&ok);
            // The upper limit keeps `value + 1` from overflowing; a run of digits too long for an
            // int has already failed the conversion.
            if (ok && value < std::numeric_limits<int>::max())
                number = qMax(number, value + 1);
        }
    }
    return number;
}

void PopupDataGrid::insertRow(int index)
{
    XmlNode provider = xmlData.firstOrAppendElement(QStringLiteral("dataprovider"));
    const QList<XmlNode> all = rows();
    if (index < 0 || index > all.size())
        return;
    // Taken before the new row joins the tree, so that the row does not count itself.
    const int number = newRowNumber();
    XmlNode row = XmlNode::element(QStringLiteral("row"));
    const QList<XmlNode> columns = columnOrder().elements(u"column");
    // Each cell is named after its column's place, not its key: the first two cells of a row
    // numbered 5 read "col 1 row item 5" and "col 2 row item 5".
    for (int c = 0; c < columns.size(); ++c)
        row.setAttribute(columns.at(c).attribute(u"name"), QStringLiteral("col %1 row item %2").arg(c + 1).arg(number));
    // Behind the last row there is no element to insert before, so the row is appended.
    if (index == all.size())
        provider.appendChild(row);
    else
        provider.insertBefore(row, all.at(index));
    scrollRow = index;
    scrollColumn = 0;
    rebuild();
}

void PopupDataGrid::deleteRow(int index)
{
    const QList<XmlNode> all = rows();
    if (index < 0 || index >= all.size())
        return;
    rowsParent().removeChild(all.at(index));
    // Scrolls to the row before the deleted one: after deleting the last of 4 rows, index 2 is the
    // new last row. For the first row the index stays at 0.
    scrollRow = qMax(0, index - 1);
    scrollColumn = 0;
    rebuild();
}

QString PopupDataGrid::newColumnKey() const
{
    // Keys stay unique: the first "colN" that no column and no header attribute has yet.
    QStringList taken;
    for (const XmlNode& column : columnOrder().elements(u"column"))
        taken.append(column.attribute(u"name"));
    // A header attribute may have no column in the order; reusing its name would overwrite that
    // text. With col1, col2 and col4 taken, the new key is col3.
    if (const XmlNode head = header(); !head.isNull()) {
        for (const auto& attribute : head.attributes())
            taken.append(attribute.first);
    }
    for (int n = 1;; ++n) {
        QString key = QStringLiteral("col%1").arg(n);
        if (!taken.contains(key))
            return key;
    }
}

void PopupDataGrid::insertColumn(int index)
{
    const XmlNode provider = rowsParent();
    // The new column needs a provider with children to hold its texts; without them not even the
    // column order is changed.
    if (provider.isNull() || provider.childCount() == 0)
        return;
    XmlNode order = columnOrder();
    if (order.isNull()) {
        order = XmlNode::element(QStringLiteral("columnorder"));
        xmlData.insertElement(0, order);
    }
    const QList<XmlNode> columns = order.elements(u"column");
    if (index < 0 || index > columns.size())
        return;
    const QString key = newColumnKey();
    // Dropping the first three letters of the key leaves its number: "col3" gives "col item3".
    const QString stem = QStringLiteral("col item") + key.mid(3);
    const QList<XmlNode> children = provider.elements();
    for (int i = 0; i < children.size(); ++i) {
        XmlNode child = children.at(i);
        // The first child is treated as the header and the rest as rows counted from 1, so key
        // col3 gives "col item3 title", then "col item3 row 1", "col item3 row 2" and so on.
        child.setAttribute(key, i == 0 ? stem + QStringLiteral(" title") : stem + QStringLiteral(" row %1").arg(i));
    }
    XmlNode column = XmlNode::element(QStringLiteral("column"));
    column.setAttribute(QStringLiteral("name"), key);
    // `order` lists the columns from left to right. Index 2 puts the new one after the column at
    // index 1, which makes it the third.
    if (index == 0 || columns.isEmpty())
        order.insertElement(0, column);
    else
        order.insertAfter(column, columns.at(index - 1));
    rebuild();
}

void PopupDataGrid::deleteColumn(int index)
{
    XmlNode order = columnOrder();
    const QList<XmlNode> columns = order.isNull() ? QList<XmlNode>() : order.elements(u"column");
    // The last remaining column cannot be deleted.
    if (columns.size() <= 1 || index < 0 || index >= columns.size())
        return;
    const QString key = columns.at(index).attribute(u"name");
    order.removeChild(columns.at(index));
    if (const XmlNode provider = rowsParent(); !provider.isNull()) {
        // The key goes from the header as well as from the rows. A value left behind would no
        // longer show in the grid but would still be sent with the tree.
        for (XmlNode child : provider.elements())
            child.removeAttribute(key);
    }
    rebuild();
}

// Stores an edited title under its column's key in the header element, the same attribute that the
// model reads for display.
void PopupDataGrid::headerChanged(const QString& value, const QString& dataField)
{
    XmlNode head = header();
    if (head.isNull() || dataField.isEmpty())
        return;
    head.setAttribute(dataField, value);
}

void PopupDataGrid::update()
{
    // A cell or header still being edited commits when it loses the focus.
    if (QWidget* focused = QApplication::focusWidget(); focused && uiGrid->isAncestorOf(focused))
        uiGrid->setFocus(Qt::OtherFocusReason);
    // The screen and the controls are the ones the dialog was opened for; when a collaborator removed them
    // meanwhile, the operation finds nothing and changes nothing.
    const QList<XmlNode> pages = pageId.isEmpty() ? QList<XmlNode>() : DataHelper::instance().getPageByID(pageId);
    const int page = pages.isEmpty() ? -1 : DataHelper::instance().getPageNumber(pages.first());
    // The tree is written out only here, after the focus change above, so the text includes an
    // edit that was still open.
    if (page >= 0 && !controlIds.isEmpty()) {
        auto operation = std::make_shared<UpdateDataPropertiesOperation>(page, controlIds, writeXmlString(xmlData));
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    }
    // The dialog reports itself closed whether or not the operation ran.
    Q_EMIT closed();
}

void PopupDataGrid::cancel()
{
    // Update is cut off first, so nothing that follows from closing can still apply the edits
    // through it.
    btnUpdate->disconnect(this);
    Q_EMIT closed();
}

void PopupDataGrid::closePopup()
{
    // The dialog stops listening to its own controls before the base class closes it, so a late
    // click or header change no longer reaches these methods.
    for (AppSkinButton* tool : std::as_const(tools))
        tool->disconnect(this);
    btnConfirm->disconnect(this);
    btnUpdate->disconnect(this);
    btnCancel->disconnect(this);
    uiGrid->disconnect(this);
    CustomPanel::closePopup();
}

void PopupDataGrid::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const QRect content = contentRect();
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    const int g = gap();
    const int top = content.top();
    int x = content.left();
    for (AppSkinButton* tool : std::as_const(tools)) {
        tool->setGeometry(x, top, button, button);
        x += button + g;
    }
    // `QRect::right()` is the last pixel inside the rectangle, so 1 is added to get the edge from
    // which widths are subtracted. The top row is then placed from the right, each control reading
    // the position of the one before it, and the message takes what is left.
    const int right = content.right() + 1;
    btnConfirm->setGeometry(right - units(60), top, units(60), button);
    nsPosition->setGeometry(btnConfirm->x() - g - units(70), top, units(70), button);
    const int messageLeft = tools.last()->geometry().right() + 1 + g;
    lblMessage->setGeometry(messageLeft, top, qMax(0, nsPosition->x() - Constants::INT_PAD_5 - messageLeft), button);

    const int bottom = content.bottom() + 1;
    btnUpdate->setGeometry(right - units(80), bottom - button, units(80), button);
    btnCancel->setGeometry(btnUpdate->x() - g - units(65), btnUpdate->y(), units(65), button);
    lblNote->setGeometry(
        content.left(), btnUpdate->y(), qMax(0, btnCancel->x() - Constants::INT_PAD_5 - content.left()), button);
    // The grid fills the space between the two rows of controls. With a top of 40, buttons 24 high
    // and a gap of 8 it starts at 72; if the dialog is too low, its height stops at 0.
    const int gridTop = top + button + g;
    uiGrid->setGeometry(content.left(), gridTop, content.width(), qMax(0, btnUpdate->y() - g - gridTop));
}
