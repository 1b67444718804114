/*
 * Answers HTTP requests on loopback in place of a document server and can fail them on demand.
 * Each request enters handleRequest, which sends control commands, messaging and named endpoints
 * down separate paths. An endpoint request becomes a Call and may use up one queued fault;
 * otherwise it passes the session check in serve, and its handler returns the Reply that
 * writeReply sends. Control commands queue the faults that later endpoint requests take, so
 * `faults` and `served` carry state from one request to the next. The data folder is loaded by
 * open, which belongs before start.
 */
#include "StandinServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

/// Requests larger than this are cut off: the server never buffers an unbounded body.
constexpr qint64 kMaxRequestBytes = 96ll * 1024 * 1024;

/// A connection that counts what arrived since its last complete request.
class CountingSocket final : public QTcpSocket {
public:
    explicit CountingSocket(QObject* parent)
        : QTcpSocket(parent)
    {
        // Connected before the server's own reader, so this sees every block before it is consumed.
        connect(this, &QIODevice::readyRead, this, [this] {
            // bytesAvailable is the whole unread amount, not just the new block, so the sum relies
            // on the reader emptying the buffer after each signal. Headers count as well as the
            // body. Passing 96 * 1024 * 1024 = 100,663,296 bytes aborts the connection without a
            // reply.
            received += bytesAvailable();
            if (received > kMaxRequestBytes)
                abort();
        });
    }

    // Set back to 0 by handleRequest, so the limit applies to one request and not to the life of
    // the connection.
    qint64 received = 0;
};

// Replaces the plain socket of each accepted connection with a CountingSocket, which is what puts
// the size limit in force.
class CountingServer final : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new CountingSocket(this);
        // Until addPendingConnection is reached nobody else knows the socket, so a descriptor that
        // cannot be adopted is cleaned up here.
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        addPendingConnection(socket);
    }
};

// Takes the last path segment without its parameters: "/web/login;jsessionid=AB" gives "login". A
// path with no slash is used whole, because lastIndexOf then returns -1 and mid starts at 0.
QString endpointName(const QString& path)
{
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype parameters = name.indexOf(u';');
    return parameters < 0 ? name : name.left(parameters);
}

QString pathSession(const QString& path)
{
    const qsizetype at = path.indexOf(QStringLiteral(";jsessionid="), 0, Qt::CaseInsensitive);
    // The marker ";jsessionid=" is 12 characters long, and the value ends at the next semicolon:
    // ";jsessionid=AB;x=1" gives "AB".
    return at < 0 ? QString() : path.mid(at + 12).section(u';', 0, 0);
}

// The order is fixed by HTTP: status line, headers, then body. Content-Length is taken from the
// body itself, so the client knows where the reply ends on a connection that stays open.
void writeReply(QHttpServerResponder& responder, const StandinServer::Reply& reply)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.httpStatus));
    responder.writeHeader("Content-Type", reply.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    if (!reply.setCookie.isEmpty())
        responder.writeHeader("Set-Cookie", reply.setCookie);
    responder.writeBody(reply.body);
}

// Exact match only: "TRUE", "yes" and a parameter that was left out all count as false.
bool isTrue(const QString& value)
{
    return value == u"true" || value == u"1";
}

} // namespace

// Status and content type keep their defaults, so an envelope that reports a failure still travels
// with HTTP 200 unless the caller changes it, as missingHandler does.
StandinServer::Reply StandinServer::Reply::xml(const Envelope& envelope)
{
    Reply reply;
    reply.body = envelope.bytes();
    return reply;
}

// Members are built in the order the class declares them. `options` comes first because the
// parameter has been moved from by the time the stores need the folder, hence `this->options`;
// `broker` needs `accounts` and `store` to exist already.
StandinServer::StandinServer(Options options, QObject* parent)
    : QAbstractHttpServer(parent)
    , options(std::move(options))
    , accounts(this->options.dataFolder)
    , store(this->options.dataFolder)
    , broker(accounts, store)
    , sharing(this->options.dataFolder)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        // One signal may find several upgraded connections waiting, so the queue is emptied each
        // time.
        while (hasPendingWebSocketConnections())
            broker.addStream(nextPendingWebSocketConnection());
    });
}

bool StandinServer::open(QString& error)
{
    // Loading stops at the first store that fails, and `error` then holds the reason from that
    // one.
    return accounts.load(error) && store.load(error) && sharing.load(error);
}

QString StandinServer::start(quint16 port)
{
    auto* server = new CountingServer(this);
    if (!server->listen(QHostAddress::LocalHost, port))
        return {};
    bind(server);
    // The port is read back from the server because `port` may be 0, in which case the system has
    // just chosen one.
    baseAddress = QStringLiteral("http://127.0.0.1:%1/").arg(server->serverPort());
    return baseAddress;
}

bool StandinServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // The request has arrived in full, so counting starts again. Without this, a connection kept
    // open would be cut once its requests together passed the limit.
    if (auto* counting = dynamic_cast<CountingSocket*>(socket))
        counting->received = 0;
    const QString path = request.url().path(QUrl::FullyEncoded);
    const HttpForm::Fields query = HttpForm::decode(request.url().query(QUrl::FullyEncoded).toLatin1());

    if (path.startsWith(u"/_control/")) {
        // With controls off, the address is treated like any unknown one: returning false leads to
        // missingHandler and its 404.
        if (!options.testControls)
            return false;
        // "/_control/" has 10 characters, so "/_control/fail" passes "fail" on as the command.
        respond(request, socket, control(path.mid(10), query));
        return true;
    }

    // Accepting the upgrade hands the connection to the broker through `newWebSocketConnection`.
    if ((path == u"/messaging/stream" && !broker.acceptsStreams())
        || (path == u"/messaging/poll" && !broker.acceptsPolls())) {
        // Checked ahead of the upgrade, so a channel that is switched off answers 403 and no
        // WebSocket is opened.
        Reply refused;
        refused.httpStatus = 403;
        respond(request, socket, refused);
        return true;
    }
    // A request without the WebSocket upgrade header returns false here and ends in
    // missingHandler.
    if (path == u"/messaging/stream")
        return request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
    if (path == u"/messaging/poll") {
        Reply reply;
        reply.contentType = "application/cbor";
        if (request.method() == QHttpServerRequest::Method::Post)
            reply.body = broker.poll(request.body());
        else
            reply.httpStatus = 405;
        respond(request, socket, reply);
        return true;
    }

    const QString name = endpointName(path);
    const Endpoint* endpoint = findEndpoint(name);
    if (!endpoint)
        return false;
    // Counted before any fault is taken, so the "count" control includes injected failures.
    // Control, messaging and unknown addresses do not reach this line and are not counted.
    ++served[name];

    const Call call = readCall(request, name, query);
    // Takes the fault out of the queue, so it must run exactly once for each request.
    const std::optional<Fault> fault = takeFault(name);
    if (options.verbose)
        QTextStream(stderr) << name << (fault ? " (injected)" : "") << Qt::endl;
    if (fault)
        answerWithFault(request, socket, *endpoint, call, *fault);
    else
        respond(request, socket, serve(*endpoint, call));
    return true;
}

StandinServer::Call StandinServer::readCall(
    const QHttpServerRequest& request, const QString& name, const HttpForm::Fields& query) const
{
    Call call;
    call.endpoint = name;
    call.query = query;
    call.rawQuery = request.url().query(QUrl::FullyEncoded).toUtf8();
    call.body = request.body();
    call.contentType = request.value("content-type");
    // Other content types leave `form` empty, and the handler finds the data in `body`.
    if (call.contentType.toLower().startsWith("application/x-www-form-urlencoded"))
        call.form = HttpForm::decode(call.body);
    // The first upload names the session in its address; every other request carries it in the cookie.
    call.sessionKey = pathSession(request.url().path(QUrl::FullyEncoded));
    if (call.sessionKey.isEmpty())
        call.sessionKey = QString::fromLatin1(HttpForm::cookie(request.value("cookie"), "JSESSIONID"));
    return call;
}

// Plays out one fault taken by takeFault. `afterWork` decides whether the endpoint still does its
// work although the client gets no normal answer; Fail ignores it and leaves the handler uncalled.
void StandinServer::answerWithFault(const QHttpServerRequest& request, QTcpSocket* socket, const Endpoint& endpoint,
    const Call& call, const Fault& fault)
{
    switch (fault.kind) {
    case Fault::Kind::Fail:
        // A positive status imitates a failure at HTTP level, such as 503 with plain text. With 0
        // the failure is an ordinary envelope sent with HTTP 200.
        if (fault.httpStatus > 0) {
            Reply reply;
            reply.httpStatus = fault.httpStatus;
            reply.contentType = "text/plain";
            reply.body = "injected failure";
            respond(request, socket, reply);
        } else {
            Envelope envelope(call.endpoint);
            respond(request, socket, Reply::xml(envelope.fail(fault.code, fault.message, fault.status)));
        }
        return;
    case Fault::Kind::Drop:
        // The reply is thrown away on purpose: the change is made, but the client cannot learn
        // that it was.
        if (fault.afterWork)
            serve(endpoint, call);
        drop(request, socket);
        return;
    case Fault::Kind::Stall:
        // Here the work is either done at once or not at all: an endless stall without `afterWork`
        // passes on an empty Reply that is not sent.
        if (fault.afterWork || fault.delayMs < 0) {
            respondLater(request, socket, fault.afterWork ? serve(endpoint, call) : Reply{}, fault.delayMs);
            return;
        }
        // The work waits with the reply, so that the request is served as it would be by a slow server.
        auto* responder = new QHttpServerResponder(makeResponder(request, socket));
        // Becomes null when the socket is deleted. If that happens during the wait, the handler
        // does not run and no data changes.
        QPointer<QTcpSocket> alive(socket);
        // `call` is copied because the caller's object is gone when the timer fires. `endpoint` is
        // held by reference, so it must refer to an entry that outlives the wait.
        QTimer::singleShot(fault.delayMs, this, [this, call, responder, alive, &endpoint] {
            if (!alive)
                return;
            writeReply(*responder, serve(endpoint, call));
            delete responder;
        });
        return;
    }
}

void StandinServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Envelope envelope(endpointName(request.url().path()));
    envelope.fail(QStringLiteral("IGN404"), QStringLiteral("Unknown request"));
    Reply reply = Reply::xml(envelope);
    reply.httpStatus = 404;
    respond(request, socket, reply);
}

// Runs a handler behind the checks all endpoints share. `call` is a copy, so filling in the user
// does not alter the caller's.
StandinServer::Reply StandinServer::serve(const Endpoint& endpoint, Call call)
{
    if (call.body.size() > kMaxRequestBytes) {
        Envelope envelope(call.endpoint);
        return Reply::xml(envelope.fail(QStringLiteral("IGN413"), QStringLiteral("The request is too large")));
    }
    // Only session endpoints get `userId`; the handler of an open endpoint sees it empty. Any
    // state other than Active is answered as a timeout.
    if (endpoint.access == Access::Session) {
        QString userId;
        const Accounts::Session state = accounts.session(call.sessionKey, userId);
        if (state != Accounts::Session::Active) {
            Envelope envelope(call.endpoint);
            return Reply::xml(envelope.fail(QStringLiteral("IGN019"), QStringLiteral("Your session has timed out")));
        }
        call.userId = userId;
    }
    return (this->*endpoint.handler)(call);
}

void StandinServer::respond(const QHttpServerRequest& request, QTcpSocket* socket, const Reply& reply)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    writeReply(responder, reply);
}

void StandinServer::respondLater(const QHttpServerRequest& request, QTcpSocket* socket, Reply reply, int delayMs)
{
    // The responder outlives this call; whether its socket is still there is checked before every write. A
    // responder whose connection is gone is never touched again, and a stall without end is never answered.
    auto* responder = new QHttpServerResponder(makeResponder(request, socket));
    // A negative delay leaves the request open with no timer, so the client waits until it gives
    // up.
    if (delayMs < 0)
        return;
    QPointer<QTcpSocket> alive(socket);
    QTimer::singleShot(delayMs, this, [responder, alive, reply = std::move(reply)] {
        if (!alive)
            return;
        writeReply(*responder, reply);
        delete responder;
    });
}

void StandinServer::drop(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // The reply breaks off after its first bytes: a client may send a request again when a connection closes
    // before any answer, but never once an answer has begun.
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine();
    responder.writeHeader("Content-Type", "text/xml; charset=utf-8");
    // Announces 4096 bytes while only one follows, so the client can tell that the reply was cut
    // short.
    responder.writeHeader("Content-Length", "4096");
    responder.writeBody("<");
    QPointer<QTcpSocket> alive(socket);
    // Closing waits for the next turn of the event loop, after this call has returned.
    // disconnectFromHost still sends what is buffered, so the begun reply gets out first.
    QTimer::singleShot(0, socket, [alive] {
        if (alive)
            alive->disconnectFromHost();
    });
}

// Returns the oldest fault queued for this endpoint, or failing that the oldest one under "*". One
// request uses up at most one.
std::optional<StandinServer::Fault> StandinServer::takeFault(const QString& endpoint)
{
    for (const QString& key : {endpoint, QStringLiteral("*")}) {
        auto found = faults.find(key);
        if (found == faults.end() || found->isEmpty())
            continue;
        Fault& first = found->first();
        // Copied before the count changes, since removeFirst destroys the entry. With times = 2,
        // the first request leaves 1 and the second reaches 0 and removes it.
        const Fault taken = first;
        if (--first.times <= 0)
            found->removeFirst();
        return taken;
    }
    return std::nullopt;
}

StandinServer::Reply StandinServer::control(const QString& command, const HttpForm::Fields& query)
{
    Reply reply;
    reply.contentType = "text/plain; charset=utf-8";
    reply.body = "ok";
    const QString endpoint = query.value(QStringLiteral("endpoint"), QStringLiteral("*"));
    Fault fault;
    // Text that is no number converts to 0, so "times=0" and "times=abc" both mean once.
    fault.times = std::max(1, query.value(QStringLiteral("times"), QStringLiteral("1")).toInt());
    fault.afterWork = query.value(QStringLiteral("when")) == u"after";
    if (command == u"fail") {
        fault.kind = Fault::Kind::Fail;
        fault.status = query.value(QStringLiteral("status"), QStringLiteral("1"));
        fault.code = query.value(QStringLiteral("code"), QStringLiteral("IGN500"));
        fault.message = query.value(QStringLiteral("msg"), QStringLiteral("Injected failure"));
        fault.httpStatus = query.value(QStringLiteral("http")).toInt();
        faults[endpoint].append(fault);
    } else if (command == u"stall") {
        fault.kind = Fault::Kind::Stall;
        // Without "ms" the delay is -1, a stall without end. A negative "ms" becomes 0, so it
        // cannot turn into an endless stall by accident.
        fault.delayMs
            = query.contains(QStringLiteral("ms")) ? std::max(0, query.value(QStringLiteral("ms")).toInt()) : -1;
        faults[endpoint].append(fault);
    } else if (command == u"drop") {
        fault.kind = Fault::Kind::Drop;
        faults[endpoint].append(fault);
    } else if (command == u"expire") {
        const QString email = query.value(QStringLiteral("email"));
        const QString userId = accounts.userIdOf(email);
        // Only an address that was given but is unknown is refused; leaving "email" out still
        // reaches expireSessions.
        if (!email.isEmpty() && userId.isEmpty())
            reply.body = "no such user";
        else
            accounts.expireSessions(userId);
    } else if (command == u"grant") {
        const QString id = query.value(QStringLiteral("docId"));
        const QString email = query.value(QStringLiteral("email"));
        const QString userId = accounts.userIdOf(email);
        const DocumentStore::Rights rights{isTrue(query.value(QStringLiteral("read"))),
            isTrue(query.value(QStringLiteral("edit"))), isTrue(query.value(QStringLiteral("clone")))};
        // Without an email only the document has to exist, so "public" can be changed alone. With
        // one, the account must exist and the grant must succeed before "public" is looked at.
        bool done = store.find(id) && (email.isEmpty() || (!userId.isEmpty() && store.grant(id, userId, rights)));
        if (done && query.contains(QStringLiteral("public")))
            done = store.setPublic(id, isTrue(query.value(QStringLiteral("public"))));
        if (!done)
            reply.body = "no such user or document";
    } else if (command == u"messaging") {
        // Parameters left out keep their setting, and any value but "off" switches the channel on.
        if (query.contains(QStringLiteral("stream")))
            broker.setAcceptsStreams(query.value(QStringLiteral("stream")) != u"off");
        if (query.contains(QStringLiteral("poll")))
            broker.setAcceptsPolls(query.value(QStringLiteral("poll")) != u"off");
        if (query.contains(QStringLiteral("grace")))
            broker.setGraceMs(std::max(0, query.value(QStringLiteral("grace")).toInt()));
        if (isTrue(query.value(QStringLiteral("break"))))
            broker.breakStreams();
    } else if (command == u"reset") {
        // Clears pending faults only; the `served` counts and the messaging settings stay.
        faults.clear();
    } else if (command == u"count") {
        reply.body = QByteArray::number(served.value(query.value(QStringLiteral("endpoint"))));
    } else {
        reply.httpStatus = 404;
        reply.body = "unknown control";
    }
    // Any text other than "ok" is a refusal and becomes 400. "count" is exempt because its body is
    // a number, and an unknown command already carries 404.
    if (reply.body != "ok" && reply.httpStatus == 200 && command != u"count")
        reply.httpStatus = 400;
    return reply;
}
