/*
 * Keeps the rows of a document's shared-with list in display order and turns them into the fields
 * of the update request. `load` fills the list from a reply through `create`, which places and
 * merges the rows; the toggles and `remove` then edit it by address, and `params` writes it out.
 * The contact search beside it is independent of the list: it builds entries with the pseudo-users
 * in front and marks which of them a typed text shows.
 */
#include "ui/share/SharedUsers.h"

#include "ui/share/ShareConstants.h"

#include <QRegularExpression>

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

int SharedUsers::indexOf(const QString& address) const
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).address == address)
            return i;
    }
    return -1;
}

// Hands out a copy, so changing it leaves the list as it is.
std::optional<SharedUser> SharedUsers::row(const QString& address) const
{
    const int index = indexOf(address);
    if (index < 0)
        return std::nullopt;
    return list.at(index);
}

void SharedUsers::create(const QString& address, bool write, bool clone)
{
    // Rights asked for a pseudo-user are dropped before either path below, so neither a new row
    // nor an existing one can get them.
    if (ShareConstants::isPseudoUser(address))
        write = clone = false;
    if (const int index = indexOf(address); index >= 0) {
        list[index].write = write;
        list[index].clone = clone;
        return;
    }
    const SharedUser user{.address = address, .write = write, .clone = clone};
    // With [a] in the list, adding the registered user gives [registered, a]; adding the public
    // one then gives [public, registered, a].
    if (address == ShareConstants::STR_USER_PUBLIC_ID)
        list.prepend(user);
    else if (address == ShareConstants::STR_USER_REGISTERED_ID)
        list.insert(isPublic() ? 1 : 0, user);
    else
        list.append(user);
}

bool SharedUsers::remove(const QString& address)
{
    if (address == owner)
        return false;
    const int index = indexOf(address);
    if (index >= 0)
        list.removeAt(index);
    // An address that has no row also counts as taken off.
    return true;
}

void SharedUsers::toggleWrite(const QString& address)
{
    const int index = indexOf(address);
    if (index < 0 || ShareConstants::isPseudoUser(address))
        return;
    list[index].write = !list[index].write;
}

void SharedUsers::toggleClone(const QString& address)
{
    const int index = indexOf(address);
    if (index < 0 || ShareConstants::isPseudoUser(address))
        return;
    SharedUser& user = list[index];
    user.clone = !user.clone;
    // The coupling goes one way: `toggleWrite` leaves the clone right alone.
    if (user.clone && !user.write)
        user.write = true;
}

void SharedUsers::load(const XmlNode& reply)
{
    clear();
    if (!reply)
        return;
    const XmlNode document = reply.firstElement(u"document");
    if (!document)
        return;
    if (document.attribute(u"public") == u"true")
        create(ShareConstants::STR_USER_PUBLIC_ID);
    for (const XmlNode& user : document.elements()) {
        const QString address = user.attribute(u"email");
        // The document's `public` attribute alone decides whether the public row exists, so a user
        // element with that address is ignored.
        if (address == ShareConstants::STR_USER_PUBLIC_ID)
            continue;
        const XmlNode permissions = user.firstElement(u"permissions");
        create(address, permissions && permissions.attribute(u"edit") == u"true",
            permissions && permissions.attribute(u"clone") == u"true");
    }
}

ShareForm SharedUsers::params(const QString& docId, qint64 timeStamp) const
{
    ShareForm form{{QStringLiteral("docId"), docId}, {QStringLiteral("v"), QString::number(timeStamp)},
        {QStringLiteral("publicDoc"), flag(isPublic())}};
    int group = 0;
    for (const SharedUser& user : list) {
        if (user.address == ShareConstants::STR_USER_PUBLIC_ID || user.address == owner)
            continue;
        // The number advances only for rows that are sent, so the groups have no gaps: [public, a,
        // owner, b] gives a the fields "[0]" and b the fields "[1]".
        const QString index = QStringLiteral("[%1]").arg(group++);
        form.append({QStringLiteral("read") + index, flag(true)});
        form.append({QStringLiteral("edit") + index, flag(user.write)});
        form.append({QStringLiteral("clone") + index, flag(user.clone)});
        form.append({QStringLiteral("email") + index, user.address});
    }
    return form;
}

QList<ContactEntry> ContactSearch::workingList(const std::optional<QList<XmlNode>>& held)
{
    QList<ContactEntry> contacts;
    for (const XmlNode& contactList : held.value_or(QList<XmlNode>())) {
        for (const XmlNode& contact : contactList.elements(u"contact"))
            contacts.append({.address = contact.text().trimmed(), .shown = true});
    }
    const ContactEntry publicUser{.address = ShareConstants::STR_USER_PUBLIC_ID, .shown = true};
    const ContactEntry registered{.address = ShareConstants::STR_USER_REGISTERED_ID, .shown = true};
    if (contacts.isEmpty())
        return {registered, publicUser};
    contacts.prepend(registered);
    contacts.prepend(publicUser);
    return contacts;
}

bool ContactSearch::search(QList<ContactEntry>& entries, const QString& text)
{
    const QRegularExpression pattern(text, QRegularExpression::CaseInsensitiveOption);
    bool any = false;
    for (ContactEntry& entry : entries) {
        // The emptiness checks must stand before `at(0)`. The text "aN" shows "anna", but "An"
        // does not, because the first character is compared exactly.
        entry.shown = pattern.isValid() && !entry.address.isEmpty() && !text.isEmpty()
            && entry.address.at(0) == text.at(0) && pattern.match(entry.address).hasMatch();
        any = any || entry.shown;
    }
    return any;
}
