/*
 * Fills the Events section of the properties panel with rows and turns clicks on them into
 * document changes. updateProperties reads the panel's data, creates or reuses rows and hands each
 * its item, from which the row derives its label, summary and buttons. Deleting runs an
 * ActionChangeOperation on a cleaned copy, while editing opens PopupActions; either way the
 * panel's updateActions is then given the changed item. Undo and redo arrive through
 * stacksChanged, where followDocument compares the rows with the live data.
 */
#include "ui/preview/ActionProperties.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWStyleFactory.h"
#include "components/MockupUtils.h"
#include "model/actions/ActionUtil.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/ActionOperations.h"
#include "operations/UndoRedoManager.h"
#include "ui/preview/PopupActions.h"
#include "ui/props/Properties.h"
#include "ui/ShellCommands.h"
#include "ui/Units.h"

#include <QLabel>

#include <cmath>

namespace {

QString screenName(const QString& id)
{
    const QList<XmlNode> pages = id.isEmpty() ? QList<XmlNode>() : DataHelper::instance().getPageByID(id);
    return pages.isEmpty() ? QString() : pages.first().attribute(u"name");
}

// Tells a missing screen from one with an empty name; screenName gives an empty string for both.
bool screenExists(const QString& id)
{
    return !id.isEmpty() && !DataHelper::instance().getPageByID(id).isEmpty();
}

/// Puts the item in place of the single target's data item through an action change, and lets the panel
/// show it.
void changeAction(const XmlNode& item, int index, bool isList)
{
    Properties* panel = Properties::instance();
    if (!panel || panel->arrTargetsID.isEmpty())
        return;
    // The operation takes -1 for a control that is no list, while the panel is told row 0, the
    // single row such a control has. So row 2 of a list passes 2 to both, and a button passes -1
    // and 0.
    auto change = std::make_shared<ActionChangeOperation>(
        WFControlModel::instance().intCurrPageNum, panel->arrTargetsID.first(), item, isList ? index : -1);
    change->isUndoable = true;
    change->isCollaboration = true;
    change->doOperation();
    if (change->xmlExisting)
        panel->updateActions(change->xmlChange, isList ? index : 0);
}

} // namespace

// A row.

ActionRowItem::ActionRowItem(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("actionRowItem"));
    lblRowDataName = BWDisplayUtils::createLabel(
        {}, BWStyleFactory::STYLE_GREY_CONTENT, units(55), Constants::INT_PROP_BUTTON_SIZE);
    lblRowDataName->setParent(this);
    lblRowDataName->setObjectName(QStringLiteral("lblRowDataName"));
    lblEvent = BWDisplayUtils::createLabel(
        {}, BWStyleFactory::STYLE_GREY_CONTENT, units(50), Constants::INT_PROP_BUTTON_SIZE);
    lblEvent->setParent(this);
    lblEvent->setObjectName(QStringLiteral("lblEvent"));
    lblEvent->setStyleSheet(QStringLiteral("color: #004EA6;"));
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    btnAdd = new AppSkinButton(QStringLiteral("GlowIconButton"), {}, this);
    btnAdd->setObjectName(QStringLiteral("btnAddAction"));
    btnAdd->setAccessibleName(tr("Edit action"));
    btnAdd->resize(button, button);
    btnDelete = new AppSkinButton(QStringLiteral("GlowIconButton"), {}, this);
    btnDelete->setIconName(QStringLiteral("event_delete_button"));
    btnDelete->setObjectName(QStringLiteral("btnDeleteAction"));
    btnDelete->setAccessibleName(tr("Delete action"));
    btnDelete->resize(button, button);
    connect(btnAdd, &AppSkinButton::clicked, this, [this] { Q_EMIT addClicked(intIndex); });
    // The row clears the action itself before it tells the section, whose handler only notes the
    // index. deleteRow frees rows with deleteLater, so this one is still alive for the signal even
    // if it is dropped during removeAction.
    connect(btnDelete, &AppSkinButton::clicked, this, [this] {
        removeAction();
        Q_EMIT deleteClicked(intIndex);
    });
    setFixedHeight(button);
    refresh();
}

// The table row's data string doubles as the name of the attribute that holds the target. With the
// short label Popup, a pagePopup to a screen named Login reads Popup, then Login in angle
// brackets; once that screen is gone it reads just Popup.
QString ActionRowItem::actionSummary(const XmlNode& item)
{
    if (!item)
        return {};
    const ActionTableRow row = ActionUtil::getActionType({item});
    if (row.data.isEmpty() || row.shortLabel.isEmpty())
        return {};
    const auto bracket
        = [&row](const QString& target) -> QString { return row.shortLabel + QStringLiteral(" <") + target + u'>'; };
    if (row.data == u"openUrl")
        return bracket(item.attribute(u"openUrl"));
    if (row.data == u"navigateTo" || row.data == u"pagePopup") {
        const QString id = item.attribute(row.data);
        return screenExists(id) ? bracket(screenName(id)) : row.shortLabel;
    }
    return row.shortLabel;
}

QString ActionRowItem::summary() const
{
    return lblEvent->text();
}

void ActionRowItem::setDataProvider(const XmlNode& value)
{
    item = value;
    refresh();
}

// Sets the texts and the delete button's visibility first and calls layoutParts last, because the
// layout is worked out from both.
void ActionRowItem::refresh()
{
    rowName = item ? item.text() : QString();
    lblRowDataName->setText(rowName);
    if (!item) {
        shownAction = false;
        lblEvent->clear();
    } else {
        // A link to a screen that is gone is kept: removing it unrecorded would lose it for good when the
        // screen's deletion is undone, and would part this copy of the document from the others'.
        shownAction = !ActionUtil::getActionType({item}).data.isEmpty();
        lblEvent->setText(shownAction ? actionSummary(item) : QString());
        lblEvent->setToolTip(BWDisplayUtils::plainToolTip(lblEvent->text()));
    }
    btnAdd->setIconName(shownAction ? QStringLiteral("event_edit_button") : QStringLiteral("event_add_button"));
    btnDelete->setVisible(shownAction);
    layoutParts();
}

void ActionRowItem::removeAction()
{
    if (!item)
        return;
    // Cleaned on a copy, so the item shown here keeps its action until the operation replaces it.
    // Clearing the shown node directly would bypass the operation that makes the change undoable.
    const XmlNode cleaned = item.deepCopy();
    ActionUtil::deleteAllActions({cleaned});
    changeAction(cleaned, intIndex, boolList);
}

void ActionRowItem::removeAllItems()
{
    btnAdd->disconnect(this);
    btnDelete->disconnect(this);
    item = XmlNode();
    BWDisplayUtils::removeAllItems(this);
}

void ActionRowItem::layoutParts()
{
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    const int pad5 = Constants::INT_PAD_5;
    btnDelete->move(width() - pad5 - button, 0);
    // The add button moves into the delete button's place when that is hidden. isVisibleTo asks
    // about the row alone, so the answer holds before the window is on screen.
    btnAdd->move((btnDelete->isVisibleTo(this) ? btnDelete->x() : width()) - pad5 - button, 0);
    const bool summary = !lblEvent->text().isEmpty();
    const bool text = !rowName.isEmpty();
    // Without a summary the name gets the space left of the add button, less a pad on either side:
    // with the button at 100 and a pad of 5, that is 90. Beside a summary it shrinks to a button's
    // width, or to nothing if the item has no text.
    const int nameWidth = !summary ? btnAdd->x() - pad5 - pad5 : (text ? button : 0);
    lblRowDataName->setGeometry(pad5, 0, std::max(0, nameWidth), button);
    // A name cut short by the summary beside it ends in an ellipsis and shows whole in its tip.
    const QString shown = lblRowDataName->fontMetrics().elidedText(rowName, Qt::ElideRight, std::max(0, nameWidth));
    // Cut from rowName, not from the label's text, so widening the row brings the full name back.
    lblRowDataName->setText(shown);
    lblRowDataName->setToolTip(shown == rowName ? QString() : rowName);
    const int eventX = pad5 + std::max(0, nameWidth) + Constants::INT_PAD_2;
    lblEvent->setGeometry(eventX, 0, std::max(0, btnAdd->x() - pad5 - eventX), button);
}

void ActionRowItem::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

// The section.

ActionProperties::ActionProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Events"), this))
{
    setObjectName(QStringLiteral("actionProperties"));
    connect(&UndoRedoManager::instance(), &UndoRedoManager::stacksChanged, this, &ActionProperties::followDocument);
    setOpen(false);
}

void ActionProperties::setHasData(bool value)
{
    // Both are compared because the open state may differ from the flag; checking the flag alone
    // could leave the section closed over data.
    if (value == boolHasData && value == isOpen())
        return;
    boolHasData = value;
    setOpen(value);
}

void ActionProperties::updateProperties()
{
    Properties* panel = Properties::instance();
    if (!panel)
        return;
    setHasData(panel->hasAction && !panel->arrXmlData.isEmpty());
    if (panel->isTargetChanged)
        clear();
    if (!boolHasData) {
        setHasData(false);
        return;
    }
    QList<XmlNode> items = panel->arrXmlData.first().elements();
    // A control that is no list carries its action on its first item only.
    if (!panel->isListControl && !items.isEmpty())
        items = items.mid(0, 1);
    if (!items.isEmpty()) {
        // Row i shows item i. Rows are refilled in place and the surplus goes from the end: from
        // five items to three, row 4 is removed, then row 3.
        for (int i = 0; i < items.size(); ++i)
            createRow(items[i], i);
        while (rows.size() > items.size())
            deleteRow(int(rows.size()) - 1);
    }
    layoutRows();
}

void ActionProperties::createRow(const XmlNode& item, int index)
{
    ActionRowItem* target = row(index);
    if (!target) {
        target = new ActionRowItem(this);
        target->show();
        rows.append(target);
    }
    // A reused row still carries the connections of its last pass; without this cut, one click
    // would call openActions several times.
    target->disconnect(this);
    connect(target, &ActionRowItem::addClicked, this, &ActionProperties::openActions);
    connect(target, &ActionRowItem::deleteClicked, this, [this](int at) { intSelectedIndex = at; });
    target->setIndex(index);
    Properties* panel = Properties::instance();
    target->setIsList(panel && panel->isListControl);
    target->setDataProvider(item);
    Q_EMIT layoutRequested();
}

// Takes the row out of the list first, so no layout or lookup meets it again. The empty item is
// set before removeAllItems because refresh still uses the labels and buttons. deleteLater lets a
// click handler of this very row finish, and hide covers the time until then.
void ActionProperties::deleteRow(int index)
{
    ActionRowItem* target = row(index);
    if (!target)
        return;
    rows.removeAt(index);
    target->disconnect(this);
    target->setDataProvider({});
    target->removeAllItems();
    target->hide();
    target->deleteLater();
}

void ActionProperties::clear()
{
    while (!rows.isEmpty())
        deleteRow(0);
}

void ActionProperties::updateItem(const XmlNode& item, int index)
{
    if (ActionRowItem* target = row(index))
        target->setDataProvider(item);
}

void ActionProperties::openActions(int index)
{
    intSelectedIndex = index;
    Properties* panel = Properties::instance();
    if (!panel || panel->arrXmlData.isEmpty())
        return;
    // The index is checked against the panel's present items, not against the rows. PopupActions
    // edits its own deep copy, so the document stays as it is until Save.
    const QList<XmlNode> items = panel->arrXmlData.first().elements();
    if (index < 0 || index >= items.size())
        return;
    ShellCommands& shell = ShellCommands::instance();
    shell.operationComplete();
    auto* dialog = new PopupActions;
    dialog->setDataProvider(items[index]);
    dialog->setIsListControl(panel->isListControl);
    dialog->setListIndex(index);
    shell.setPopup(dialog, 600, 400);
}

void ActionProperties::followDocument()
{
    Properties* panel = Properties::instance();
    if (!isOpen() || !panel || panel->dataProvider.size() != 1 || !panel->dataProvider.first())
        return;
    const XmlNode data = panel->dataProvider.first().firstElement(u"data");
    const QList<XmlNode> live = data ? data.elements() : QList<XmlNode>();
    // Rows are compared by content: those that differ go through updateActions, the others are
    // only refreshed. The loop stops at the shorter list, so the one row of a control that is no
    // list is checked against item 0 alone, even if there are four live items.
    for (int i = 0; i < rows.size() && i < live.size(); ++i) {
        if (!rows[i]->dataProvider() || !rows[i]->dataProvider().sameContentAs(live[i]))
            panel->updateActions(live[i], i);
        else
            rows[i]->refresh(); // a screen it leads to may have gone or come back
    }
}

void ActionProperties::layoutRows()
{
    const int x = 0;
    const int width = this->width() - x - Constants::INT_PROPERTIES_HGAP;
    lblHeader->setGeometry(x, 0, width, lblHeader->sizeHint().height());
    // QRect::bottom is one less than top plus height, hence the + 1: a header 20 high at 0 has its
    // bottom at 19, and the gaps count from 20.
    int y = lblHeader->geometry().bottom() + 1 + Constants::INT_PROPERTIES_VGAP + 5;
    for (ActionRowItem* item : std::as_const(rows)) {
        item->setGeometry(x, y, width, item->height());
        y += item->height() + 5;
    }
}

// A closed section takes no height, however many rows it still holds.
int ActionProperties::sectionHeight() const
{
    if (!isOpen())
        return 0;
    int rowsHeight = 0;
    for (const ActionRowItem* item : rows)
        rowsHeight += item->height() + Constants::INT_PROPERTIES_VGAP;
    return lblHeader->sizeHint().height() + Constants::INT_PROPERTIES_VGAP + rowsHeight
        + Constants::INT_PAD_PROP_BOTTOM;
}

void ActionProperties::resizeEvent(QResizeEvent*)
{
    layoutRows();
}
