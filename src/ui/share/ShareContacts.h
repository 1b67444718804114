#pragma once

#include "components/BWDisplayUtils.h"

#include <QList>
#include <QString>
#include <QWidget>

class AppSkinButton;
class CustomImageLoader;
class CustomPanelButton;
class QLabel;
class QLineEdit;

/// The avatar of an address: a pseudo-user's picture, or the server's profile picture of the account.
void showAvatar(CustomImageLoader& avatar, const QString& address);

/// One contact tile of the share panel: avatar, name and, for ordinary contacts, a delete icon. A tap
/// switches the mark and asks to add or take off the user; the delete icon asks to delete the contact.
class ShareContactItem final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit ShareContactItem(QWidget* parent = nullptr);

    QString contactMailID() const { return address; }
    void setContactMailID(const QString& address);
    bool selected() const { return marked; }
    void setSelected(bool selected);

    void removeAllItems() override;

Q_SIGNALS:
    /// `action` is "add", "remove" or "delete".
    void shareContact(const QString& mailID, const QString& action);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString address;
    bool marked = false;
    CustomImageLoader* avatar = nullptr;
    QLabel* name = nullptr;
    AppSkinButton* btnDelete = nullptr;
};

/// One e-mail entry row of the add-contacts table: a field that shows a placeholder while empty, and an
/// add icon on the last row or a delete icon on the others.
class ContactsTableRow final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit ContactsTableRow(QWidget* parent = nullptr);

    /// The text as typed, or empty while the placeholder shows.
    QString emailId() const;
    bool lastRow() const { return isLast; }
    void setLastRow(bool last);
    QLineEdit* field() const { return input; }
    AppSkinButton* icon() const { return btnIcon; }

    void removeAllItems() override;

Q_SIGNALS:
    void rowAdded();
    void rowDeleted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* input = nullptr;
    AppSkinButton* btnIcon = nullptr;
    bool isLast = true;
};

/// Up to six e-mail entry rows, stacked; the table's height follows them.
class ContactsTable final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    static constexpr int MAX_ROWS = 6;

    explicit ContactsTable(QWidget* parent = nullptr);

    const QList<ContactsTableRow*>& rows() const { return arrRows; }
    /// True when every row is empty or passes the e-mail test.
    bool validateAllEmails() const;
    /// The addresses to add, in row order: every non-empty row but the signed-in user's own address.
    QStringList contacts() const;

    void removeAllItems() override;

Q_SIGNALS:
    void heightChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addRow();
    void deleteRow(ContactsTableRow* row);
    void layoutRows();

    QList<ContactsTableRow*> arrRows;
};

/// The add-contacts panel: the table, "Add" and "Cancel". It ends with `addContactsComplete`: "addContact"
/// once its request completed, "removeContact" when cancelled.
class AddContacts final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit AddContacts(QWidget* parent = nullptr);

    ContactsTable* table() const { return contactsTable; }
    void add();

    void removeAllItems() override;

Q_SIGNALS:
    void addContactsComplete(const QString& message);
    void userAlert(const QString& type, const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPanel();

    ContactsTable* contactsTable = nullptr;
    CustomPanelButton* btnAdd = nullptr;
    CustomPanelButton* btnCancel = nullptr;
    bool completed = false;
};
