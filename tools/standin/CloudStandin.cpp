/*
 * Answers over TLS on the local machine as three online services at once: two file stores with a
 * browser sign-in and a photo search, with a control channel beside them. handleRequest() turns
 * each HTTP request into a plain Request, then control() or serve() works out a Reply and answer()
 * writes it. Sign-in is a chain: a ticket or request token is issued, allow() or the authorize
 * command attaches an access token, and later calls must present that token. Uploads and the
 * request log stay in memory, where control commands read them back. A sign-in call may be parked
 * until the user decides.
 */
#include "CloudStandin.h"

#include "HttpForm.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// One folder of the tree that get_account_tree lists. The parent is another row's id, or "0" for
// the root, which has no row of its own and is therefore handled apart in boxRest().
struct BoxFolder {
    const char* id;
    const char* parent;
    const char* name;
};

constexpr BoxFolder kBoxFolders[] = {
    {"1", "0", "Mockups"},
    {"2", "0", "Photos"},
    {"3", "1", "Drafts"},
};

// The path is absolute and has no trailing slash, because dropBoxMetadata() derives the parent
// folder from the last slash and compares whole paths.
struct DropBoxEntry {
    const char* path;
    bool isDir;
};

constexpr DropBoxEntry kDropBoxEntries[] = {
    {"/Mockups", true},
    {"/notes.txt", false},
    {"/Photos", true},
    {"/Mockups/Drafts", true},
};

// The id and secret together form the picture's file name in photoPicture(), so changing either
// here also changes the address under which the picture is found.
struct Photo {
    const char* id;
    const char* server;
    const char* secret;
    const char* title;
    const char* owner;
    // Red, green and blue only; the alpha byte is left at zero, which photoPicture() allows for
    // when it fills the image.
    QRgb colour;
};

// Titles are kept in lower case, since the search lowers only the text it is given and then
// compares case-sensitively.
constexpr Photo kPhotos[] = {
    {"1001", "65535", "a1b2c3", "red house on a hill", "12345@N00", 0xC0392B},
    {"1002", "65535", "d4e5f6", "blue sky over the bay", "12345@N00", 0x2E86C1},
    {"1003", "65535", "a7b8c9", "green field", "67890@N00", 0x28B463},
    {"1004", "65535", "f0e1d2", "house at night", "67890@N00", 0x1B2631},
    {"1005", "65535", "c3b4a5", "yellow door of a house", "12345@N00", 0xF4D03F},
};

const QString kPhotoUser = QStringLiteral("plandrafan");
// Equals the owner of three rows in kPhotos, which is what links findByUsername to
// getPublicPhotos: the first returns this id and the second filters by it.
const QString kPhotoUserId = QStringLiteral("12345@N00");

// The body must already be escaped markup. It is encoded as UTF-8 to agree with the declaration
// put before it.
QByteArray xml(const QString& body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + body).toUtf8();
}

// Covers &, <, > and the double quote but not the apostrophe, so attributes built with it have to
// be enclosed in double quotes.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Reads an OAuth Authorization header into decoded pairs. For example, oauth_signature="abc%26def"
// becomes oauth_signature with the value abc&def. Any other scheme, or a missing header, gives an
// empty hash, which dropBoxSigned() then refuses. If a name occurs twice, the last value stays.
QHash<QString, QString> oauthPairs(const QByteArray& header)
{
    QHash<QString, QString> pairs;
    if (!header.startsWith("OAuth "))
        return pairs;
    for (const QByteArray& piece : header.mid(6).split(',')) {
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0)
            continue;
        // The quotes come off before percent-decoding, so a quote that was encoded inside the
        // value is kept. Splitting at commas first works for the same reason: a comma within a
        // value arrives as %2C.
        QByteArray value = piece.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        pairs.insert(QString::fromLatin1(piece.left(equals).trimmed()),
            QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return pairs;
}

QStringList photoRows(const QList<const Photo*>& photos, bool ownerName)
{
    QStringList rows;
    for (const Photo* photo : photos) {
        // All six values go in through one arg() call, so a percent sign followed by a digit in a
        // title is not taken for a place marker.
        rows.append(
            QStringLiteral("<photo id=\"%1\" owner=\"%2\" secret=\"%3\" server=\"%4\" farm=\"1\" title=\"%5\"%6/>")
                .arg(QLatin1String(photo->id), QLatin1String(photo->owner), QLatin1String(photo->secret),
                    QLatin1String(photo->server), escaped(QLatin1String(photo->title)),
                    ownerName ? QStringLiteral(" ownername=\"%1\"").arg(kPhotoUser) : QString()));
    }
    return rows;
}

} // namespace

CloudStandin::CloudStandin(Keys given, QObject* parent)
    : QAbstractHttpServer(parent)
    , keys(std::move(given))
{
}

// Returns the host and port to connect to, or an empty string with the reason in error. Port 0
// lets the system choose a free port, which is why the address is built from the bound port and
// not from the argument.
QString CloudStandin::start(const QString& certificateFile, const QString& keyFile, quint16 port, QString& error)
{
    QFile certificate(certificateFile);
    QFile key(keyFile);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the cloud certificate or key");
        return {};
    }
    const QSslCertificate cert(certificate.readAll(), QSsl::Pem);
    // Only an RSA key is accepted; a key of another kind loads as null and is reported by the
    // check below.
    const QSslKey privateKey(key.readAll(), QSsl::Rsa, QSsl::Pem);
    if (cert.isNull() || privateKey.isNull()) {
        error = QStringLiteral("the cloud certificate or key is not PEM");
        return {};
    }
    // Has to come before listen(), because the server decides when it starts listening whether
    // connections use TLS.
    sslSetup(cert, privateKey);
    const quint16 bound = listen(QHostAddress::LocalHost, port);
    if (bound == 0) {
        error = QStringLiteral("cannot listen for the cloud services");
        return {};
    }
    return QStringLiteral("127.0.0.1:%1").arg(bound);
}

// The base class calls this when handleRequest() returns false. That function returns true on
// every path, so the usual 404 for an unknown address comes from the end of serve().
void CloudStandin::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(QHttpServerResponder::StatusCode::NotFound);
}

// Takes every request. Control commands are answered first, so they are neither logged nor held
// back; the rest is logged, then either parked by hold() or served at once.
bool CloudStandin::handleRequest(const QHttpServerRequest& httpRequest, QTcpSocket* socket)
{
    Request request;
    switch (httpRequest.method()) {
    case QHttpServerRequest::Method::Get:
        request.method = "GET";
        break;
    case QHttpServerRequest::Method::Post:
        request.method = "POST";
        break;
    default:
        request.method = "OTHER";
    }
    const QUrl url = httpRequest.url();
    // The decoded path is what the routing compares, while rawTarget keeps the escapes so that the
    // log shows the address as it was encoded.
    request.path = url.path(QUrl::FullyDecoded);
    request.rawTarget
        = url.path(QUrl::FullyEncoded) + (url.hasQuery() ? u'?' + url.query(QUrl::FullyEncoded) : QString());
    // The query is passed on still encoded, because after decoding an & inside a value would look
    // like a separator between pairs.
    request.query = HttpForm::decode(url.query(QUrl::FullyEncoded).toLatin1());
    request.oauth = oauthPairs(httpRequest.value("authorization"));
    request.contentType = httpRequest.value("content-type");
    request.body = httpRequest.body();

    if (request.path.startsWith(u"/_control/cloud/")) {
        QHttpServerResponder responder = makeResponder(httpRequest, socket);
        // The prefix is 16 characters long, so "/_control/cloud/log" leaves "log".
        answer(responder, request, control(request.path.mid(16), request.query));
        return true;
    }
    if (!request.path.startsWith(u"/_control/"))
        log.append(QString::fromLatin1(request.method) + u' ' + request.rawTarget);
    // The request is logged before this point, so a parked call appears in the log when it arrives
    // and not a second time when it is answered.
    if (const QString code = waitingSignIn(request); !code.isEmpty()) {
        hold(code, httpRequest, socket, std::move(request));
        return true;
    }
    QHttpServerResponder responder = makeResponder(httpRequest, socket);
    answer(responder, request, serve(request));
    return true;
}

// Writes the parts in wire order: status line, headers, body. The length is counted in bytes, as
// the body is already encoded.
void CloudStandin::answer(QHttpServerResponder& responder, const Request& request, const Reply& reply)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.httpStatus));
    responder.writeHeader("Content-Type", reply.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    // The target comes from the request's own "to" parameter, since a Reply carries no address.
    // The redirect command is what produces this status.
    if (reply.httpStatus == 302)
        responder.writeHeader("Location", request.query.value(QStringLiteral("to")).toUtf8());
    responder.writeBody(reply.body);
}

// A sign-in call whose answer is still owed. It is shared through a pointer because a responder
// can be moved but not copied, and because the timer needs a weak reference to it.
struct CloudStandin::Held {
    // The ticket or request token being waited for; release() compares it with the code the user
    // has just allowed.
    QString code;
    QHttpServerResponder responder;
    // Becomes null when the socket is destroyed, so a client that has given up is skipped when the
    // answer falls due.
    QPointer<QTcpSocket> socket;
    Request request;
};

// Returns the code a request has to wait for, or an empty string if it can be answered now. Only
// the two calls that fetch an access token qualify, and only while their code is known and
// undecided. An unknown code is not held, so its refusal comes at once. The signature is not
// looked at here; serve() checks it when the answer is made.
QString CloudStandin::waitingSignIn(const Request& request) const
{
    if (browserWaitMs <= 0)
        return {};
    if (request.path == u"/api/1.0/rest" && request.query.value(QStringLiteral("action")) == u"get_auth_token") {
        const QString ticket = request.query.value(QStringLiteral("ticket"));
        return boxTickets.contains(ticket) && boxTickets.value(ticket).isEmpty() ? ticket : QString();
    }
    if (request.path == u"/1/oauth/access_token") {
        const QString token = request.oauth.value(QStringLiteral("oauth_token"));
        return dropRequests.contains(token) && !dropAuthorised.contains(token) ? token : QString();
    }
    return {};
}

void CloudStandin::hold(const QString& code, const QHttpServerRequest& httpRequest, QTcpSocket* socket, Request request)
{
    // The service answers once the user has decided in the browser, or after the wait with what it knows then.
    auto waiting = std::make_shared<Held>(Held{.code = code,
        .responder = makeResponder(httpRequest, socket),
        .socket = socket,
        .request = std::move(request)});
    held.append(waiting);
    // The timer holds only a weak reference. If release() has answered in the meantime, the entry
    // is gone, lock() gives null and nothing is sent twice. Passing this as context drops the
    // timer if the server is destroyed first.
    QTimer::singleShot(browserWaitMs, this, [this, weak = std::weak_ptr<Held>(waiting)] {
        if (const std::shared_ptr<Held> due = weak.lock()) {
            held.removeOne(due);
            if (due->socket)
                answer(due->responder, due->request, serve(due->request));
        }
    });
}

// Answers every call parked under this code by running serve() again, so the access token must be
// stored before this is called; otherwise the caller would be told the user has not decided.
void CloudStandin::release(const QString& code)
{
    // Works on a copy, as entries are removed from held inside the loop.
    const QList<std::shared_ptr<Held>> waiting = held;
    for (const std::shared_ptr<Held>& each : waiting) {
        if (each->code != code)
            continue;
        held.removeOne(each);
        if (each->socket)
            answer(each->responder, each->request, serve(each->request));
    }
}

// Runs one command from whoever drives the server. Commands arrive as the last part of the path
// with their arguments in the query, and an unknown one gives 404.
CloudStandin::Reply CloudStandin::control(const QString& command, const QHash<QString, QString>& query)
{
    Reply reply{.body = "ok", .contentType = "text/plain; charset=utf-8"};
    if (command == u"authorize") {
        // Sign-ins begun after this are then allowed as soon as they are issued. Those already
        // begun are settled by the two loops below, with or without the flag.
        if (query.value(QStringLiteral("all")) == u"true")
            authoriseAll = true;
        for (auto it = boxTickets.begin(); it != boxTickets.end(); ++it) {
            if (it->isEmpty())
                *it = QStringLiteral("boxtoken%1").arg(++counter);
            boxTokens.append(*it);
        }
        for (auto it = dropRequests.cbegin(); it != dropRequests.cend(); ++it) {
            if (!dropAuthorised.contains(it.key())) {
                const QString token = QStringLiteral("droptoken%1").arg(++counter);
                dropAuthorised.insert(it.key(), token);
                dropSecrets.insert(token, QStringLiteral("dropsecret%1").arg(counter));
            }
        }
    } else if (command == u"log") {
        reply.body = log.join(u'\n').toUtf8();
    } else if (command == u"uploads") {
        QStringList lines;
        for (const Upload& upload : uploads)
            lines.append(QStringLiteral("%1 %2 %3 %4")
                             .arg(upload.service, upload.folder, upload.fileName)
                             .arg(upload.data.size()));
        reply.body = lines.join(u'\n').toUtf8();
    } else if (command == u"file") {
        // Starts as a 404 and is overwritten by each match. The loop does not stop early, so when
        // a name was uploaded twice to the same folder the latest data is returned.
        reply = {.body = "no such file", .contentType = "text/plain; charset=utf-8", .httpStatus = 404};
        for (const Upload& upload : uploads) {
            if (upload.service == query.value(QStringLiteral("service"))
                && upload.folder == query.value(QStringLiteral("folder"))
                && upload.fileName == query.value(QStringLiteral("name")))
                reply = {.body = upload.data, .contentType = "application/octet-stream"};
        }
    } else if (command == u"fail-upload") {
        // Keyed by service, with the status word to report. boxUpload() removes the entry as it
        // uses it, so one command fails one upload.
        failNext.insert(query.value(QStringLiteral("service")), query.value(QStringLiteral("status")));
    } else if (command == u"redirect") {
        reply.httpStatus = 302;
    } else if (command == u"browser-wait") {
        // Text that is not a number gives 0, which turns the waiting off.
        browserWaitMs = query.value(QStringLiteral("ms")).toInt();
    } else if (command == u"reset") {
        // Clears only what was recorded. Tickets, tokens, the authorise-all flag, a pending upload
        // failure and the browser wait all stay as they were.
        log.clear();
        uploads.clear();
    } else {
        reply.httpStatus = 404;
        reply.body = "unknown control";
    }
    return reply;
}

// Picks the handler by path, and the order matters: the longer "/allow" address is tested before
// the page it belongs to, and the .jpg suffix comes last because it would match in any folder. A
// path that needs POST but arrives with another method falls through to the later tests. Parked
// calls come through here when they are answered, so they see the state of that moment.
CloudStandin::Reply CloudStandin::serve(const Request& request)
{
    if (request.path == u"/api/1.0/rest")
        return boxRest(request);
    if (request.path.startsWith(u"/api/1.0/upload/") && request.method == "POST")
        return boxUpload(request);
    // The prefix has 14 characters and the suffix 6, so "/api/1.0/auth/ticket5/allow" gives
    // "ticket5".
    if (request.path.startsWith(u"/api/1.0/auth/") && request.path.endsWith(u"/allow"))
        return allow(request.path.mid(14).chopped(6));
    if (request.path.startsWith(u"/api/1.0/auth/"))
        return authorisationPage(request.path + QStringLiteral("/allow"), request.path.mid(14));
    if (request.path == u"/1/oauth/request_token")
        return dropBoxRequestToken(request);
    if (request.path == u"/1/oauth/access_token" && request.method == "POST")
        return dropBoxAccessToken(request);
    if (request.path == u"/1/oauth/authorize/allow")
        return allow(request.query.value(QStringLiteral("oauth_token")));
    if (request.path == u"/1/oauth/authorize") {
        const QString token = request.query.value(QStringLiteral("oauth_token"));
        // The token is percent-encoded for the query here, and authorisationPage() then escapes
        // the whole address for HTML; the two layers protect against different characters.
        return authorisationPage(QStringLiteral("/1/oauth/authorize/allow?oauth_token=")
                + QString::fromLatin1(QUrl::toPercentEncoding(token)),
            token);
    }
    if (request.path.startsWith(u"/1/metadata/dropbox"))
        return dropBoxMetadata(request);
    if (request.path.startsWith(u"/1/files/dropbox") && request.method == "POST")
        return dropBoxUpload(request);
    if (request.path == u"/services/rest/" || request.path == u"/services/rest")
        return photoRest(request);
    if (request.path.endsWith(u".jpg"))
        return photoPicture(request);
    return {.body = "not found", .contentType = "text/plain", .httpStatus = 404};
}

CloudStandin::Reply CloudStandin::authorisationPage(const QString& allowAddress, const QString& code)
{
    return {.body = QStringLiteral("<html><body><p>Allow Plandra to use your files? (%1)</p>"
                                   "<p><a id=\"allow\" href=\"%2\">Allow</a></p></body></html>")
                        .arg(escaped(code), escaped(allowAddress))
                        .toUtf8(),
        .contentType = "text/html; charset=utf-8"};
}

// Records the user's consent for either store. A Box ticket maps to its access token, empty until
// decided. A Dropbox request token instead gets an entry in dropAuthorised naming the access
// token, whose secret goes to dropSecrets. Allowing the same code again keeps the first token.
CloudStandin::Reply CloudStandin::allow(const QString& code)
{
    bool known = false;
    if (auto ticket = boxTickets.find(code); ticket != boxTickets.end()) {
        known = true;
        if (ticket->isEmpty()) {
            *ticket = QStringLiteral("boxtoken%1").arg(++counter);
            // The ticket only hands the token out; boxTokens is what the folder listing and
            // uploads check.
            boxTokens.append(*ticket);
        }
    } else if (dropRequests.contains(code)) {
        known = true;
        if (!dropAuthorised.contains(code)) {
            const QString token = QStringLiteral("droptoken%1").arg(++counter);
            dropAuthorised.insert(code, token);
            dropSecrets.insert(token, QStringLiteral("dropsecret%1").arg(counter));
        }
    }
    if (!known)
        return {.body = "<html><body><p>This sign-in is not known.</p></body></html>",
            .contentType = "text/html; charset=utf-8",
            .httpStatus = 404};
    // Comes after the token is stored, because the parked call is served again from that state.
    release(code);
    return {
        .body = "<html><body><p>Plandra may now use your files. You can return to the application.</p></body></html>",
        .contentType = "text/html; charset=utf-8"};
}

// The key is checked before any action. Failures are told by the status word inside the XML, not
// by the HTTP status.
CloudStandin::Reply CloudStandin::boxRest(const Request& request)
{
    const QString action = request.query.value(QStringLiteral("action"));
    const auto status = [](const QString& word, const QString& rest = {}) {
        return Reply{.body = xml(QStringLiteral("<response><status>%1</status>%2</response>").arg(word, rest))};
    };
    if (request.query.value(QStringLiteral("api_key")) != keys.boxNet)
        return status(QStringLiteral("application_restricted"));
    if (action == u"get_ticket") {
        // Tickets and tokens share one counter, so no number is used twice. With the counter at 4
        // this gives ticket5 and, when everything is authorised, boxtoken6.
        const QString ticket = QStringLiteral("ticket%1").arg(++counter);
        boxTickets.insert(ticket, authoriseAll ? QStringLiteral("boxtoken%1").arg(++counter) : QString());
        if (authoriseAll)
            boxTokens.append(boxTickets.value(ticket));
        return status(QStringLiteral("get_ticket_ok"), QStringLiteral("<ticket>%1</ticket>").arg(ticket));
    }
    if (action == u"get_auth_token") {
        const QString token = boxTickets.value(request.query.value(QStringLiteral("ticket")));
        // Covers both an unknown ticket and one the user has not yet allowed, as value() gives an
        // empty string for either.
        if (token.isEmpty())
            return status(QStringLiteral("not_logged_in"));
        return status(QStringLiteral("get_auth_token_ok"),
            QStringLiteral("<auth_token>%1</auth_token><user><login>standin@example.net</login></user>").arg(token));
    }
    if (action == u"get_account_tree") {
        if (!boxTokens.contains(request.query.value(QStringLiteral("auth_token"))))
            return status(QStringLiteral("not_logged_in"));
        const QString id = request.query.value(QStringLiteral("folder_id"));
        QString name;
        // The root is known without a row, so it is listed with an empty name.
        bool known = id == u"0";
        for (const BoxFolder& folder : kBoxFolders) {
            if (id == QLatin1String(folder.id)) {
                name = QString::fromUtf8(folder.name);
                known = true;
            }
        }
        if (!known)
            return status(QStringLiteral("e_folder_id"));
        // Lists one level only. Folder "0" shows Mockups and Photos, and Drafts appears only when
        // folder "1" is asked for. A folder without children gets no folders element at all.
        QString children;
        for (const BoxFolder& folder : kBoxFolders) {
            if (id == QLatin1String(folder.parent))
                children += QStringLiteral("<folder id=\"%1\" name=\"%2\" shared=\"0\"/>")
                                .arg(QLatin1String(folder.id), escaped(QString::fromUtf8(folder.name)));
        }
        const QString folders = children.isEmpty() ? QString() : QStringLiteral("<folders>%1</folders>").arg(children);
        return status(QStringLiteral("listing_ok"),
            QStringLiteral("<tree><folder id=\"%1\" name=\"%2\">%3</folder></tree>").arg(id, escaped(name), folders));
    }
    return status(QStringLiteral("wrong_input"));
}

CloudStandin::Reply CloudStandin::boxUpload(const Request& request)
{
    // What follows the 16-character prefix must be exactly a token and a folder id, as in
    // "boxtoken6/1".
    const QStringList parts = request.path.mid(16).split(u'/');
    const auto status = [](const QString& word) {
        return Reply{.body = xml(QStringLiteral("<response><status>%1</status></response>").arg(word))};
    };
    if (parts.size() != 2 || !boxTokens.contains(parts.at(0)))
        return status(QStringLiteral("not_logged_in"));
    // Checked after the token, so a call that is not signed in does not use up the requested
    // failure.
    if (failNext.contains(QStringLiteral("boxNet")))
        return status(failNext.take(QStringLiteral("boxNet")));
    const QList<HttpForm::FilePart> files = HttpForm::multipartFiles(request.contentType, request.body, "file");
    if (files.isEmpty())
        return status(QStringLiteral("upload_some_files_failed"));
    for (const HttpForm::FilePart& file : files) {
        // The client's file name is percent-decoded before it is kept, so "my%20screen.png" is
        // recorded, and later looked up, as "my screen.png".
        uploads.append({QStringLiteral("boxNet"), parts.at(1),
            QString::fromUtf8(QByteArray::fromPercentEncoding(file.fileName.toUtf8())), file.data});
    }
    return status(QStringLiteral("upload_ok"));
}

// Checks the consumer key, the method and the signature. With PLAINTEXT the signature is simply
// the consumer secret, an & and the token's secret. The flag chooses the table: request tokens
// while signing in, access tokens afterwards, so neither kind passes for the other. An unknown
// token has no secret and fails.
bool CloudStandin::dropBoxSigned(const Request& request, bool accessToken) const
{
    const QString token = request.oauth.value(QStringLiteral("oauth_token"));
    const QString tokenSecret = accessToken ? dropSecrets.value(token) : dropRequests.value(token);
    if (request.oauth.value(QStringLiteral("oauth_consumer_key")) != keys.dropBox || tokenSecret.isEmpty()
        || request.oauth.value(QStringLiteral("oauth_signature_method")) != u"PLAINTEXT")
        return false;
    return request.oauth.value(QStringLiteral("oauth_signature")) == keys.dropBoxSecret + u'&' + tokenSecret;
}

CloudStandin::Reply CloudStandin::dropBoxRequestToken(const Request& request)
{
    // The credentials are read from the query here, not from the Authorization header. No token
    // exists yet, so the signature ends at the &.
    if (request.query.value(QStringLiteral("oauth_consumer_key")) != keys.dropBox
        || request.query.value(QStringLiteral("oauth_signature")) != keys.dropBoxSecret + u'&')
        return {.body = "{\"error\": \"Unauthorized\"}", .contentType = "application/json", .httpStatus = 401};
    const QString token = QStringLiteral("request%1").arg(++counter);
    // Reuses the token's number without counting on, so request5 pairs with requestsecret5.
    const QString secret = QStringLiteral("requestsecret%1").arg(counter);
    dropRequests.insert(token, secret);
    if (authoriseAll) {
        const QString access = QStringLiteral("droptoken%1").arg(++counter);
        dropAuthorised.insert(token, access);
        dropSecrets.insert(access, QStringLiteral("dropsecret%1").arg(counter));
    }
    return {.body = QStringLiteral("oauth_token_secret=%1&oauth_token=%2").arg(secret, token).toUtf8(),
        .contentType = "text/plain"};
}

// Exchanges an allowed request token for its access token. The call is signed with the request
// token's secret; the reply carries the access token's secret, which signs everything after. The
// request token is not used up, so repeating the call returns the same pair.
CloudStandin::Reply CloudStandin::dropBoxAccessToken(const Request& request)
{
    const QString token = request.oauth.value(QStringLiteral("oauth_token"));
    if (!dropBoxSigned(request, false) || !dropAuthorised.contains(token))
        return {.body = "{\"error\": \"Unauthorized\"}", .contentType = "application/json", .httpStatus = 401};
    const QString access = dropAuthorised.value(token);
    return {
        .body = QStringLiteral("oauth_token_secret=%1&oauth_token=%2").arg(dropSecrets.value(access), access).toUtf8(),
        .contentType = "text/plain"};
}

CloudStandin::Reply CloudStandin::dropBoxMetadata(const Request& request)
{
    if (!dropBoxSigned(request, true))
        return {.body = "{\"error\": \"Unauthorized\"}", .contentType = "application/json", .httpStatus = 401};
    // The folder is everything after "/1/metadata/dropbox/"; the root is "/".
    QString path = request.path.mid(int(sizeof "/1/metadata/dropbox") - 1);
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    // An address that ends at the prefix, with or without one slash, means the root. With two
    // slashes, as in "/1/metadata/dropbox//Mockups", one is removed and "/Mockups" remains.
    if (path.isEmpty())
        path = QStringLiteral("/");
    bool known = path == u"/";
    QJsonArray contents;
    for (const DropBoxEntry& entry : kDropBoxEntries) {
        const QString entryPath = QString::fromUtf8(entry.path);
        if (entryPath == path)
            known = true;
        // Keeps at least one character so that top-level entries belong to "/". For "/Mockups" the
        // last slash is at 0 and the result is "/"; for "/Mockups/Drafts" it is at 8 and the
        // result is "/Mockups".
        const QString parent = entryPath.left(std::max<qsizetype>(1, entryPath.lastIndexOf(u'/')));
        if (parent == path)
            contents.append(QJsonObject{{QStringLiteral("path"), entryPath}, {QStringLiteral("is_dir"), entry.isDir}});
    }
    if (!known)
        return {.body = "{\"error\": \"Path not found\"}", .contentType = "application/json", .httpStatus = 404};
    const QJsonObject reply{
        {QStringLiteral("path"), path}, {QStringLiteral("is_dir"), true}, {QStringLiteral("contents"), contents}};
    return {.body = QJsonDocument(reply).toJson(QJsonDocument::Compact), .contentType = "application/json"};
}

CloudStandin::Reply CloudStandin::dropBoxUpload(const Request& request)
{
    if (!dropBoxSigned(request, true))
        return {.body = "{\"error\": \"Unauthorized\"}", .contentType = "application/json", .httpStatus = 401};
    // sizeof counts the closing zero byte, hence the minus one: 16 characters are skipped.
    // "/1/files/dropbox//Mockups/" leaves "//Mockups/", which the next two steps reduce to
    // "/Mockups". A lone "/" is kept as the root.
    QString folder = request.path.mid(int(sizeof "/1/files/dropbox") - 1);
    if (folder.startsWith(u"//"))
        folder.remove(0, 1);
    if (folder.endsWith(u'/') && folder.size() > 1)
        folder.chop(1);
    const QList<HttpForm::FilePart> files = HttpForm::multipartFiles(request.contentType, request.body, "file");
    for (const HttpForm::FilePart& file : files) {
        uploads.append({QStringLiteral("dropBox"), folder,
            QString::fromUtf8(QByteArray::fromPercentEncoding(file.fileName.toUtf8())), file.data});
    }
    return {.body = "{\"size\": \"0 bytes\"}", .contentType = "application/json"};
}

// Dispatches on the method parameter once the key has matched. Both photo lists go through the
// photos helper, which always reports a single page.
CloudStandin::Reply CloudStandin::photoRest(const Request& request)
{
    const auto answer = [](const QString& body) { return Reply{.body = xml(body)}; };
    if (request.query.value(QStringLiteral("api_key")) != keys.flickr)
        return answer(QStringLiteral("<rsp stat=\"fail\"><err code=\"100\" msg=\"Invalid API Key\"/></rsp>"));
    const QString method = request.query.value(QStringLiteral("method"));
    const auto photos = [&](const QList<const Photo*>& found, bool ownerName) {
        return answer(QStringLiteral(
            "<rsp stat=\"ok\"><photos page=\"1\" pages=\"1\" perpage=\"30\" total=\"%1\">%2</photos></rsp>")
                          .arg(found.size())
                          .arg(photoRows(found, ownerName).join(QString())));
    };
    if (method == u"flickr.photos.search") {
        const QString text = request.query.value(QStringLiteral("text")).toLower();
        // Pointers into kPhotos stay valid, because the table lives as long as the program.
        QList<const Photo*> found;
        for (const Photo& photo : kPhotos) {
            // Matches any part of a title, so "House" finds 1001, 1004 and 1005. An empty text
            // would be contained in every title, so it is ruled out first and finds nothing.
            if (!text.isEmpty() && QString::fromUtf8(photo.title).contains(text))
                found.append(&photo);
        }
        return photos(found, request.query.value(QStringLiteral("extras")) == u"owner_name");
    }
    if (method == u"flickr.people.findByUsername") {
        if (request.query.value(QStringLiteral("username")) != kPhotoUser)
            return answer(QStringLiteral("<rsp stat=\"fail\"><err code=\"1\" msg=\"User not found\"/></rsp>"));
        return answer(
            QStringLiteral("<rsp stat=\"ok\"><user id=\"%1\" nsid=\"%1\"><username>%2</username></user></rsp>")
                .arg(kPhotoUserId, kPhotoUser));
    }
    if (method == u"flickr.people.getPublicPhotos") {
        QList<const Photo*> found;
        for (const Photo& photo : kPhotos) {
            if (request.query.value(QStringLiteral("user_id")) == QLatin1String(photo.owner))
                found.append(&photo);
        }
        return photos(found, false);
    }
    return answer(QStringLiteral("<rsp stat=\"fail\"><err code=\"112\" msg=\"Method not found\"/></rsp>"));
}

// Draws the picture on request instead of storing it. Only the last part of the path counts:
// "1001_a1b2c3.jpg" is found in any folder, and a wrong secret gives 404.
CloudStandin::Reply CloudStandin::photoPicture(const Request& request)
{
    const QString name = request.path.mid(request.path.lastIndexOf(u'/') + 1);
    for (const Photo& photo : kPhotos) {
        const QString stem = QLatin1String(photo.id) + u'_' + QLatin1String(photo.secret);
        if (name != stem + u".jpg" && name != stem + u"_t.jpg")
            continue;
        // The thumbnail is 75 by 56, as the height is rounded down from 56.25; the full picture is
        // 320 by 240.
        const int side = name.endsWith(u"_t.jpg") ? 75 : 320;
        QImage image(side, side * 3 / 4, QImage::Format_RGB32);
        // fromRgb() ignores the alpha byte, so the colours from the table come out opaque although
        // that byte is zero.
        image.fill(QColor::fromRgb(photo.colour));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(side * 0.15, side * 0.1, side * 0.4, side * 0.4));
        // Painting is finished before the image is encoded below.
        painter.end();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 90);
        return {.body = buffer.data(), .contentType = "image/jpeg"};
    }
    return {.body = "not found", .contentType = "text/plain", .httpStatus = 404};
}
