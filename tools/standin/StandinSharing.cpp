/*
 * Serves the endpoints that show and change who shares a document, and those that keep a user's
 * contacts. Sharing lives in two places: `store` holds the rights of accounts, while `sharing`
 * keeps the list as the owner sent it, including addresses without an account. updateSharedUsers
 * writes both, and sharedUsers reads them back through sharingOf, which prefers the kept list.
 * Handlers that work on a document first obtain it through documentFor or ownedDocument and return
 * the refusal if there is none.
 */
#include "StandinServer.h"

#include <QUrl>

namespace {

using Reply = StandinServer::Reply;

// An entry with this address makes the document public instead of granting rights to one account.
const QString kRegistered = QStringLiteral("*@*");

Reply failure(const QString& endpoint, const QString& code, const QString& message)
{
    Envelope envelope(endpoint);
    return Reply::xml(envelope.fail(code, message));
}

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

/// Every value of a name that may repeat in a query string.
QStringList allValues(const QByteArray& query, const QString& name)
{
    QStringList values;
    for (const QByteArray& pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            continue;
        QByteArray key = pair.left(equals);
        QByteArray value = pair.mid(equals + 1);
        // Plus signs become spaces before percent decoding; the other way round, an encoded plus
        // would be lost. "a%2Bb" gives "a+b" and "a+b" gives "a b".
        key.replace('+', ' ');
        value.replace('+', ' ');
        if (QUrl::fromPercentEncoding(key) == name)
            values.append(QUrl::fromPercentEncoding(value));
    }
    return values;
}

} // namespace

const DocumentStore::Document* StandinServer::ownedDocument(const Call& call, Reply& refusal)
{
    // documentFor fills `refusal` when it returns null, so callers may send `refusal` whenever
    // they get no document from here.
    const DocumentStore::Document* document = documentFor(call, false, refusal);
    if (document && !store.isOwner(*document, call.userId)) {
        refusal = failure(
            call.endpoint, QStringLiteral("IGN028"), QStringLiteral("Only the owner may change who shares a document"));
        return nullptr;
    }
    return document;
}

SharingStore::Sharing StandinServer::sharingOf(const DocumentStore::Document& document) const
{
    // Once a list has been kept it is reported as it stands, and the rights in `store` are not
    // consulted.
    if (const std::optional<SharingStore::Sharing> kept = sharing.sharing(document.id))
        return *kept;
    // Rights granted otherwise (by a test control) still show.
    SharingStore::Sharing derived;
    derived.publicDoc = document.isPublic;
    for (auto it = document.shared.cbegin(); it != document.shared.cend(); ++it) {
        // A listed user has no separate read flag, because being listed means reading. An account
        // with the clone right alone is therefore left out.
        if (it->read || it->edit)
            derived.users.append({accounts.emailOf(it.key()), it->edit, it->clone});
    }
    return derived;
}

Reply StandinServer::sharedUsers(const Call& call)
{
    Reply refusal;
    const DocumentStore::Document* document = ownedDocument(call, refusal);
    if (!document)
        return refusal;
    const SharingStore::Sharing shared = sharingOf(*document);
    Envelope envelope(call.endpoint);
    pugi::xml_node node = envelope.add("document");
    setAttribute(node, "id", document->id);
    setAttribute(node, "public", flag(shared.publicDoc));
    for (const SharingStore::SharedUser& user : shared.users) {
        pugi::xml_node child = node.append_child("user");
        setAttribute(child, "email", user.email);
        pugi::xml_node permissions = child.append_child("permissions");
        // Constant, since only users who may read get into the list.
        setAttribute(permissions, "read", flag(true));
        setAttribute(permissions, "edit", flag(user.edit));
        setAttribute(permissions, "clone", flag(user.clone));
    }
    return Reply::xml(envelope);
}

Reply StandinServer::updateSharedUsers(const Call& call)
{
    Reply refusal;
    const DocumentStore::Document* document = ownedDocument(call, refusal);
    if (!document)
        return refusal;
    SharingStore::Sharing next;
    next.publicDoc = call.form.value(QStringLiteral("publicDoc")) == u"true";
    bool registered = false;
    // Rows are numbered from 0 and reading stops at the first missing number: with email[0] and
    // email[2], only the first is seen.
    for (int i = 0; call.form.contains(QStringLiteral("email[%1]").arg(i)); ++i) {
        const QString email = call.form.value(QStringLiteral("email[%1]").arg(i)).trimmed();
        // A row without read="true" is skipped whole, even if it asks for edit or clone, so that
        // account ends up with no rights.
        if (email.isEmpty() || call.form.value(QStringLiteral("read[%1]").arg(i)) != u"true")
            continue;
        if (email == kRegistered) {
            registered = true;
            // Edit and clone are dropped for this entry, whatever the form says.
            next.users.append({email, false, false});
            continue;
        }
        next.users.append({email, call.form.value(QStringLiteral("edit[%1]").arg(i)) == u"true",
            call.form.value(QStringLiteral("clone[%1]").arg(i)) == u"true"});
    }

    // Taken before the grants, so nothing below reads through `document` while the store is being
    // changed.
    const QString id = document->id;
    // Whoever is no longer listed loses every right; the listed accounts get exactly what the list says.
    const QList<QString> before = document->shared.keys();
    for (const QString& userId : before)
        store.grant(id, userId, {});
    for (const SharingStore::SharedUser& user : next.users) {
        const QString userId = accounts.userIdOf(user.email);
        // An address without an account gets no grant but stays in `next`, so the owner still sees
        // it in the list.
        if (!userId.isEmpty() && user.email != kRegistered)
            store.grant(id, userId, {.read = true, .edit = user.edit, .clone = user.clone});
    }
    // The document is public if either the flag or the special entry asks for it, while the kept
    // list stores the flag as sent. The grants above are already made if this fails, and the list
    // is not written when setPublic fails.
    if (!store.setPublic(id, next.publicDoc || registered) || !sharing.setSharing(id, next))
        return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The sharing could not be stored"));
    return Reply::xml(Envelope(call.endpoint));
}

// Checks that the caller may read the document and that "emails" is not blank, then reports
// success; no message is sent and nothing is stored.
Reply StandinServer::sendInvite(const Call& call)
{
    Reply refusal;
    if (!documentFor(call, false, refusal))
        return refusal;
    if (call.query.value(QStringLiteral("emails")).trimmed().isEmpty())
        return failure(call.endpoint, QStringLiteral("IGN400"), QStringLiteral("No address to invite"));
    return Reply::xml(Envelope(call.endpoint));
}

Reply StandinServer::allContacts(const Call& call)
{
    Envelope envelope(call.endpoint);
    pugi::xml_node list = envelope.add("contact-list");
    // Contacts are filed under the user's email address, not the user id, in all three contact
    // endpoints.
    for (const QString& address : sharing.contacts(accounts.emailOf(call.userId)))
        list.append_child("contact").text().set(address.toUtf8().constData());
    return Reply::xml(envelope);
}

Reply StandinServer::addContacts(const Call& call)
{
    // Read from the raw query because the name repeats once for each address, as in
    // "contactIds=a&contactIds=b".
    const QStringList addresses = allValues(call.rawQuery, QStringLiteral("contactIds"));
    if (addresses.isEmpty())
        return failure(call.endpoint, QStringLiteral("IGN400"), QStringLiteral("No contact to add"));
    if (!sharing.addContacts(accounts.emailOf(call.userId), addresses))
        return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The contacts could not be stored"));
    return Reply::xml(Envelope(call.endpoint));
}

Reply StandinServer::deleteContact(const Call& call)
{
    // Unlike adding, this takes a single value from the decoded query, so one request removes one
    // address.
    const QString address = call.query.value(QStringLiteral("contactIds"));
    if (!sharing.deleteContact(accounts.emailOf(call.userId), address))
        return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The contacts could not be stored"));
    return Reply::xml(Envelope(call.endpoint));
}
