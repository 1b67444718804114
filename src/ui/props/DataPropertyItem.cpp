#include "ui/props/DataPropertyItem.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/BWDisplayUtils.h"
#include "components/MockupUtils.h"
#include "model/WFControlModel.h"
#include "operations/TextDataOperations.h"
#include "ui/props/DataMiscPropertyItem.h"
#include "ui/props/DiscardWidget.h"
#include "ui/props/Properties.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

// The options strip stands this many pixels (not scaled) below the text field.
constexpr int kOptionsOffset = 5;
// The room a row takes while it shows its options, in units: the field and two lines of options.
constexpr int kExpandedContent = 120;
// How far a finger may move between press and lift for a tap.
constexpr int kTapSlop = 8;

std::shared_ptr<DocumentOperation> prepared(std::shared_ptr<DocumentOperation> operation)
{
    operation->isUndoable = true;
    operation->isCollaboration = true;
    return operation;
}

} // namespace

DataPropertyItem::DataPropertyItem(bool isMultiline, QWidget* parent)
    : QWidget(parent)
    , multiline(isMultiline)
    , intHeight(Constants::INT_PROP_BUTTON_SIZE)
{
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    txtItem
        = multiline ? new AppSkinTextArea(this) : MockupUtils::createSingleLineTextArea(QString(), 50, button, this);
    txtItem->setObjectName(QStringLiteral("txtDataItem"));
    txtItem->setAccessibleName(QStringLiteral("Item text"));
    txtItem->setTabChangesFocus(true);
    txtItem->installEventFilter(this);
    connect(txtItem, &QPlainTextEdit::textChanged, this, &DataPropertyItem::textEdited);
    // In a multi-line row Enter starts a new line; only leaving the field commits.
    MockupUtils::addTextFocusOutEvents(
        txtItem, [this] { commit(); }, multiline ? std::function<void()>([] {}) : std::function<void()>());
    resize(width(), intHeight);
}

DataPropertyItem::~DataPropertyItem() = default;

void DataPropertyItem::setDataProvider(const XmlNode& item)
{
    dataItem = item;
    if (item.isNull()) {
        removeAllItems();
        return;
    }
    // A refresh for someone else's change, or for another row, leaves a text still being typed here alone: it
    // commits when the field lets go of it.
    if (txtItem && !isBeingTyped()) {
        refreshing = true;
        const QSignalBlocker blocker(txtItem);
        if (txtItem->toPlainText() != item.text())
            txtItem->setPlainText(item.text());
        refreshing = false;
        isDataUpdated = false;
    }
    if (uiOptions)
        uiOptions->setDataProvider(item);
    const bool wantsDelete = isList && !isHeaderData();
    if (wantsDelete && !btnDelete) {
        const int button = Constants::INT_PROP_BUTTON_SIZE;
        btnDelete = new AppSkinButton(QStringLiteral("IconButton"), QString(), this);
        btnDelete->setObjectName(QStringLiteral("btnDeleteItem"));
        btnDelete->setAccessibleName(QStringLiteral("Delete item"));
        btnDelete->setIconName(QStringLiteral("prop_list_delete"));
        btnDelete->resize(button, button);
        btnDelete->show();
        connect(btnDelete, &AppSkinButton::clicked, this, &DataPropertyItem::deleteItem);
    } else if (!wantsDelete && btnDelete) {
        discardWidget(btnDelete);
        btnDelete = nullptr;
    }
    placeWidgets();
}

void DataPropertyItem::textEdited()
{
    if (refreshing || !txtItem)
        return;
    // Typed back to what the item holds, the field is no longer an edit: someone else's change of the item shows
    // in it, and leaving it sends nothing.
    isDataUpdated = txtItem->toPlainText() != dataItem.text();
}

bool DataPropertyItem::isBeingTyped() const
{
    return txtItem && isDataUpdated && txtItem->hasFocus();
}

void DataPropertyItem::commit()
{
    if (!isDataUpdated)
        return;
    isDataUpdated = false;
    textChangeOp();
}

void DataPropertyItem::commitPendingEdits()
{
    if (txtItem && txtItem->hasFocus())
        commit();
    if (uiOptions)
        uiOptions->commitPendingEdits();
}

void DataPropertyItem::textChangeOp()
{
    const Properties* panel = Properties::instance();
    if (!panel || panel->arrTargetsID.isEmpty() || dataItem.isNull() || !txtItem)
        return;
    prepared(std::make_shared<TextChangeOperation>(WFControlModel::instance().intCurrPageNum, panel->arrTargetsID,
                 txtItem->toPlainText(), dataItem.name(), QString(), numRowIndex))
        ->doOperation();
}

void DataPropertyItem::deleteItem()
{
    const Properties* panel = Properties::instance();
    if (!panel || panel->arrTargetsID.isEmpty() || dataItem.isNull())
        return;
    prepared(std::make_shared<DeleteDataPropertyItemOperation>(
                 WFControlModel::instance().intCurrPageNum, panel->arrTargetsID, dataItem.elementIndex()))
        ->doOperation();
}

void DataPropertyItem::setSelected(bool selected)
{
    boolSelected = selected;
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    int content = button;
    if (selected) {
        const Properties* panel = Properties::instance();
        const QString kind = panel ? panel->arrControlNames.value(0) : QString();
        if (!uiOptions) {
            const DataMiscPropertyItem::Capabilities capabilities = DataMiscPropertyItem::capabilitiesOf(kind);
            if (capabilities.any()) {
                uiOptions = new DataMiscPropertyItem(capabilities, this);
                uiOptions->numRowIndex = numRowIndex;
                uiOptions->setDataProvider(dataItem);
                uiOptions->installEventFilter(this);
            }
        }
        if (uiOptions) {
            uiOptions->numRowIndex = numRowIndex;
            uiOptions->move(0, button + kOptionsOffset);
            uiOptions->layoutStrip(width());
            uiOptions->show();
            content = expandedContent();
        }
    } else if (uiOptions) {
        uiOptions->hide();
    }
    setRowHeight(content + kOptionsOffset);
}

int DataPropertyItem::expandedContent() const
{
    const int scale = qMax(1, ManageModel::instance().appScaleFactor);
    const int strip = uiOptions ? uiOptions->stripHeight() : 0;
    // Options that wrap to more lines than the room holds still show whole.
    return qMax(kExpandedContent * scale, Constants::INT_PROP_BUTTON_SIZE + kOptionsOffset + strip);
}

void DataPropertyItem::setRowHeight(int height)
{
    if (height == intHeight)
        return;
    intHeight = height;
    resize(width(), intHeight);
    Q_EMIT rowHeightChanged();
}

void DataPropertyItem::showHideDelete(bool visible)
{
    if (btnDelete)
        btnDelete->setVisible(visible);
    placeWidgets();
}

bool DataPropertyItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtItem && event->type() == QEvent::FocusIn) {
        setSelected(true);
        Q_EMIT dataEditStart(this);
    }
    if (watched == uiOptions && uiOptions)
        watchOptions(event);
    return QWidget::eventFilter(watched, event);
}

void DataPropertyItem::watchOptions(QEvent* event)
{
    // Presses on the strip's own buttons and field go to them; this sees only those on the strip between them,
    // and only watches them, so that a finger that drags there still scrolls the panel.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return;
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        pressGlobal = global;
        pressStripOrigin = uiOptions->mapToGlobal(QPoint());
        return;
    }
    const bool tap
        = (global - pressGlobal).manhattanLength() <= kTapSlop && uiOptions->mapToGlobal(QPoint()) == pressStripOrigin;
    if (tap && boolSelected)
        Q_EMIT tappedPastOptions(this, global);
}

void DataPropertyItem::removeAllItems()
{
    if (txtItem) {
        MockupUtils::removeTextFocusOutEvents(txtItem);
        txtItem->removeEventFilter(this);
    }
    if (uiOptions)
        uiOptions->removeAllItems();
    // A row may go from inside a handler of its own widgets: they are deleted later.
    BWDisplayUtils::removeAllItems(this);
    txtItem = nullptr;
    btnDelete = nullptr;
    uiOptions = nullptr;
    dataItem = {};
}

void DataPropertyItem::placeWidgets()
{
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    const int gap = Constants::INT_PROPERTIES_HGAP;
    int right = width();
    if (btnDelete && btnDelete->isVisibleTo(this)) {
        btnDelete->setGeometry(width() - button, 0, button, button);
        right = btnDelete->x();
    }
    if (txtItem)
        txtItem->setGeometry(gap, 0, qMax(button, right - 2 * gap), button);
    if (uiOptions && boolSelected) {
        uiOptions->move(0, button + kOptionsOffset);
        uiOptions->layoutStrip(width());
        setRowHeight(expandedContent() + kOptionsOffset);
    }
}

void DataPropertyItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeWidgets();
}
