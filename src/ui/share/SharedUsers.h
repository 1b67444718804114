#pragma once

#include "base/XmlNode.h"
#include "ui/share/ShareConstants.h"
#include "ui/share/ShareServer.h"

#include <QList>
#include <QString>

#include <optional>

/// One user of a document's shared-with list: an address and the rights beyond viewing.
struct SharedUser {
    QString address;
    bool write = false;
    bool clone = false;
};

/// The shared-with list as the share panel edits it: at most one row per address, the public pseudo-user
/// first, the registered one next, the others in the order they came. `owner` is the signed-in user, who
/// can be neither taken off nor sent.
class SharedUsers {
public:
    explicit SharedUsers(QString owner = {})
        : owner(std::move(owner))
    {
    }

    const QList<SharedUser>& rows() const { return list; }
    bool contains(const QString& address) const { return indexOf(address) >= 0; }
    bool isPublic() const { return contains(ShareConstants::STR_USER_PUBLIC_ID); }
    std::optional<SharedUser> row(const QString& address) const;

    void clear() { list.clear(); }
    /// Adds a row, or only sets the rights of the row the address already has. Pseudo-users never have rights.
    void create(const QString& address, bool write = false, bool clone = false);
    /// Takes the row off; false for the signed-in user, who stays.
    bool remove(const QString& address);
    /// Write switches over; Clone switches over and, when now on, also switches Write on.
    void toggleWrite(const QString& address);
    void toggleClone(const QString& address);

    /// Rebuilds the list from the reply of the shared-with request; nothing is kept from before.
    void load(const XmlNode& reply);
    /// The form of the update request.
    ShareForm params(const QString& docId, qint64 timeStamp) const;

private:
    int indexOf(const QString& address) const;

    QString owner;
    QList<SharedUser> list;
};

/// One entry of the share panel's working contact list.
struct ContactEntry {
    QString address;
    bool shown = true;
};

namespace ContactSearch {
/// The held contact list with the two pseudo-users in front of it: public first when there are contacts,
/// registered first when there are none.
QList<ContactEntry> workingList(const std::optional<QList<XmlNode>>& held);
/// Marks the entries that the search shows: the text, as a regular expression without regard to case,
/// matches the address and the address begins with the text's first character (case counts). An invalid
/// expression shows nothing. True when at least one entry is shown.
bool search(QList<ContactEntry>& entries, const QString& text);
} // namespace ContactSearch
