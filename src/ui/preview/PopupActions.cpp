/*
 * Lets the user pick an action for one item, edit its details and save it as an undoable change.
 * PopupActions deep-copies the item and shares that copy with ActionType: chooseKind switches the
 * kind on it, and ActionType shows the matching fields and writes their values back. The opener's
 * item stays untouched until save flushes the fields and runs an ActionChangeOperation; Cancel
 * just emits closed. ActionType keeps no kind of its own but reads it from the copy, so the kind's
 * attribute has to be set before the fields are updated.
 */
#include "ui/preview/PopupActions.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinList.h"
#include "components/BWStyleFactory.h"
#include "components/CustomPanelButton.h"
#include "components/MockupUtils.h"
#include "editor/Editor.h"
#include "model/WFControlModel.h"
#include "operations/ActionOperations.h"
#include "ui/props/Properties.h"
#include "ui/Units.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringListModel>

#include <cmath>

namespace {

// Each name serves both as the kind that ActionUtil reports and as the attribute on the item,
// which is why a kind can be passed straight to attribute and setAttribute.
const QString kNavigate = QStringLiteral("navigateTo");
const QString kPopup = QStringLiteral("pagePopup");
const QString kAlert = QStringLiteral("messageAlert");
const QString kUrl = QStringLiteral("openUrl");
const QString kLastViewed = QStringLiteral("lastViewedScreen");

QString kindOf(const XmlNode& copy)
{
    return copy ? ActionUtil::getActionType({copy}).data : QString();
}

void selectRow(AppSkinList* list, int row)
{
    // Keeps the list's own signals quiet while code moves the selection. A row out of range, such
    // as -1, or 0 in an empty list, clears both the selection and the current index.
    const QSignalBlocker blocker(list);
    if (row < 0 || row >= list->model()->rowCount()) {
        list->selectionModel()->clear();
        return;
    }
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

int selectedRow(const AppSkinList* list)
{
    // A current index can exist without being selected, so both are asked; -1 means nothing is
    // chosen.
    return list->currentIndex().isValid() && list->selectionModel()->isSelected(list->currentIndex())
        ? list->currentIndex().row()
        : -1;
}

} // namespace

// The detail editor.

ActionType::ActionType(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("actionType"));
    lblHeader
        = BWDisplayUtils::createLabel({}, BWStyleFactory::STYLE_BLACK_CONTENT, 0, Constants::INT_PROP_BUTTON_SIZE);
    lblHeader->setParent(this);
    lblHeader->setWordWrap(true);
    tiHeader = BWDisplayUtils::createTextInput(0, Constants::INT_PROP_BUTTON_SIZE);
    tiHeader->setParent(this);
    tiHeader->setObjectName(QStringLiteral("txtActionHeader"));
    tiHeader->setAccessibleName(tr("Action text"));
    lblMessage = BWDisplayUtils::createLabel(
        tr("Alert message:"), BWStyleFactory::STYLE_BLACK_CONTENT, units(150), Constants::INT_PROP_BUTTON_SIZE);
    lblMessage->setParent(this);
    taMessage = BWDisplayUtils::createTextArea(0, 0);
    taMessage->setParent(this);
    taMessage->setObjectName(QStringLiteral("txtAlertMessage"));
    taMessage->setAccessibleName(tr("Alert message"));
    listPages = new AppSkinList(this);
    listPages->setObjectName(QStringLiteral("listActionPages"));
    listPages->setModel(new QStringListModel(listPages));
    btnDuplicatePage = BWDisplayUtils::createCustomPanelButton(
        tr("Duplicate current screen"), units(150), Constants::INT_PROP_BUTTON_SIZE, true);
    btnDuplicatePage->setParent(this);
    btnDuplicatePage->setObjectName(QStringLiteral("btnDuplicatePage"));
    btnDuplicatePage->setAccessibleName(tr("Duplicate current screen"));
    connect(listPages, &AppSkinList::clicked, this, [this] { saveAction(); });
    connect(btnDuplicatePage, &QAbstractButton::clicked, this, &ActionType::duplicatePage);
    MockupUtils::addTextFocusOutEvents(
        tiHeader, [this] { saveAction(); },
        [this] {
            // Writes the text first, so the copy is up to date when the dialog hears enterPressed.
            saveAction();
            Q_EMIT enterPressed();
        });
    MockupUtils::addTextFocusOutEvents(taMessage, [this] { saveAction(); });
    for (QWidget* part : {static_cast<QWidget*>(lblHeader), static_cast<QWidget*>(tiHeader),
             static_cast<QWidget*>(lblMessage), static_cast<QWidget*>(taMessage), static_cast<QWidget*>(listPages),
             static_cast<QWidget*>(btnDuplicatePage)})
        part->hide();
}

void ActionType::setDataProvider(const XmlNode& value)
{
    copy = value;
    updateActionType();
}

void ActionType::updateActionType()
{
    // Hides all parts, then shows those of the kind. Visibility also decides what saveAction
    // writes, so a part left showing from the kind before could put its old text on the copy.
    for (QWidget* part : {static_cast<QWidget*>(lblHeader), static_cast<QWidget*>(tiHeader),
             static_cast<QWidget*>(lblMessage), static_cast<QWidget*>(taMessage), static_cast<QWidget*>(listPages),
             static_cast<QWidget*>(btnDuplicatePage)})
        part->hide();
    const QString kind = kindOf(copy);
    if (kind == kNavigate || kind == kPopup) {
        showPageList(copy.attribute(kind));
    } else if (kind == kAlert) {
        lblHeader->setText(tr("Alert title:"));
        tiHeader->setText(copy.attribute(u"messageAlertTitle"));
        taMessage->setPlainText(copy.attribute(kAlert));
        for (QWidget* part : {static_cast<QWidget*>(lblHeader), static_cast<QWidget*>(tiHeader),
                 static_cast<QWidget*>(lblMessage), static_cast<QWidget*>(taMessage)})
            part->show();
    } else if (kind == kUrl) {
        lblHeader->setText(tr("URL:"));
        tiHeader->setText(copy.attribute(kUrl));
        lblHeader->show();
        tiHeader->show();
    } else if (kind == kLastViewed) {
        lblHeader->setText(tr("Navigates to the previous viewed screen in the preview mode"));
        lblHeader->show();
    }
    layoutParts();
}

void ActionType::showPageList(const QString& storedId)
{
    lblHeader->setText(tr("Select screen:"));
    // Row i of the list stands for entries[i], so the two are filled together; saveAction looks up
    // the screen's id by row.
    entries = ActionUtil::getPageList();
    QStringList names;
    for (const ScreenListEntry& entry : std::as_const(entries))
        names.append(entry.label);
    static_cast<QStringListModel*>(listPages->model())->setStringList(names);
    const int stored = storedId.isEmpty() ? -1 : ActionUtil::getPageIndex(storedId, entries);
    // Selected only after the names are set, because setStringList resets the model and with it
    // the selection. A stored screen at index 2 selects row 2, an empty or unknown id selects row
    // 0, and with no screens nothing is selected.
    selectRow(listPages, entries.isEmpty() ? -1 : (stored == -1 ? 0 : stored));
    lblHeader->show();
    listPages->show();
    btnDuplicatePage->show();
    btnDuplicatePage->setEnabled(true);
    // Comes after show, because saveAction takes a row only from a visible list. Saving at once
    // gives the copy a target even if the user doesn't click the list.
    saveAction();
}

// Writes the visible fields of the copy's present kind. It asks isVisibleTo instead of isVisible
// because it also runs while the dialog is being filled, before it is on screen; isVisible would
// then be false and the preselected screen would not be stored.
void ActionType::saveAction()
{
    const QString kind = kindOf(copy);
    if (kind == kNavigate || kind == kPopup) {
        const int row = selectedRow(listPages);
        if (listPages->isVisibleTo(this) && row >= 0 && row < entries.size() && !entries[row].data.isEmpty())
            copy.setAttribute(kind, entries[row].data);
    } else if (kind == kAlert) {
        if (tiHeader->isVisibleTo(this))
            copy.setAttribute(QStringLiteral("messageAlertTitle"), tiHeader->text());
        if (taMessage->isVisibleTo(this))
            copy.setAttribute(kAlert, taMessage->toPlainText());
    } else if (kind == kUrl) {
        if (tiHeader->isVisibleTo(this))
            copy.setAttribute(kUrl, tiHeader->text());
    } else if (kind == kLastViewed) {
        // This kind has no input to read, so a fixed value marks it.
        copy.setAttribute(kLastViewed, QStringLiteral("true"));
    }
}

void ActionType::duplicatePage()
{
    // Stays off until the callback runs, so a second click can't ask for another duplicate
    // meanwhile.
    btnDuplicatePage->setEnabled(false);
    QPointer<ActionType> self = this;
    // The dialog may be gone when this runs, hence the QPointer. The kind is read again because
    // the user may have picked another since: after a switch to an alert the list isn't brought
    // back. Refilling passes the stored id, so the screen chosen before stays selected, not the
    // duplicate.
    Editor::instance().doDuplicatePage(-1, [self] {
        if (!self || !self->copy)
            return;
        const QString kind = self->copy.hasAttribute(kNavigate) ? kNavigate
            : self->copy.hasAttribute(kPopup)                   ? kPopup
                                                                : QString();
        if (!kind.isEmpty())
            self->showPageList(self->copy.attribute(kind));
        self->btnDuplicatePage->setEnabled(true);
    });
}

void ActionType::removeAllItems()
{
    MockupUtils::removeTextFocusOutEvents(tiHeader);
    MockupUtils::removeTextFocusOutEvents(taMessage);
    listPages->disconnect(this);
    btnDuplicatePage->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
}

void ActionType::layoutParts()
{
    const int p = Constants::INT_PAD_5;
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int inner = std::max(0, width() - 2 * p);
    lblHeader->setGeometry(p, p, inner, row);
    const int below = lblHeader->geometry().bottom() + 1 + p;
    // The list and the text field share the place under the header, as no kind shows both.
    listPages->setGeometry(p, below, inner, std::max(0, height() - p - below));
    tiHeader->setGeometry(p, below, inner, row);
    btnDuplicatePage->move(listPages->geometry().right() + 1 - btnDuplicatePage->width(), p);
    // The header gives way to the button beside it: with a width of 300, a pad of 5 and a button
    // of 150, the button starts at 145 and the header runs from 5 to 140.
    if (btnDuplicatePage->isVisibleTo(this))
        lblHeader->setFixedWidth(std::max(0, btnDuplicatePage->x() - 2 * p));
    else
        lblHeader->setFixedWidth(inner);
    lblMessage->setGeometry(p, tiHeader->geometry().bottom() + 1 + Constants::INT_PAD_10, units(150), row);
    const int areaTop = lblMessage->geometry().bottom() + 1 + p;
    taMessage->setGeometry(p, areaTop, inner, std::max(0, height() - p - areaTop));
}

void ActionType::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void ActionType::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor fill(Qt::white);
    fill.setAlphaF(0.9);
    painter.fillRect(rect(), fill);
    QColor line = QColor::fromRgb(0xA8A8A8);
    line.setAlphaF(0.4);
    // The pen is centred on the rectangle's edge, so the inset below keeps the outer half of a
    // line one unit wide from being clipped.
    painter.setPen(QPen(line, AppSkin::units(1)));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// The dialog.

PopupActions::PopupActions(QWidget* parent)
    : CustomPanel(parent)
{
    setObjectName(QStringLiteral("PopupActions"));
    setTitle(tr("Actions"));
    setResizeable(true);
    setMinResizeWidth(units(450));
    setMinResizeHeight(units(340));
    lblSelectAction
        = BWDisplayUtils::createLabel(tr("Select Action:"), BWStyleFactory::STYLE_WHITE_CONTENT, units(150), units(18));
    lblSelectAction->setParent(this);
    // Row i of the list is arrActions[i]; the labels must keep this order with none left out,
    // since chooseKind looks up the kind by row.
    arrActions = ActionUtil::getActionsList();
    QStringList labels;
    for (const ActionTableRow& row : std::as_const(arrActions))
        labels.append(row.label);
    listActions = new AppSkinList(this);
    listActions->setObjectName(QStringLiteral("listActions"));
    listActions->setModel(new QStringListModel(labels, listActions));
    actionType = new ActionType(this);
    btnSave = BWDisplayUtils::createCustomPanelButton(tr("Save"), units(70), Constants::INT_PROP_BUTTON_SIZE, true);
    btnSave->setParent(this);
    btnSave->setObjectName(QStringLiteral("btnSaveAction"));
    btnSave->setAccessibleName(tr("Save"));
    btnCancel = BWDisplayUtils::createCustomPanelButton(tr("Cancel"), units(70), Constants::INT_PROP_BUTTON_SIZE);
    btnCancel->setParent(this);
    btnCancel->setObjectName(QStringLiteral("btnCancelAction"));
    btnCancel->setAccessibleName(tr("Cancel"));
    setDefaultButton(btnSave);
    connect(listActions, &AppSkinList::clicked, this, [this](const QModelIndex& index) { chooseKind(index.row()); });
    connect(btnSave, &QAbstractButton::clicked, this, &PopupActions::save);
    connect(btnCancel, &QAbstractButton::clicked, this, [this] { Q_EMIT closed(); });
    connect(actionType, &ActionType::enterPressed, this, &PopupActions::save);
}

void PopupActions::setDataProvider(const XmlNode& item)
{
    // A deep copy, so Cancel leaves the given item as it was.
    copy = item ? item.deepCopy() : XmlNode();
    if (!copy) {
        actionType->setDataProvider({});
        return;
    }
    const QString kind = kindOf(copy);
    int row = -1;
    for (int i = 0; i < arrActions.size(); ++i) {
        if (!kind.isEmpty() && arrActions[i].data == kind)
            row = i;
    }
    // An item without a listed kind starts on the first one, as if the user had clicked it. The
    // empty attribute marks the kind until a value is entered.
    if (row == -1 && !arrActions.isEmpty()) {
        ActionUtil::deleteAllActions({copy});
        row = 0;
        copy.setAttribute(arrActions.first().data, QString());
    }
    // Set by hand because selecting a row from code doesn't emit clicked, so chooseKind doesn't
    // run.
    intKindRow = row;
    selectRow(listActions, row);
    actionType->setDataProvider(copy);
}

void PopupActions::chooseKind(int row)
{
    if (!copy || row < 0 || row >= arrActions.size())
        return;
    // A click on the kind already chosen stops here; going on would wipe the values entered for
    // it.
    if (row == intKindRow)
        return;
    intKindRow = row;
    // The old kind goes before the new attribute is set, and the fields come last because they
    // read the kind back from the copy. For the two screen kinds updateActionType then replaces
    // the empty value with the first screen, if there is one.
    ActionUtil::deleteAllActions({copy});
    copy.setAttribute(arrActions[row].data, QString());
    actionType->updateActionType();
}

void PopupActions::save()
{
    // The disabled button doubles as a mark that saving has begun: a save can be asked for by
    // button, enterPressed or keyPressEvent, and only the first call may run the operation.
    if (!btnSave->isEnabled())
        return;
    btnSave->setEnabled(false);
    // Fetches text still being typed, which the field's own handlers may not have written yet.
    actionType->saveAction();
    // The row that opened the dialog belongs to the panel's single target; a rebuilt view may have left the
    // canvas without a selection since.
    const Properties* panel = Properties::instance();
    const QStringList ids = panel && !panel->isMultipleTargets && !panel->isTargetPage && !panel->arrTargetsID.isEmpty()
        ? QStringList{panel->arrTargetsID.first()}
        : Editor::instance().getSelectedAssetsID();
    // Needs exactly one target: with none or two selected nothing is changed, yet the dialog still
    // closes. The operation gets its own deep copy and so shares no node with this dialog.
    if (copy && ids.size() == 1 && !ids.first().isEmpty()) {
        const int index = boolListControl ? intListIndex : -1;
        auto change = std::make_shared<ActionChangeOperation>(
            WFControlModel::instance().intCurrPageNum, ids.first(), copy.deepCopy(), index);
        change->isUndoable = true;
        change->isCollaboration = true;
        change->doOperation();
        if (Properties* shown = Properties::instance(); shown && change->xmlExisting)
            shown->updateActions(change->xmlChange, index == -1 ? 0 : index);
    }
    Q_EMIT closed();
}

// Cuts the connections and text handlers before the base class closes the panel, so a late click
// or focus change can't save through a dialog being taken down.
void PopupActions::closePopup()
{
    listActions->disconnect(this);
    btnSave->disconnect(this);
    btnCancel->disconnect(this);
    actionType->removeAllItems();
    CustomPanel::closePopup();
}

void PopupActions::keyPressEvent(QKeyEvent* event)
{
    // A key press that the focused child ignores travels up to here. The message area takes Return
    // itself as a line break, so there it doesn't save.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        save();
        return;
    }
    CustomPanel::keyPressEvent(event);
}

void PopupActions::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    // Laid out from the bottom right corner, and the two panes fill what remains above. With
    // Cancel at 500, a gap of 10 and Save 70 wide, Save starts at 420.
    btnCancel->move(width() - paddingRight() - btnCancel->width(), height() - paddingBottom() - button);
    btnSave->move(btnCancel->x() - gap() - btnSave->width(), btnCancel->y());
    lblSelectAction->move(paddingLeft(), headerHeight() + paddingTop());
    const int listTop = lblSelectAction->geometry().bottom() + 1 + Constants::INT_PAD_5;
    const int bottom = btnCancel->y() - gap();
    listActions->setGeometry(paddingLeft(), listTop, units(160), std::max(0, bottom - listTop));
    const int detailX = listActions->geometry().right() + 1 + Constants::INT_PAD_5;
    // Starts level with the label, while the list starts beneath it; both end a gap above the
    // buttons. The size is held at zero or more for a very small dialog.
    actionType->setGeometry(detailX, lblSelectAction->y(), std::max(0, width() - paddingRight() - detailX),
        std::max(0, bottom - lblSelectAction->y()));
}
