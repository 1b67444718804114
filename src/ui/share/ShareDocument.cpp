/*
 * Edits who may use a document: contact tiles on one side, the list of people it is shared with on
 * the other. The `users` member is the single source for both; a tap changes it, after which rows
 * and tile marks are refreshed from it. Edits stay local until `applyPermission` sends them,
 * whereas deleting a contact goes to the server at once. Contacts come from the shared model, are
 * copied into a working list that the search filters, and are then turned into tiles. Replies
 * arrive asynchronously and are dropped if the panel is gone.
 */
#include "ui/share/ShareDocument.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "base/TimeStamp.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinContainer.h"
#include "components/BWDisplayUtils.h"
#include "components/CustomImageLoader.h"
#include "components/CustomPanelButton.h"
#include "components/MockupUtils.h"
#include "components/SearchBox.h"
#include "ui/share/ShareConstants.h"
#include "ui/share/ShareContacts.h"
#include "ui/Units.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QColor themeColour(quint32 rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

// Four lines, with no wrapping. `resizeEvent` reserves exactly four line heights for this text, so
// a change in the number of lines has to be made there too.
const QString kLegend = QStringLiteral(
    "Internet: Anybody who has access to the URL can view the document - no login required (no editing rights) \n"
    "Registered Users: Anyone who has registered for an account can view the document after logging in (no "
    "editing rights) \n"
    "Collaborator: Can view and edit the document (typically Team Members) \n"
    "Reviewer: Can only view the document (typically Clients)");

QLabel* titleLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppSkin::font(units(15)));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, themeColour(ManageModel::instance().objTheme.headerFontColor));
    label->setPalette(palette);
    return label;
}

/// A rights toggle: blue with white text while on, white with a grey rim while off.
class RightsToggle final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool on = isChecked();
        const QColor blue = themeColour(Constants::COLOR_APP_SELECTION_BLUE);
        painter.setPen(QPen(on ? blue : QColor(0xB9B9B9), 1));
        // While pressed, the toggle shows a lighter blue whatever its state, so the press is
        // visible before the state changes.
        painter.setBrush(isDown() ? blue.lighter(130) : (on ? blue : QColor(Qt::white)));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), units(4), units(4));
        painter.setPen(on ? QColor(Qt::white) : QColor(0x333333));
        painter.setFont(AppSkin::font(units(13)));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

QAbstractButton* rightsToggle(const QString& text, const QString& name, QWidget* parent)
{
    auto* toggle = new RightsToggle(parent);
    toggle->setText(text);
    toggle->setObjectName(name);
    toggle->setAccessibleName(text);
    // A checkable button flips itself before it emits `clicked`. The receiver must therefore set
    // the state again from the model, which `setRights` does.
    toggle->setCheckable(true);
    toggle->setFixedSize(units(60), BWConstants::INT_BUTTON_HEIGHT);
    return toggle;
}

QScrollArea* scrollArea(QWidget* content, Qt::Orientation scrolls, QWidget* parent)
{
    auto* area = new AppSkinContainer(QString(), parent);
    area->setFrameShape(QFrame::NoFrame);
    // The area takes ownership of the content, which is why the callers create it without a
    // parent.
    area->setWidget(content);
    // The content keeps the size this class gives it through `resize`; the area only scrolls it.
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(scrolls == Qt::Horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(scrolls == Qt::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    // Must follow `setWidget`, which turns background filling on. With it off, the colours painted
    // by `ShareDocument` show through.
    content->setAutoFillBackground(false);
    return area;
}

} // namespace

// SharedListItem

SharedListItem::SharedListItem(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sharedRow"));
    setFixedHeight(units(96));
    avatar = new CustomImageLoader(this);
    avatar->setUseDefaultUserIcon(true);
    btnWrite = rightsToggle(tr("Write"), QStringLiteral("btnWrite"), this);
    btnClone = rightsToggle(tr("Clone"), QStringLiteral("btnClone"), this);
    btnRemove = MockupUtils::createPropEditIconButton(AppSkin::picture(QStringLiteral("delete_option")), this,
        BWConstants::INT_BUTTON_HEIGHT, BWConstants::INT_BUTTON_HEIGHT, QStringLiteral("btnRemoveShared"));
    btnRemove->setAccessibleName(tr("Remove"));
    name = new QLabel(this);
    name->setTextFormat(Qt::PlainText);
    name->setFont(AppSkin::font(units(13)));
    connect(btnWrite, &QAbstractButton::clicked, this, &SharedListItem::writeTapped);
    connect(btnClone, &QAbstractButton::clicked, this, &SharedListItem::cloneTapped);
    connect(
        btnRemove, &QAbstractButton::clicked, this, [this] { Q_EMIT shareContact(address, QStringLiteral("remove")); });
}

void SharedListItem::setContactMailID(const QString& mailID)
{
    address = mailID;
    showAvatar(*avatar, mailID);
    const bool pseudo = ShareConstants::isPseudoUser(mailID);
    // The legend grants the pseudo-users viewing only, so their rows have no rights to switch and
    // offer just the remove button.
    btnWrite->setVisible(!pseudo);
    btnClone->setVisible(!pseudo);
    name->setToolTip(BWDisplayUtils::plainToolTip(ShareConstants::label(mailID)));
    // Setting an address does not resize the row, so the layout is run directly to write the new
    // name. The event argument is unused, which makes null acceptable.
    resizeEvent(nullptr);
}

// Shows the given rights without reporting them as a change: `setChecked` does not emit `clicked`,
// and the blockers hold back `toggled`.
void SharedListItem::setRights(bool write, bool clone)
{
    const QSignalBlocker blockWrite(btnWrite);
    const QSignalBlocker blockClone(btnClone);
    btnWrite->setChecked(write);
    btnClone->setChecked(clone);
}

void SharedListItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const SharingTheme& theme = ManageModel::instance().objTheme;
    painter.setPen(QPen(themeColour(theme.borderColor), theme.borderThickness));
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}

void SharedListItem::resizeEvent(QResizeEvent*)
{
    const int pad = units(5);
    const int bh = BWConstants::INT_BUTTON_HEIGHT;
    avatar->setGeometry(pad, pad, units(50), units(50));
    // QRect's `right` is the last column inside, hence the 1. With a pad of 5 and an avatar 50
    // wide, it is 54 and the first toggle starts at 60; that one being 60 wide, the second starts
    // at 125.
    btnWrite->move(avatar->geometry().right() + 1 + pad, pad);
    btnClone->move(btnWrite->geometry().right() + 1 + pad, pad);
    btnRemove->setGeometry(width() - bh - pad, pad, bh, bh);
    const int nameHeight = units(22);
    name->setGeometry(pad, height() - nameHeight - pad, width() - 2 * pad, nameHeight);
    name->setText(name->fontMetrics().elidedText(ShareConstants::label(address), Qt::ElideRight, name->width()));
}

void SharedListItem::removeAllItems()
{
    // Stops the taps first, then forgets the children. The row must not be given an address or
    // laid out afterwards, as both use these pointers.
    btnWrite->disconnect(this);
    btnClone->disconnect(this);
    btnRemove->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
    avatar = nullptr;
    btnWrite = nullptr;
    btnClone = nullptr;
    btnRemove = nullptr;
    name = nullptr;
}

// ShareDocument

ShareDocument::ShareDocument(QWidget* parent)
    : QWidget(parent)
    , users(ManageModel::instance().strUserName)
{
    setObjectName(QStringLiteral("ShareDocument"));
    // Has to come before the first tile and the first layout, which both read the scaled sizes.
    ShareOptionsConstants::scaleSizes(ManageModel::instance().appScaleFactor);

    lblContacts = titleLabel(tr("My contacts"), this);
    lblShared = titleLabel(tr("This document is shared with..."), this);
    search = new SearchBox(this);
    search->setObjectName(QStringLiteral("searchContacts"));
    search->setDefaultText(QStringLiteral("Search Contacts"));
    connect(search, &SearchBox::searchContacts, this, &ShareDocument::textSearchContact);
    btnAdd = BWDisplayUtils::createCustomPanelButton(
        tr("Add"), units(70), BWConstants::INT_BUTTON_HEIGHT - units(8), true);
    btnAdd->setParent(this);
    btnAdd->setObjectName(QStringLiteral("btnAddContact"));
    connect(btnAdd, &QAbstractButton::clicked, this, &ShareDocument::openAddContacts);

    tileArea = new QWidget;
    tileArea->setObjectName(QStringLiteral("contactTiles"));
    tileScroll = scrollArea(tileArea, Qt::Horizontal, this);
    listArea = new QWidget;
    listArea->setObjectName(QStringLiteral("sharedList"));
    listScroll = scrollArea(listArea, Qt::Vertical, this);

    lblKey = new QLabel(tr("Key:"), this);
    lblKey->setTextFormat(Qt::PlainText);
    QFont keyFont = AppSkin::font(units(13));
    keyFont.setBold(true);
    lblKey->setFont(keyFont);
    lblLegend = new QLabel(kLegend, this);
    lblLegend->setTextFormat(Qt::PlainText);
    lblLegend->setFont(AppSkin::font(units(12)));
    lblLegend->setWordWrap(false);

    // Comes last because it may build tiles at once, which needs `tileArea`, `tileScroll` and
    // `users` ready.
    updateContacts();
}

// Setting an id reloads the list even if it is the same one, which discards local edits. An empty
// id is only stored and leaves the shown list alone.
void ShareDocument::setDocId(const QString& id)
{
    strDocId = id;
    if (!id.isEmpty())
        loadSharedUsers();
}

void ShareDocument::loadSharedUsers()
{
    // Empties the list at once, so the previous document's people are not shown or edited under
    // the new id while the request runs.
    users.clear();
    listLoaded = false;
    showSharedUsers();
    // Numbers the requests. If a second document is chosen before the first reply, the counter is
    // 2 when reply 1 arrives, and that reply is ignored.
    const int generation = ++listGeneration;
    const ShareForm form{
        {QStringLiteral("docId"), strDocId}, {QStringLiteral("v"), QString::number(TimeStamp::getTimeStamp())}};
    ShareServer::instance().send(ShareConstants::STR_URL_GET_DOC_SHARED_USERS, {}, form,
        [panel = QPointer<ShareDocument>(this), generation](const RequestResult& result) {
            // Only the reply to the latest request counts.
            if (!panel || generation != panel->listGeneration)
                return;
            // Cleared again because the user may have tapped contacts while waiting; the server's
            // list replaces those additions.
            panel->users.clear();
            panel->listLoaded = result.ok();
            if (result.ok())
                panel->users.load(result.xmlResult);
            panel->showSharedUsers();
            // Sent after a failed reply as well, with an empty list and `listLoaded` false, so a
            // receiver has to look at that flag.
            Q_EMIT panel->sharedUsersLoaded();
        });
}

// Rebuilds every row from `users` and then brings the tile marks into line. It is called after
// each addition, removal and load, so the views hold no state of their own that could drift.
void ShareDocument::showSharedUsers()
{
    // A reply may still come after `removeAllItems`, when there is no list left to fill.
    if (!listArea)
        return;
    for (SharedListItem* row : std::as_const(rowViews)) {
        row->disconnect(this);
        row->removeAllItems();
        row->setParent(nullptr);
        // The rebuild can be started by a signal from one of these rows, so the row must survive
        // until that call has returned.
        row->deleteLater();
    }
    rowViews.clear();
    int y = 0;
    const int width = rowWidth();
    for (const SharedUser& user : users.rows()) {
        auto* row = new SharedListItem(listArea);
        row->setContactMailID(user.address);
        row->setRights(user.write, user.clone);
        row->setGeometry(0, y, width, row->height());
        y += row->height();
        // The handlers keep a copy of the address, as the loop's reference into `users` does not
        // outlast later changes to the list.
        const QString address = user.address;
        connect(row, &SharedListItem::writeTapped, this, [this, row, address] {
            users.toggleWrite(address);
            // Reads the rights back after the change and sets both toggles, so the row shows what
            // `users` decided rather than what the button did to itself. If the address is no
            // longer listed, both go off.
            const SharedUser now = users.row(address).value_or(SharedUser{});
            row->setRights(now.write, now.clone);
        });
        connect(row, &SharedListItem::cloneTapped, this, [this, row, address] {
            users.toggleClone(address);
            const SharedUser now = users.row(address).value_or(SharedUser{});
            row->setRights(now.write, now.clone);
        });
        connect(row, &SharedListItem::shareContact, this, &ShareDocument::shareContact);
        row->show();
        // Keyed by address, which is how `resizeEvent` finds the row belonging to a user.
        rowViews.insert(address, row);
    }
    listArea->resize(width, y);
    updateSharedUserContacts();
}

// A non-empty id replaces the current one without reloading the list. The form is built from
// `users` at the time of the call, so later taps do not change a request already made. The result
// goes out by signal whether it succeeded or failed.
void ShareDocument::applyPermission(const QString& id)
{
    if (!id.isEmpty())
        strDocId = id;
    ShareServer::instance().send(ShareConstants::STR_URL_UPDATE_DOC_PERMISSIONS, {},
        users.params(strDocId, TimeStamp::getTimeStamp()),
        [panel = QPointer<ShareDocument>(this)](const RequestResult& result) {
            if (panel)
                Q_EMIT panel->updatePermissionsComplete(result);
        });
}

void ShareDocument::updateContacts()
{
    // Contacts already held by the model are used without another request.
    if (ManageModel::instance().xmlContacts) {
        initContacts();
        createContacts();
        return;
    }
    reloadContacts();
}

void ShareDocument::reloadContacts()
{
    ManageModel& model = ManageModel::instance();
    // Drops a wait still pending from an earlier call, so two reloads in quick succession do not
    // build the tiles twice for one signal.
    disconnect(contactsLoadedConnection);
    // Connected before the request is made, so that a signal sent during that call is not missed.
    // The handler then disconnects itself, and later loads started elsewhere leave this panel
    // alone.
    contactsLoadedConnection = connect(&model, &ManageModel::contactsLoaded, this, [this] {
        disconnect(contactsLoadedConnection);
        initContacts();
        createContacts();
    });
    model.getAllContacts();
}

// Starts again from the model's contacts, which also undoes the filtering of an earlier search.
void ShareDocument::initContacts()
{
    contacts = ContactSearch::workingList(ManageModel::instance().xmlContacts);
}

// Replaces all tiles with one for each entry that the search left shown and that has an address.
// Marks are taken from `users`, so they survive a search or a reload.
void ShareDocument::createContacts()
{
    for (ShareContactItem* tile : std::as_const(arrTiles)) {
        tile->disconnect(this);
        tile->removeAllItems();
        tile->setParent(nullptr);
        // Deferred for the same reason as the rows: a tile may still be in the middle of handling
        // an event.
        tile->deleteLater();
    }
    arrTiles.clear();
    for (const ContactEntry& entry : std::as_const(contacts)) {
        if (!entry.shown || entry.address.isEmpty())
            continue;
        auto* tile = new ShareContactItem(tileArea);
        tile->setContactMailID(entry.address);
        tile->setSelected(users.contains(entry.address));
        connect(tile, &ShareContactItem::shareContact, this, &ShareDocument::shareContact);
        tile->show();
        arrTiles.append(tile);
    }
    positionContactItems();
}

// Fills columns from top to bottom, then moves right. With tiles of 120 by 80 and a height of 200,
// the first goes to (5, 5) and the second to (5, 95); a third would not fit below it and starts a
// new column at (135, 5).
void ShareDocument::positionContactItems()
{
    if (!tileScroll)
        return;
    // Plain pixels, as the tiles have always been spaced. The scroll area's own size holds at once, while its
    // viewport follows only once it is shown; the bar's strip is kept free.
    const int areaHeight = tileScroll->height() - tileScroll->horizontalScrollBar()->sizeHint().height();
    const int tileWidth = ShareOptionsConstants::INT_SHARE_CONTACTITEMS_WIDTH;
    const int tileHeight = ShareOptionsConstants::INT_SHARE_CONTACTITEMS_HEIGHT;
    int x = 5;
    int y = 5;
    // Tracks the last tile placed rather than `x`, which may already have moved on to a column
    // that stays empty.
    int right = 0;
    for (ShareContactItem* tile : std::as_const(arrTiles)) {
        tile->move(x, y);
        right = x + tileWidth;
        const int bottom = y + tileHeight;
        // Asks whether another whole tile fits below this one. An area too low for two still gets
        // one per column.
        if (bottom + tileHeight + 10 > areaHeight) {
            x += tileWidth + 10;
            y = 5;
        } else {
            y = bottom + 10;
        }
    }
    // At least as wide as the scroll area, and otherwise ending 5 pixels after the last tile.
    tileArea->resize(std::max(right + 5, tileScroll->width()), areaHeight);
}

// Overrides the mark a tile gave itself on being tapped, for example when the addition was
// refused.
void ShareDocument::updateSharedUserContacts()
{
    for (ShareContactItem* tile : std::as_const(arrTiles))
        tile->setSelected(users.contains(tile->contactMailID()));
}

// Serves both the tiles and the shared rows. "add" and "remove" change only the local list, while
// "delete" removes the address from the user's contacts on the server and leaves the document's
// list as it is.
void ShareDocument::shareContact(const QString& mailID, const QString& action)
{
    if (action == u"add") {
        if (mailID == ManageModel::instance().strUserName)
            Q_EMIT userAlert(QStringLiteral("Share"), AlertMessageConstants::STR_SHARE_CONTACT_AUTHOR_ERROR);
        else
            users.create(mailID);
        // Runs after the refusal too, since the tapped tile has already marked itself and the
        // refresh takes that mark back.
        showSharedUsers();
        return;
    }
    if (action == u"remove") {
        users.remove(mailID);
        showSharedUsers();
        return;
    }
    if (action == u"delete") {
        ShareServer::instance().send(ShareConstants::STR_URL_DELETE_CONTACT, {{QStringLiteral("contactIds"), mailID}},
            {}, [panel = QPointer<ShareDocument>(this)](const RequestResult&) {
                // The contacts are fetched again whatever the result, so the tiles follow the
                // server rather than an assumed deletion.
                if (panel)
                    panel->reloadContacts();
            });
    }
}

void ShareDocument::openAddContacts()
{
    // One panel at a time; further taps on "Add" do nothing while it is open.
    if (addPanel)
        return;
    addPanel = new AddContacts(this);
    placeAddContacts();
    connect(addPanel, &AddContacts::addContactsComplete, this, &ShareDocument::closeAddContacts);
    connect(addPanel, &AddContacts::userAlert, this, &ShareDocument::userAlert);
    addPanel->show();
    addPanel->raise();
}

// Answers both endings of the panel, but only "addContact" can have changed the contacts and so
// fetches them again.
void ShareDocument::closeAddContacts(const QString& message)
{
    if (AddContacts* panel = addPanel) {
        panel->disconnect(this);
        panel->removeAllItems();
        panel->setParent(nullptr);
        // The panel's own signal leads here, so its deletion has to wait until that signal has
        // returned. Taking away its parent already removes it from view.
        panel->deleteLater();
    }
    addPanel = nullptr;
    if (message == u"addContact")
        reloadContacts();
}

void ShareDocument::textSearchContact()
{
    QString text = search->searchText();
    // The box's prompt counts as no search text.
    if (text == search->defaultText())
        text.clear();
    // Before the first contacts arrive there is nothing to filter. A working list from earlier can
    // still be searched while the model holds none.
    if (!ManageModel::instance().xmlContacts && contacts.isEmpty())
        return;
    if (text.isEmpty()) {
        // An empty search brings every contact back from the model.
        initContacts();
        createContacts();
        return;
    }
    // With no entry shown this leaves the tile area empty.
    ContactSearch::search(contacts, text);
    createContacts();
}

// Leaves room for the vertical scroll bar even while it is hidden, so rows keep their width when
// the list grows long enough to need it.
int ShareDocument::rowWidth() const
{
    return listScroll->width() - listScroll->verticalScrollBar()->sizeHint().width();
}

// What remains beside the shared list: with a width of 800, a list of 250 and a gap of 5, it is
// 545 wide. Its height still includes the legend, which the callers allow for themselves.
QRect ShareDocument::contactArea() const
{
    const int listWidth = ShareOptionsConstants::INT_SHARE_ADDED_CONTCATS_LIST_WIDTH;
    return {0, 0, width() - listWidth - units(5), height()};
}

void ShareDocument::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const SharingTheme& theme = ManageModel::instance().objTheme;
    const int bh = BWConstants::INT_BUTTON_HEIGHT;
    const QRect contactsRect = contactArea();
    // Ends the frames just above the key, or at the bottom edge once `removeAllItems` has taken
    // the labels away.
    const int legendTop = lblKey ? lblKey->y() - units(5) : height();
    const QRect band(0, 0, contactsRect.width(), bh);
    const QRect column(width() - ShareOptionsConstants::INT_SHARE_ADDED_CONTCATS_LIST_WIDTH, 0,
        ShareOptionsConstants::INT_SHARE_ADDED_CONTCATS_LIST_WIDTH, legendTop);
    painter.fillRect(band, themeColour(theme.headerColor));
    painter.fillRect(column, themeColour(theme.bgColor));
    painter.fillRect(QRect(column.x(), 0, column.width(), bh), themeColour(theme.headerColor));
    painter.setPen(QPen(themeColour(theme.borderColor), theme.borderThickness));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, contactsRect.width(), legendTop).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawRect(QRectF(column).adjusted(0.5, 0.5, -0.5, -0.5));
}

void ShareDocument::resizeEvent(QResizeEvent*)
{
    if (!lblLegend)
        return;
    const int bh = BWConstants::INT_BUTTON_HEIGHT;
    const int pad = units(5);
    const int listWidth = ShareOptionsConstants::INT_SHARE_ADDED_CONTCATS_LIST_WIDTH;
    const QRect contactsRect = contactArea();

    // Works upwards from the bottom edge, as the scroll areas get what the legend and key leave.
    // With a height of 600, a pad of 5 and lines of 15, the legend starts at 535, the key at 520,
    // and the body ends at 510.
    const int legendHeight = lblLegend->fontMetrics().lineSpacing() * 4;
    const int keyHeight = lblKey->fontMetrics().lineSpacing();
    lblLegend->setGeometry(pad, height() - legendHeight - pad, width() - 2 * pad, legendHeight);
    lblKey->setGeometry(pad, lblLegend->y() - keyHeight, width() - 2 * pad, keyHeight);
    const int bodyBottom = lblKey->y() - pad - units(5);

    lblContacts->setGeometry(units(10), 0, contactsRect.width() / 2, bh);
    const int searchWidth = units(200);
    search->setGeometry(contactsRect.width() - searchWidth - pad, (bh - units(30)) / 2, searchWidth, units(30));
    btnAdd->move(search->x() - btnAdd->width() - pad, (bh - btnAdd->height()) / 2);
    // One pixel is left free on each side for the frame that `paintEvent` draws beneath the
    // children.
    tileScroll->setGeometry(1, bh, contactsRect.width() - 2, bodyBottom - bh);

    const int columnX = width() - listWidth;
    lblShared->setGeometry(columnX + units(10), 0, listWidth - units(10), bh);
    listScroll->setGeometry(columnX + 1, bh, listWidth - 2, bodyBottom - bh);
    // Read only after `listScroll` has its new geometry, since the result depends on that width.
    const int width = rowWidth();
    int y = 0;
    // Walks `users` rather than `rowViews`, so the rows keep the order in which `showSharedUsers`
    // stacked them.
    for (const SharedUser& user : users.rows()) {
        if (SharedListItem* row = rowViews.value(user.address)) {
            row->setGeometry(0, y, width, row->height());
            y += row->height();
        }
    }
    listArea->resize(width, y);
    // Depends on the new size of `tileScroll`: a different height changes how many tiles fit in a
    // column.
    positionContactItems();
    placeAddContacts();
}

void ShareDocument::placeAddContacts()
{
    if (!addPanel)
        return;
    // Only the width is set here, because the panel derives its height from its own rows.
    addPanel->setFixedWidth(units(200));
    addPanel->move(btnAdd->x(), btnAdd->geometry().bottom() + 1 + units(5));
}

void ShareDocument::removeAllItems()
{
    // Ends a pending wait for contacts first; its handler would otherwise build tiles in an area
    // that no longer exists.
    disconnect(contactsLoadedConnection);
    search->disconnect(this);
    btnAdd->disconnect(this);
    for (ShareContactItem* tile : std::as_const(arrTiles))
        tile->disconnect(this);
    for (SharedListItem* row : std::as_const(rowViews))
        row->disconnect(this);
    arrTiles.clear();
    rowViews.clear();
    if (addPanel)
        addPanel->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
    // These nulls are what `resizeEvent`, `paintEvent`, `showSharedUsers` and
    // `positionContactItems` test before they touch a control.
    lblContacts = lblShared = lblKey = lblLegend = nullptr;
    search = nullptr;
    btnAdd = nullptr;
    tileScroll = listScroll = nullptr;
    tileArea = listArea = nullptr;
}
