/*
 * Answers the named requests of the server: sign-in, document listing, upload, change, download
 * and deletion, and account figures. A table ties each request name to an access level and a
 * handler; findEndpoint() looks the name up, and the handler gets the request as a Call. A handler
 * reads its parameters from the query, the form or the body, checks the caller's rights, works
 * through the shared store and accounts, and returns a Reply. Most replies are an XML envelope,
 * and refusals carry a code in it. The writing handlers check before they store, an order to keep,
 * so that a refused request leaves the document as it was.
 */
#include "ChangeSet.h"
#include "DataFiles.h"
#include "StandinServer.h"
#include "ZipArchive.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Passed to ZipArchive::read() for new documents and for resource archives alike; it comes to
// 67,108,864 bytes.
constexpr qint64 kMaxEntryBytes = 64ll * 1024 * 1024;
// The parts that a change set may touch when it comes through updateXmlResources(). Its length
// matters too: applyChangeSet() asks for the edit right only when it is given more than one name.
const QStringList kXmlParts{
    QStringLiteral("content.xml"), QStringLiteral("comments.xml"), QStringLiteral("META-INF/manifest.xml")};
// Goes in front of each stored version that documentResource() sends.
const char* const kRevisionDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

using Reply = StandinServer::Reply;

// Sets no HTTP status of its own: the refusal is told by the code and message inside the envelope.
Reply failure(const QString& endpoint, const QString& code, const QString& message)
{
    Envelope envelope(endpoint);
    return Reply::xml(envelope.fail(code, message));
}

// The code comes from the caller because the two uploads differ: TQD005 for a new document, TQD011
// for a resource archive.
Reply limitReached(const QString& endpoint, const QString& code)
{
    Envelope envelope(endpoint);
    return Reply::xml(envelope.fail(code, QStringLiteral("Your storage space is used up"), QStringLiteral("2")));
}

Reply success(const QString& endpoint)
{
    return Reply::xml(Envelope(endpoint));
}

QString millis(qint64 value)
{
    return QString::number(value);
}

/// The server's date form, read by the application's list rows.
QString listDate(qint64 millis)
{
    // The fixed English locale and UTC make the text independent of the machine's settings. A
    // value of 0 gives "January 1, 1970 12:00 AM".
    return QLocale(QLocale::English).toString(QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC), u"MMMM d, yyyy h:mm AP");
}

bool isElementName(const QString& name)
{
    // Accepts plain ASCII names that can stand as an XML element: "slide-1" passes, while "1slide"
    // and an empty name do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9._-]*$"));
    return pattern.match(name).hasMatch();
}

/// Package entries with confined names; directories are left out. Nothing when any name leaves the package.
std::optional<QList<ZipArchive::Entry>> packageEntries(const QList<ZipArchive::Entry>& entries)
{
    QList<ZipArchive::Entry> files;
    for (const ZipArchive::Entry& entry : entries) {
        if (entry.name.endsWith(u'/'))
            continue;
        // One bad name rejects the whole archive, so a caller never stores just the acceptable
        // part of it.
        const std::optional<QString> path = DataFiles::packagePath(entry.name);
        if (!path)
            return std::nullopt;
        // The details record is the server's own; a package carries only the client's copy of it.
        if (*path == u"docInfo.xml")
            continue;
        // The entry goes on under the confined path, not under the name the archive gave it, so
        // later steps work with the checked form.
        files.append({*path, entry.data});
    }
    return files;
}

// Added to usedSpace() for the storage checks, after packageEntries() has dropped what will not be
// stored.
qint64 totalSize(const QList<ZipArchive::Entry>& files)
{
    qint64 total = 0;
    for (const ZipArchive::Entry& file : files)
        total += file.data.size();
    return total;
}

} // namespace

// The Session handlers use call.userId as it comes and do not test whether anybody is signed in,
// so the access level has to be enforced before the handler is called. The Open ones must work
// without a user.
const StandinServer::Endpoint StandinServer::kEndpoints[] = {
    {"getAppsInfoX.do", Access::Open, &StandinServer::appsInfo},
    {"getAuthKeyX.do", Access::Open, &StandinServer::authKey},
    {"loginX.do", Access::Open, &StandinServer::login},
    {"registerMobileUserX.do", Access::Open, &StandinServer::registerUser},
    {"logoutX.do", Access::Open, &StandinServer::logout},
    {"getDocumentsX.do", Access::Session, &StandinServer::documentList},
    {"getDocumentUnifiedDetailsX.do", Access::Session, &StandinServer::documentDetails},
    {"downloadDocumentResourceZip.do", Access::Session, &StandinServer::downloadResources},
    {"secureDocumentNewDocAIRX.do", Access::Session, &StandinServer::uploadNewDocument},
    {"updateDocXMLResources.do", Access::Session, &StandinServer::updateXmlResources},
    {"copyCommonDocResources.do", Access::Session, &StandinServer::copyCommonResources},
    {"saveDocResourceZip.do", Access::Session, &StandinServer::saveResourceZip},
    {"docAlertX.do", Access::Session, &StandinServer::docAlert},
    {"renameX.do", Access::Session, &StandinServer::rename},
    {"deleteDocsX.do", Access::Session, &StandinServer::deleteDocuments},
    {"getAccountDetailsX.do", Access::Session, &StandinServer::accountDetails},
    {"getDocResource.do", Access::Session, &StandinServer::documentResource},
    {"updateDocComments.do", Access::Session, &StandinServer::updateComments},
    {"purgeDocRevisions.do", Access::Session, &StandinServer::purgeRevisions},
    {"openWebDoc.do", Access::Open, &StandinServer::openWebDocument},
    {"getDocSharedUsersX.do", Access::Session, &StandinServer::sharedUsers},
    {"updateDocSharedUsersX.do", Access::Session, &StandinServer::updateSharedUsers},
    {"sendInviteToViewDocX.do", Access::Session, &StandinServer::sendInvite},
    {"getMyContactsX.do", Access::Session, &StandinServer::allContacts},
    {"addMyContactsX.do", Access::Session, &StandinServer::addContacts},
    {"deleteMyContactsX.do", Access::Session, &StandinServer::deleteContact},
};

// Matches the full name, case included. The result points into the static table, so it stays valid
// and nobody has to free it; an unknown name gives null.
const StandinServer::Endpoint* StandinServer::findEndpoint(const QString& name)
{
    for (const Endpoint& endpoint : kEndpoints) {
        if (name == QLatin1String(endpoint.name))
            return &endpoint;
    }
    return nullptr;
}

// Finds the document of a request and checks the caller's right to it. On null the caller must
// return the refusal, which is filled in just for that case; otherwise it is left untouched.
const DocumentStore::Document* StandinServer::documentFor(const Call& call, bool needEdit, Reply& refusal)
{
    // The form goes before the query. The fallback applies when the form has no such key at all,
    // so an empty value in the form still wins.
    const QString id = call.form.value(QStringLiteral("docId"), call.query.value(QStringLiteral("docId")));
    const DocumentStore::Document* document = store.find(id);
    if (!document) {
        refusal = failure(call.endpoint, QStringLiteral("IGN010"), QStringLiteral("The document is not available"));
        return nullptr;
    }
    const DocumentStore::Rights rights = store.rightsOf(*document, call.userId);
    // Being public stands in for the read right only: a visitor without rights can open a public
    // document, but a call that needs the edit right is refused.
    const bool allowed = needEdit ? rights.edit : rights.read || document->isPublic;
    if (!allowed) {
        refusal = failure(
            call.endpoint, QStringLiteral("IGN028"), QStringLiteral("You have no permission on this document"));
        return nullptr;
    }
    return document;
}

// Counts the documents the user owns. One shared with the user weighs on its owner's space
// instead.
qint64 StandinServer::usedSpace(const QString& userId) const
{
    qint64 total = 0;
    for (const DocumentStore::Document* document : store.documents()) {
        if (document->ownerId == userId)
            total += store.size(document->id);
    }
    return total;
}

Reply StandinServer::appsInfo(const Call& call)
{
    Envelope envelope(call.endpoint);
    pugi::xml_node info = envelope.add("appsinfo");
    pugi::xml_node servers = info.append_child("serverinfo");
    // The channel addresses below add their own leading slash, so one at the end of the base would
    // be doubled.
    const QString base = baseAddress.endsWith(u'/') ? baseAddress.chopped(1) : baseAddress;
    setAttribute(servers.append_child("base-server"), "url", base);
    setAttribute(servers.append_child("static-file-server"), "url", base);
    pugi::xml_node general = info.append_child("general-info");
    general.append_child("max-profile-image-size-kb").text().set(512);
    general.append_child("doc-upload-wait-time-seconds").text().set(options.uploadWaitSeconds);
    // The streaming channel first, then the polling one that clients fall back to.
    const QString host = base.mid(base.indexOf(QStringLiteral("://")) + 3);
    // A bar parts a channel's name from its address, and a comma parts the channels. For a base
    // that starts with http, "://" is found at position 4, so the host begins at 7. The base must
    // therefore carry a scheme. The streaming address puts ws in its place, while the polling one
    // keeps the base whole.
    setAttribute(info.append_child("messaging").append_child("channels"), "supported",
        QStringLiteral("stream|ws://%1/messaging/stream,poll|%2/messaging/poll").arg(host, base));
    return Reply::xml(envelope);
}

// The first step of signing in or up: login() and registerUser() both need an "n" and a "pass" in
// the query, which accounts.open() takes together. The modulus and exponent are the public key
// numbers for the client.
Reply StandinServer::authKey(const Call& call)
{
    Envelope envelope(call.endpoint);
    envelope.add("n", accounts.issueNonce());
    envelope.add("pm", accounts.modulusHex());
    envelope.add("pe", accounts.exponentHex());
    return Reply::xml(envelope);
}

Reply StandinServer::login(const Call& call)
{
    const std::optional<Accounts::Credentials> credentials
        = accounts.open(call.query.value(QStringLiteral("pass")), call.query.value(QStringLiteral("n")));
    // A request that cannot be opened gets another code than wrong credentials. The second refusal
    // does not say whether the e-mail or the password was at fault.
    if (!credentials)
        return failure(call.endpoint, QStringLiteral("IGN001"), QStringLiteral("The sign-in request is not valid"));
    const std::optional<QString> userId = accounts.check(credentials->userName, credentials->password);
    if (!userId)
        return failure(call.endpoint, QStringLiteral("IGN002"), QStringLiteral("The e-mail or the password is wrong"));

    const QString session = accounts.startSession(*userId);
    Envelope envelope(call.endpoint);
    pugi::xml_node user = envelope.add("user");
    setAttribute(user, "id", *userId);
    setAttribute(user, "email", accounts.emailOf(*userId));
    envelope.add("authKey", session);
    envelope.add("timestamp", millis(QDateTime::currentMSecsSinceEpoch()));
    Reply reply = Reply::xml(envelope);
    // The same session key goes out twice, as authKey in the body and as a cookie. HttpOnly hides
    // the cookie from page scripts, so a client that needs the key itself takes it from the body.
    reply.setCookie = "JSESSIONID=" + session.toLatin1() + "; Path=/; HttpOnly";
    return reply;
}

Reply StandinServer::registerUser(const Call& call)
{
    const QString email = call.query.value(QStringLiteral("email"));
    const std::optional<Accounts::Credentials> credentials
        = accounts.open(call.query.value(QStringLiteral("pass")), call.query.value(QStringLiteral("n")));
    // The e-mail stands both in the open query and inside the opened credentials, and the two must
    // agree apart from case. The account is then added with the spelling from the query.
    if (!credentials || credentials->userName.compare(email, Qt::CaseInsensitive) != 0)
        return failure(call.endpoint, QStringLiteral("IGN001"), QStringLiteral("The sign-up request is not valid"));
    switch (accounts.addUser(email, credentials->password)) {
    case Accounts::SignUp::Added: {
        Envelope envelope(call.endpoint);
        envelope.add("message", QStringLiteral("User added successfully."));
        return Reply::xml(envelope);
    }
    case Accounts::SignUp::Exists:
        return failure(
            call.endpoint, QStringLiteral("IGN005"), QStringLiteral("An account with this e-mail already exists"));
    case Accounts::SignUp::Invalid:
        return failure(
            call.endpoint, QStringLiteral("IGN006"), QStringLiteral("The e-mail or the password is not valid"));
    // Leaves the switch for the storage failure at the end, which also gives the function a result
    // on every path.
    case Accounts::SignUp::Unsaved:
        break;
    }
    return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The account could not be stored"));
}

// Answers with success whether or not the call belonged to a running session.
Reply StandinServer::logout(const Call& call)
{
    accounts.endSession(call.sessionKey);
    return success(call.endpoint);
}

Reply StandinServer::documentList(const Call& call)
{
    const QString context = call.form.value(QStringLiteral("context"), QStringLiteral("sharedByMe"));
    QString type;
    // Filters arrive as numbered name and value pairs, counted from 0 up to the first gap: with
    // names 0 and 2 sent, only 0 is read. If doc.type occurs twice, the later one holds.
    for (int i = 0; call.form.contains(QStringLiteral("filterName[%1]").arg(i)); ++i) {
        if (call.form.value(QStringLiteral("filterName[%1]").arg(i)) == u"doc.type")
            type = call.form.value(QStringLiteral("filterValue[%1]").arg(i));
    }
    QList<const DocumentStore::Document*> rows;
    for (const DocumentStore::Document* document : store.documents()) {
        // The user's own documents are kept out of the shared ones, so the two groups do not
        // overlap and "all" is their union. An unknown context gives the user's own. Being public
        // is not enough to be listed, as only the rights count here.
        const bool mine = store.isOwner(*document, call.userId);
        const bool sharedToMe = !mine && store.rightsOf(*document, call.userId).read;
        const bool wanted = context == u"all" ? mine || sharedToMe : context == u"sharedToMe" ? sharedToMe : mine;
        if (wanted && (type.isEmpty() || document->type.compare(type, Qt::CaseInsensitive) == 0))
            rows.append(document);
    }

    const QString sortBy = call.form.value(QStringLiteral("sortBy"));
    const bool ascending = call.form.value(QStringLiteral("sortOrder")) == u"ASC";
    // Gives each sort field as text so that one comparison serves them all. Dates are padded with
    // zeros to 20 digits, because as plain text "1200" would sort before "950"; padded, 950 comes
    // first. An unknown field sorts by creation date.
    const auto key = [&](const DocumentStore::Document* document) -> QString {
        if (sortBy == u"doc.name")
            return document->name.toLower();
        if (sortBy == u"doc.owner")
            return accounts.emailOf(document->ownerId).toLower();
        return QStringLiteral("%1").arg(document->createdOn, 20, 10, QLatin1Char('0'));
    };
    // Descending order swaps the operands instead of negating the result. Negation would call
    // equal keys smaller than each other, which the sort does not allow. Rows with equal keys stay
    // in the store's order, and anything but "ASC" sorts descending.
    std::stable_sort(rows.begin(), rows.end(),
        [&](const auto* a, const auto* b) { return ascending ? key(a) < key(b) : key(b) < key(a); });

    Envelope envelope(call.endpoint);
    pugi::xml_node list = envelope.add("documents");
    for (const DocumentStore::Document* document : rows) {
        pugi::xml_node row = list.append_child("document");
        setAttribute(row, "id", document->id);
        setAttribute(row, "name", document->name);
        setAttribute(row, "author", accounts.emailOf(document->ownerId));
        setAttribute(row, "type", document->type);
        pugi::xml_node properties = row.append_child("properties");
        setAttribute(properties, "size", QString::number(store.size(document->id)));
        setAttribute(properties, "lastmodified", listDate(document->savedAt));
        setAttribute(properties, "createdate", listDate(document->createdOn));
    }
    return Reply::xml(envelope);
}

Reply StandinServer::documentDetails(const Call& call)
{
    Reply refusal;
    const DocumentStore::Document* document = documentFor(call, false, refusal);
    if (!document)
        return refusal;
    const DocumentStore::Rights rights = store.rightsOf(*document, call.userId);
    Envelope envelope(call.endpoint);
    pugi::xml_node node = envelope.add("document");
    setAttribute(node, "id", document->id);
    setAttribute(node, "name", document->name);
    // This is the server's present time, whereas tsRef below is the time the document was last
    // saved.
    envelope.add("timestamp", millis(QDateTime::currentMSecsSinceEpoch()));
    pugi::xml_node info = envelope.add("docinfo").append_child("info");
    info.append_child("tsRef").text().set(millis(document->savedAt).toUtf8().constData());
    info.append_child("owner").text().set(accounts.emailOf(document->ownerId).toUtf8().constData());
    info.append_child("createdon").text().set(millis(document->createdOn).toUtf8().constData());
    pugi::xml_node permissions = envelope.add("permissions");
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    // Follows the rule by which documentFor() let the caller in, so a visitor of a public document
    // sees read as true while edit and clone still show the visitor's own rights.
    setAttribute(permissions, "read", flag(rights.read || document->isPublic));
    setAttribute(permissions, "edit", flag(rights.edit));
    setAttribute(permissions, "clone", flag(rights.clone));
    setAttribute(permissions, "public", flag(document->isPublic));
    setAttribute(permissions, "owner", flag(store.isOwner(*document, call.userId)));
    return Reply::xml(envelope);
}

Reply StandinServer::downloadResources(const Call& call)
{
    Reply refusal;
    const DocumentStore::Document* document = documentFor(call, false, refusal);
    if (!document)
        return refusal;
    QList<ZipArchive::Entry> entries;
    // Paths and filters are paired by number, and the first missing path ends the list. A path
    // without a filter counts as included; any other filter value than "include" skips it.
    for (int i = 0; call.form.contains(QStringLiteral("resourcePath[%1]").arg(i)); ++i) {
        const QString filter = call.form.value(QStringLiteral("filter[%1]").arg(i), QStringLiteral("include"));
        const QString path = call.form.value(QStringLiteral("resourcePath[%1]").arg(i));
        if (filter != u"include")
            continue;
        // A path the store does not have is left out without an error, so the archive can hold
        // fewer files than were asked for, or none. Names in it start with a slash.
        if (const std::optional<QByteArray> bytes = store.file(document->id, path))
            entries.append({u'/' + *DataFiles::packagePath(path), *bytes});
    }
    Reply reply;
    reply.contentType = "application/zip";
    reply.body = ZipArchive::write(entries);
    return reply;
}

Reply StandinServer::uploadNewDocument(const Call& call)
{
    const std::optional<HttpForm::FilePart> part = HttpForm::multipartFile(call.contentType, call.body, "PPTLFile");
    if (!part)
        return failure(call.endpoint, QStringLiteral("IGN400"), QStringLiteral("The upload holds no document"));
    const std::optional<QList<ZipArchive::Entry>> archive = ZipArchive::read(part->data, kMaxEntryBytes);
    const std::optional<QList<ZipArchive::Entry>> files = archive ? packageEntries(*archive) : std::nullopt;
    // Without files there is nothing to search, and the default iterator merely fills the other
    // branch. The test below checks files first, so that iterator is never compared.
    const auto content = files
        ? std::find_if(files->begin(), files->end(), [](const auto& f) { return f.name == u"content.xml"; })
        : QList<ZipArchive::Entry>::const_iterator();
    // The parse into a temporary document is only a test that content.xml is well formed; its
    // result is thrown away, and the bytes are stored as they came.
    if (!files || content == files->end()
        || !pugi::xml_document().load_buffer(content->data.constData(), size_t(content->data.size())))
        return failure(call.endpoint, QStringLiteral("IGN400"), QStringLiteral("The document is not readable"));
    const QString name = call.query.value(QStringLiteral("docName")).trimmed();
    if (name.isEmpty())
        return failure(call.endpoint, QStringLiteral("IGN400"), QStringLiteral("The document has no name"));
    // Filling the space exactly is allowed: with a limit of 100 and 60 in use, 40 more pass and 41
    // are refused.
    if (usedSpace(call.userId) + totalSize(*files) > options.storageLimitBytes)
        return limitReached(call.endpoint, QStringLiteral("TQD005"));

    // The default type applies when the query has no docType at all; an empty one is passed on as
    // it is.
    const std::optional<QString> id
        = store.create(name, call.query.value(QStringLiteral("docType"), QStringLiteral("wfp")), call.userId, *files);
    if (!id)
        return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The document could not be stored"));
    Envelope envelope(call.endpoint);
    pugi::xml_node doc = envelope.add("doc");
    setAttribute(doc, "id", *id);
    setAttribute(doc, "name", name);
    return Reply::xml(envelope);
}

// Shared by the two change requests. The number of files picks the right that is needed: the three
// XML parts ask for edit, while comments.xml alone asks for read, so readers can comment, those of
// a public document included.
Reply StandinServer::applyChangeSet(const Call& call, const QStringList& files)
{
    Reply refusal;
    const DocumentStore::Document* document = documentFor(call, files.size() > 1, refusal);
    if (!document)
        return refusal;
    const QByteArray set = call.form.value(QStringLiteral("resourceInfo")).toUtf8();
    const QString id = document->id;
    // The change set reads the present files through the callback and hands back new contents and
    // revisions. Nothing is stored up to here, so a refused set leaves the document alone.
    const ChangeSet::Outcome outcome = ChangeSet::apply(
        set, [&](const QString& path) { return store.file(id, path); }, files);
    if (!outcome.applied)
        return failure(
            call.endpoint, QStringLiteral("IGN422"), QStringLiteral("The changes were refused: ") + outcome.error);
    // Revisions go first: if they cannot be stored, the files are not written, and no change lands
    // without its history.
    if (!store.addRevisions(id, outcome.revisions) || !store.writeFiles(id, outcome.files))
        return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The changes could not be stored"));
    return success(call.endpoint);
}

Reply StandinServer::updateXmlResources(const Call& call)
{
    return applyChangeSet(call, kXmlParts);
}

Reply StandinServer::updateComments(const Call& call)
{
    return applyChangeSet(call, {QStringLiteral("comments.xml")});
}

Reply StandinServer::copyCommonResources(const Call& call)
{
    Reply refusal;
    const DocumentStore::Document* document = documentFor(call, true, refusal);
    if (!document)
        return refusal;
    const QByteArray list = call.form.value(QStringLiteral("xmlContent")).toUtf8();
    pugi::xml_document xml;
    if (!xml.load_buffer(list.constData(), size_t(list.size())))
        return failure(call.endpoint, QStringLiteral("IGN400"), QStringLiteral("The copy list is not readable"));
    QList<ZipArchive::Entry> copies;
    // pugixml returns empty nodes for missing elements, so a readable list without any file
    // entries runs no round and ends in success.
    for (const pugi::xml_node file : xml.child("tessaroot").child("files").children("file")) {
        const auto text = [&](const char* name) { return QString::fromUtf8(file.attribute(name).value()); };
        const QString folder = text("commonRelativePath");
        // An empty folder must not leave a leading slash, so the file name then stands alone;
        // "shapes" and "a.png" give "shapes/a.png".
        const std::optional<QString> source = DataFiles::packagePath(
            folder.isEmpty() ? text("commonFileName") : folder + u'/' + text("commonFileName"));
        const std::optional<QString> target = DataFiles::packagePath(text("relativePath") + u'/' + text("fileName"));
        const std::optional<QByteArray> bytes
            = source ? DataFiles::readWhole(options.commonFolder + u'/' + *source) : std::nullopt;
        // The pictures are gathered first and written together after the loop, so one that is
        // missing refuses the request before any is copied.
        if (!target || !bytes)
            return failure(
                call.endpoint, QStringLiteral("IGN404"), QStringLiteral("A common picture is not available"));
        copies.append({*target, *bytes});
    }
    if (!store.writeFiles(document->id, copies))
        return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The pictures could not be stored"));
    return success(call.endpoint);
}

Reply StandinServer::saveResourceZip(const Call& call)
{
    Reply refusal;
    const DocumentStore::Document* document = documentFor(call, true, refusal);
    if (!document)
        return refusal;
    QByteArray text = call.form.value(QStringLiteral("fileContent")).toLatin1();
    // The line breaks have to go before decoding, because the strict option treats them as errors.
    // It also rejects other stray characters, where the lenient mode would skip them and yield
    // damaged data.
    text.replace('\n', QByteArray()).replace('\r', QByteArray());
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // Each step hands on nothing when the one before it failed, so bad Base64, an unreadable
    // archive and a name outside the package all end in the same refusal.
    const std::optional<QList<ZipArchive::Entry>> archive
        = decoded ? ZipArchive::read(*decoded, kMaxEntryBytes) : std::nullopt;
    const std::optional<QList<ZipArchive::Entry>> files = archive ? packageEntries(*archive) : std::nullopt;
    if (!files)
        return failure(call.endpoint, QStringLiteral("IGN400"), QStringLiteral("The files are not readable"));
    if (usedSpace(call.userId) + totalSize(*files) > options.storageLimitBytes)
        return limitReached(call.endpoint, QStringLiteral("TQD011"));
    if (!store.writeFiles(document->id, *files))
        return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The files could not be stored"));
    return success(call.endpoint);
}

// Acknowledges the request and changes nothing.
Reply StandinServer::docAlert(const Call& call)
{
    return success(call.endpoint);
}

// Goes by ownership instead of using documentFor(), as the edit right is not enough to rename. The
// name is trimmed first, so one made of spaces counts as empty.
Reply StandinServer::rename(const Call& call)
{
    const QString id = call.query.value(QStringLiteral("docId"));
    const QString name = call.query.value(QStringLiteral("newName")).trimmed();
    const DocumentStore::Document* document = store.find(id);
    if (!document)
        return failure(call.endpoint, QStringLiteral("IGN010"), QStringLiteral("The document is not available"));
    if (!store.isOwner(*document, call.userId))
        return failure(
            call.endpoint, QStringLiteral("IGN028"), QStringLiteral("Only the owner can rename this document"));
    if (name.isEmpty())
        return failure(call.endpoint, QStringLiteral("IGN400"), QStringLiteral("The name is empty"));
    if (!store.rename(id, name))
        return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The document could not be renamed"));
    return success(call.endpoint);
}

Reply StandinServer::deleteDocuments(const Call& call)
{
    const QStringList ids = call.query.value(QStringLiteral("docIds")).split(u',', Qt::SkipEmptyParts);
    // All ids are checked before the first is removed: if "a,b" names a foreign document as b, a
    // stays too. A missing document gets the same answer as a foreign one, so the reply does not
    // reveal which ids exist.
    for (const QString& id : ids) {
        const DocumentStore::Document* document = store.find(id.trimmed());
        if (!document || !store.isOwner(*document, call.userId))
            return failure(
                call.endpoint, QStringLiteral("IGN028"), QStringLiteral("Only the owner can delete a document"));
    }
    for (const QString& id : ids)
        store.remove(id.trimmed());
    return success(call.endpoint);
}

Reply StandinServer::accountDetails(const Call& call)
{
    int count = 0;
    for (const DocumentStore::Document* document : store.documents())
        count += store.isOwner(*document, call.userId) ? 1 : 0;
    Envelope envelope(call.endpoint);
    pugi::xml_node details = envelope.add("accountdetails");
    // The casts select the 64-bit form of set(), so large byte counts are not cut.
    details.append_child("usedspace").text().set(static_cast<long long>(usedSpace(call.userId)));
    details.append_child("storagelimit").text().set(static_cast<long long>(options.storageLimitBytes));
    details.append_child("documentscount").text().set(count);
    return Reply::xml(envelope);
}

Reply StandinServer::documentResource(const Call& call)
{
    Reply refusal;
    const DocumentStore::Document* document = documentFor(call, false, refusal);
    if (!document)
        return refusal;
    const QString fileName = call.query.value(QStringLiteral("fileName"));
    // The folder "revisions" is not read as a file path: it selects the stored history, either the
    // counts of all screens or the versions of one.
    if (call.query.value(QStringLiteral("relativePath")) == u"revisions") {
        if (fileName == u"revisioncount.xml") {
            Envelope envelope(QStringLiteral("revisioncount"));
            for (const auto& [screen, count] : store.revisionCounts(document->id)) {
                // The screen's name becomes the element's name, so one that XML would not allow is
                // left out to keep the reply readable.
                if (isElementName(screen))
                    envelope.add(screen.toUtf8().constData(), QString::number(count));
            }
            return Reply::xml(envelope);
        }
        // Dropping four characters turns "slide1.xml" into the screen name "slide1". A name
        // without that ending gets an empty list, and so the same refusal as a screen without
        // history.
        const QList<QByteArray> versions
            = fileName.endsWith(u".xml") ? store.revisions(document->id, fileName.chopped(4)) : QList<QByteArray>();
        if (versions.isEmpty())
            return failure(call.endpoint, QStringLiteral("IGN009"), QStringLiteral("No revisions available"));
        Reply reply;
        // The versions follow one another, each with its own declaration, so with two or more the
        // body is not a single XML document and has to be split before parsing.
        for (const QByteArray& version : versions)
            reply.body += kRevisionDeclaration + version;
        return reply;
    }
    const std::optional<QByteArray> bytes = store.file(document->id, fileName);
    Reply reply;
    // A successful answer here is the bare file, without an envelope, so a missing one is told by
    // the HTTP status.
    if (!bytes) {
        reply.httpStatus = 404;
        reply.contentType = "text/plain";
        reply.body = "not found";
        return reply;
    }
    reply.contentType = fileName.endsWith(u".xml") ? "text/xml; charset=utf-8" : "application/octet-stream";
    reply.body = *bytes;
    return reply;
}

// Limited to the owner: someone with the edit right can add to the history through change sets but
// cannot erase it.
Reply StandinServer::purgeRevisions(const Call& call)
{
    const DocumentStore::Document* document = store.find(call.query.value(QStringLiteral("docId")));
    if (!document)
        return failure(call.endpoint, QStringLiteral("IGN010"), QStringLiteral("The document is not available"));
    if (!store.isOwner(*document, call.userId))
        return failure(call.endpoint, QStringLiteral("IGN028"), QStringLiteral("Only the owner can purge revisions"));
    if (!store.purgeRevisions(document->id))
        return failure(call.endpoint, QStringLiteral("IGN500"), QStringLiteral("The revisions could not be purged"));
    return success(call.endpoint);
}

// Works without a session, so only the public flag counts. An unknown id and a private document
// give the same page, which keeps a visitor from telling them apart. The name is escaped because
// it is text a user chose: "<b>" shows up as written instead of acting as markup.
Reply StandinServer::openWebDocument(const Call& call)
{
    const DocumentStore::Document* document = store.find(call.query.value(QStringLiteral("docId")));
    Reply reply;
    reply.contentType = "text/html; charset=utf-8";
    const QString title = document && document->isPublic ? document->name.toHtmlEscaped()
                                                         : QStringLiteral("This document is not shared");
    reply.body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title.toUtf8()
        + "</title></head><body><h1>" + title.toUtf8() + "</h1></body></html>";
    return reply;
}
