/*
 * Lets the user pick contacts by tapping tiles and enter new ones in a small growing table. A tile
 * only switches its own mark and emits the requested action; its owner decides what happens and
 * may set the mark back. In the entry panel, rows report to the table, the table restacks them and
 * announces its height, and the panel moves its buttons and resizes itself to match. `add` then
 * gathers the typed addresses into a single request, whose completion ends the panel through a
 * signal.
 */
#include "ui/share/ShareContacts.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/StringUtils.h"
#include "base/TimeStamp.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWDisplayUtils.h"
#include "components/CustomImageLoader.h"
#include "components/CustomPanelButton.h"
#include "components/MockupUtils.h"
#include "ui/share/ShareConstants.h"
#include "ui/share/ShareServer.h"
#include "ui/Units.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace {

// The alpha bits are ignored, so a plain 0xRRGGBB value gives an opaque colour.
QColor themeColour(quint32 rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

/// A one-line label that cuts a long text short and gives the whole text as a tip.
void setElidedText(QLabel& label, const QString& text)
{
    // The cut depends on the label's current width, so this has to run again whenever the label is
    // resized.
    label.setToolTip(BWDisplayUtils::plainToolTip(text));
    label.setText(label.fontMetrics().elidedText(text, Qt::ElideRight, label.width()));
}

} // namespace

void showAvatar(CustomImageLoader& avatar, const QString& address)
{
    if (address == ShareConstants::STR_USER_PUBLIC_ID) {
        avatar.setIcon(AppSkin::picture(QStringLiteral("contacts_public")));
        return;
    }
    if (address == ShareConstants::STR_USER_REGISTERED_ID) {
        avatar.setIcon(AppSkin::picture(QStringLiteral("contacts_registered")));
        return;
    }
    // Clears the old icon first, so that a reused avatar does not keep the picture of the address
    // it showed before.
    avatar.setIcon({});
    avatar.setUrl(ManageModel::instance().appBaseURL + ShareConstants::STR_URL_GET_PROFILE_IMAGE
        + ShareServer::queryText({{QStringLiteral("email"), address}}));
}

// ShareContactItem

ShareContactItem::ShareContactItem(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("contactItem"));
    // The size is read once, here. Tiles made before `ShareOptionsConstants::scaleSizes` ran keep
    // the earlier size.
    setFixedSize(
        ShareOptionsConstants::INT_SHARE_CONTACTITEMS_WIDTH, ShareOptionsConstants::INT_SHARE_CONTACTITEMS_HEIGHT);
    avatar = new CustomImageLoader(this);
    avatar->setUseDefaultUserIcon(true);
    // Lets a tap on the picture reach the tile itself, whose `mouseReleaseEvent` handles it.
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    name = new QLabel(this);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    name->setFont(AppSkin::font(units(12)));
    btnDelete = MockupUtils::createPropEditIconButton(AppSkin::picture(QStringLiteral("delete_option")), this,
        units(24), units(24), QStringLiteral("btnDeleteContact"));
    btnDelete->setAccessibleName(tr("Delete contact"));
    connect(
        btnDelete, &QAbstractButton::clicked, this, [this] { Q_EMIT shareContact(address, QStringLiteral("delete")); });
    // Gives the name its theme colour from the start; `marked` is already false.
    setSelected(false);
}

void ShareContactItem::setContactMailID(const QString& mailID)
{
    address = mailID;
    setAccessibleName(ShareConstants::label(mailID));
    showAvatar(*avatar, mailID);
    // The pseudo-users are not entries of the user's own contact list, so they offer nothing to
    // delete.
    btnDelete->setVisible(!ShareConstants::isPseudoUser(mailID));
    setElidedText(*name, ShareConstants::label(mailID));
}

// Changes only the look and the flag and emits nothing, so the owner can call it to correct a mark
// without causing another request.
void ShareContactItem::setSelected(bool selected)
{
    marked = selected;
    QPalette palette = name->palette();
    palette.setColor(
        QPalette::WindowText, selected ? QColor(Qt::gray) : themeColour(ManageModel::instance().objTheme.fontColor));
    name->setPalette(palette);
    // The effect itself records whether the avatar is dimmed, which keeps repeated calls with the
    // same value from stacking effects. The widget owns its effect and deletes it when null is
    // set.
    auto* dim = avatar->graphicsEffect();
    if (selected && !dim) {
        auto* effect = new QGraphicsOpacityEffect(avatar);
        effect->setOpacity(0.4);
        avatar->setGraphicsEffect(effect);
    } else if (!selected && dim) {
        avatar->setGraphicsEffect(nullptr);
    }
    update();
}

void ShareContactItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the tile cancels the tap.
    if (!rect().contains(event->position().toPoint()))
        return;
    // The mark switches before the signal goes out, because the action is derived from the new
    // state: an unmarked tile becomes marked and asks for "add". The receiver may call
    // `setSelected` during the signal and so has the last word.
    setSelected(!marked);
    Q_EMIT shareContact(address, marked ? QStringLiteral("add") : QStringLiteral("remove"));
}

void ShareContactItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SharingTheme& theme = ManageModel::instance().objTheme;
    painter.setPen(
        QPen(themeColour(marked ? Constants::COLOR_APP_SELECTION_BLUE : theme.borderColor), theme.borderThickness));
    painter.setBrush(marked ? QColor(0xE8EEF7) : QColor(Qt::white));
    // The half-pixel inset centres a one-pixel pen on whole pixels and keeps the rim inside: a
    // tile 120 wide is outlined from 0.5 to 119.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), units(3), units(3));
}

void ShareContactItem::resizeEvent(QResizeEvent*)
{
    const int side = units(50);
    const int nameHeight = units(20);
    avatar->setGeometry((width() - side) / 2, units(4), side, side);
    btnDelete->move(width() - btnDelete->width() - units(2), units(2));
    name->setGeometry(units(4), height() - nameHeight - units(2), width() - units(8), nameHeight);
    // The name's width may have changed, so the text is cut anew from the full label rather than
    // from the shortened one.
    setElidedText(*name, ShareConstants::label(address));
}

void ShareContactItem::removeAllItems()
{
    // Also removes the lambda connection, since `this` was given as its context object.
    btnDelete->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
    avatar = nullptr;
    name = nullptr;
    btnDelete = nullptr;
}

// ContactsTableRow

ContactsTableRow::ContactsTableRow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("contactRow"));
    setFixedHeight(BWConstants::INT_BUTTON_HEIGHT);
    input = BWDisplayUtils::createTextInput(0, 0);
    input->setParent(this);
    input->setObjectName(QStringLiteral("txtContactEmail"));
    input->setAccessibleName(tr("E-mail address"));
    // The prompt is real text in the field, not a QLineEdit placeholder. `emailId` and
    // `eventFilter` therefore have to recognise it by comparing.
    input->setText(ShareConstants::STR_ENTER_EMAIL_TEXT);
    input->installEventFilter(this);
    btnIcon = MockupUtils::createPropEditIconButton(AppSkin::picture(QStringLiteral("contact_add_icon")), this,
        BWConstants::INT_BUTTON_HEIGHT, BWConstants::INT_BUTTON_HEIGHT, QStringLiteral("btnContactRow"));
    // One button serves both roles; `isLast` is read at the moment of the tap, so changing the
    // role needs no reconnecting.
    connect(btnIcon, &QAbstractButton::clicked, this, [this] {
        if (isLast)
            Q_EMIT rowAdded();
        else
            Q_EMIT rowDeleted();
    });
    setLastRow(true);
}

// Text equal to the prompt counts as no entry, even if the user typed it. Nothing is trimmed here.
QString ContactsTableRow::emailId() const
{
    const QString text = input->text();
    return text == ShareConstants::STR_ENTER_EMAIL_TEXT ? QString() : text;
}

void ContactsTableRow::setLastRow(bool last)
{
    isLast = last;
    btnIcon->setIconName(last ? QStringLiteral("contact_add_icon") : QStringLiteral("delete_option"));
    btnIcon->setAccessibleName(last ? tr("Add a row") : tr("Delete the row"));
}

// Takes the prompt out when the field gains focus and puts it back when an empty field loses it.
// The event is passed on, as the field still needs it for its cursor and its own focus handling.
bool ContactsTableRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == input) {
        if (event->type() == QEvent::FocusIn && input->text() == ShareConstants::STR_ENTER_EMAIL_TEXT)
            input->clear();
        else if (event->type() == QEvent::FocusOut && input->text().isEmpty())
            input->setText(ShareConstants::STR_ENTER_EMAIL_TEXT);
    }
    return QWidget::eventFilter(watched, event);
}

void ContactsTableRow::resizeEvent(QResizeEvent*)
{
    const int side = height();
    input->setGeometry(0, units(4), width() - side, height() - units(8));
    btnIcon->setGeometry(width() - side, 0, side, side);
}

void ContactsTableRow::removeAllItems()
{
    input->removeEventFilter(this);
    btnIcon->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
    input = nullptr;
    btnIcon = nullptr;
}

// ContactsTable

ContactsTable::ContactsTable(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("contactsTable"));
    // The table starts with one row, which as the last one carries the add icon.
    addRow();
}

void ContactsTable::addRow()
{
    // With six rows in place, a tap on the last row's add icon changes nothing.
    if (arrRows.size() >= MAX_ROWS)
        return;
    auto* row = new ContactsTableRow(this);
    connect(row, &ContactsTableRow::rowAdded, this, &ContactsTable::addRow);
    connect(row, &ContactsTableRow::rowDeleted, this, [this, row] { deleteRow(row); });
    arrRows.append(row);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    row->show();
    layoutRows();
}

void ContactsTable::deleteRow(ContactsTableRow* row)
{
    // A row that has already left the list is ignored, so a second signal from it does no harm.
    if (!arrRows.removeOne(row))
        return;
    row->disconnect(this);
    row->removeAllItems();
    row->setParent(nullptr);
    // The call comes from a signal of this very row, so it must outlive the call; deletion waits
    // for the event loop.
    row->deleteLater();
    layoutRows();
}

// Restacks the rows from the top and gives the last one the add icon and the others the delete
// icon. Three rows of height 30 land at 0, 30 and 60, and the table becomes 90 high.
void ContactsTable::layoutRows()
{
    int y = 0;
    for (int i = 0; i < arrRows.size(); ++i) {
        ContactsTableRow* row = arrRows.at(i);
        row->setLastRow(i == arrRows.size() - 1);
        row->setGeometry(0, y, width(), row->height());
        y += row->height();
    }
    // A changed height can bring `resizeEvent` and thus this method back once more. The second
    // pass computes the same height, which ends the cycle.
    setFixedHeight(y);
    Q_EMIT heightChanged();
}

void ContactsTable::resizeEvent(QResizeEvent*)
{
    layoutRows();
}

// Empty rows pass, so a table without entries is valid here; `AddContacts::add` tests for that
// separately.
bool ContactsTable::validateAllEmails() const
{
    for (const ContactsTableRow* row : arrRows) {
        const QString email = row->emailId();
        if (!email.isEmpty() && !StringUtils::validateEmailReg(email))
            return false;
    }
    return true;
}

QStringList ContactsTable::contacts() const
{
    QStringList addresses;
    for (const ContactsTableRow* row : arrRows) {
        const QString email = row->emailId();
        if (!email.isEmpty() && email != ManageModel::instance().strUserName)
            addresses.append(email);
    }
    return addresses;
}

void ContactsTable::removeAllItems()
{
    // Cuts the rows' signals before they go, so that none of them can call `addRow` or `deleteRow`
    // on a table being emptied.
    for (ContactsTableRow* row : arrRows)
        row->disconnect(this);
    arrRows.clear();
    BWDisplayUtils::removeAllItems(this);
}

// AddContacts

AddContacts::AddContacts(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AddContacts"));
    contactsTable = new ContactsTable(this);
    connect(contactsTable, &ContactsTable::heightChanged, this, &AddContacts::layoutPanel);
    btnAdd = BWDisplayUtils::createCustomPanelButton(tr("Add"), units(70), BWConstants::INT_BUTTON_HEIGHT, true);
    btnAdd->setParent(this);
    btnAdd->setObjectName(QStringLiteral("btnAddContacts"));
    btnCancel = BWDisplayUtils::createCustomPanelButton(tr("Cancel"), units(70), BWConstants::INT_BUTTON_HEIGHT);
    btnCancel->setParent(this);
    btnCancel->setObjectName(QStringLiteral("btnCancelContacts"));
    connect(btnAdd, &QAbstractButton::clicked, this, &AddContacts::add);
    connect(btnCancel, &QAbstractButton::clicked, this,
        [this] { Q_EMIT addContactsComplete(QStringLiteral("removeContact")); });
    // The table added its first row, and announced its height, before the connection above
    // existed, so the first layout has to be asked for.
    layoutPanel();
}

void AddContacts::add()
{
    const QStringList addresses = contactsTable->contacts();
    if (!contactsTable->validateAllEmails() || addresses.isEmpty()) {
        Q_EMIT userAlert(QString(), ShareConstants::PERMSET_LIST_INVALID_USERS);
        return;
    }
    // Each address becomes its own "contactIds" field, so two addresses give two fields of the
    // same name.
    ShareForm query;
    for (const QString& address : addresses)
        query.append({QStringLiteral("contactIds"), address});
    query.append({QStringLiteral("v"), QString::number(TimeStamp::getTimeStamp())});
    ShareServer::instance().send(
        ShareConstants::STR_URL_ADD_CONTACTS, query, {}, [panel = QPointer<AddContacts>(this)](const RequestResult&) {
            // A second tap sends again; only the first completion closes the panel.
            if (!panel || panel->completed)
                return;
            // Set before the signal, so that a further reply reaching the panel before its
            // deferred deletion stops at the test above. The result is not examined: a failed
            // request ends the panel too.
            panel->completed = true;
            Q_EMIT panel->addContactsComplete(QStringLiteral("addContact"));
        });
}

void AddContacts::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const SharingTheme& theme = ManageModel::instance().objTheme;
    painter.fillRect(rect(), themeColour(theme.headerColor));
    painter.setPen(QPen(themeColour(theme.borderColor), theme.borderThickness));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void AddContacts::resizeEvent(QResizeEvent*)
{
    layoutPanel();
}

void AddContacts::layoutPanel()
{
    if (!contactsTable)
        return;
    const int pad = units(5);
    contactsTable->setGeometry(pad, pad, width() - 2 * pad, contactsTable->height());
    // QRect's `bottom` is the last row inside the rectangle, hence the 1. With a pad of 5 and a
    // table 40 high, it is 44 and the buttons start at 50.
    const int top = contactsTable->geometry().bottom() + 1 + pad;
    btnAdd->move(pad, top);
    btnCancel->move(btnAdd->geometry().right() + 1 + pad, top);
    // The width is the owner's choice, while the height follows the content. Setting it can
    // trigger `resizeEvent`, which computes the same value and stops there.
    setFixedHeight(top + btnAdd->height() + pad);
}

void AddContacts::removeAllItems()
{
    btnAdd->disconnect(this);
    btnCancel->disconnect(this);
    // A late `heightChanged` would otherwise lay out a panel whose controls are going away.
    contactsTable->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
    contactsTable = nullptr;
    btnAdd = nullptr;
    btnCancel = nullptr;
}
