#pragma once

#include "components/BWDisplayUtils.h"
#include "storage/RequestResult.h"
#include "ui/share/ShareContacts.h"
#include "ui/share/SharedUsers.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class AppSkinButton;
class QAbstractButton;
class CustomImageLoader;
class CustomPanelButton;
class QLabel;
class QScrollArea;
class SearchBox;

/// One row of the shared-with list: avatar, "Write" and "Clone" toggles (not for pseudo-users), a remove
/// button and the name.
class SharedListItem final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit SharedListItem(QWidget* parent = nullptr);

    QString contactMailID() const { return address; }
    void setContactMailID(const QString& address);
    void setRights(bool write, bool clone);
    QAbstractButton* cloneToggle() const { return btnClone; }

    void removeAllItems() override;

Q_SIGNALS:
    void writeTapped();
    void cloneTapped();
    /// The remove button: always "remove".
    void shareContact(const QString& mailID, const QString& action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString address;
    CustomImageLoader* avatar = nullptr;
    QAbstractButton* btnWrite = nullptr;
    QAbstractButton* btnClone = nullptr;
    AppSkinButton* btnRemove = nullptr;
    QLabel* name = nullptr;
};

/// The share panel: the account's contacts as tiles on the left, the document's shared-with list with its
/// rights on the right. Nothing reaches the server until `applyPermission` sends the whole list.
class ShareDocument final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit ShareDocument(QWidget* parent = nullptr);

    QString docId() const { return strDocId; }
    /// Stores the id and, when it is not empty, loads the document's shared-with list.
    void setDocId(const QString& id);
    /// Whether the shared-with list of the document has arrived; before that an update would erase it.
    bool isListLoaded() const { return listLoaded; }
    const SharedUsers& sharedUsers() const { return users; }
    QList<ShareContactItem*> tiles() const { return arrTiles; }
    SharedListItem* rowOf(const QString& address) const { return rowViews.value(address); }
    AddContacts* addContactsPanel() const { return addPanel; }
    SearchBox* searchBox() const { return search; }

    /// Sends the list; ends with `updatePermissionsComplete`. A non-empty id replaces the stored one.
    void applyPermission(const QString& id = {});
    /// Fills the tiles from the held contact list, loading it first when none is held.
    void updateContacts();
    /// A tile or a row asks to add, take off or delete a user.
    void shareContact(const QString& mailID, const QString& action);
    /// Opens the add-contacts panel; nothing while one is open.
    void openAddContacts();
    void placeAddContacts();
    void textSearchContact();

    void removeAllItems() override;

Q_SIGNALS:
    void updatePermissionsComplete(const RequestResult& result);
    void userAlert(const QString& type, const QString& message);
    /// The shared-with list arrived (or failed to); `isListLoaded` tells which.
    void sharedUsersLoaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadSharedUsers();
    void showSharedUsers();
    void initContacts();
    void createContacts();
    void positionContactItems();
    void updateSharedUserContacts();
    void reloadContacts();
    void closeAddContacts(const QString& message);
    QRect contactArea() const;
    int rowWidth() const;

    QString strDocId;
    SharedUsers users;
    bool listLoaded = false;
    int listGeneration = 0;
    QList<ContactEntry> contacts;
    QList<ShareContactItem*> arrTiles;
    QHash<QString, SharedListItem*> rowViews;
    QMetaObject::Connection contactsLoadedConnection;

    QLabel* lblContacts = nullptr;
    QLabel* lblShared = nullptr;
    QLabel* lblKey = nullptr;
    QLabel* lblLegend = nullptr;
    SearchBox* search = nullptr;
    CustomPanelButton* btnAdd = nullptr;
    QScrollArea* tileScroll = nullptr;
    QWidget* tileArea = nullptr;
    QScrollArea* listScroll = nullptr;
    QWidget* listArea = nullptr;
    QPointer<AddContacts> addPanel;
};
