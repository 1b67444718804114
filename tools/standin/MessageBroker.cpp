/*
 * Passes messages between signed-in clients that subscribed to the same destination and document,
 * over web sockets or by polling. Both ways decode a CBOR map and meet in handle, which checks
 * session and client before it runs the operation. A client has to connect first; it may then
 * publish, and it receives once it has subscribed. deliver sends to an open stream or fills the
 * client's queue. A client outlives its socket: after a break its queue goes on filling until it
 * connects and subscribes again, or until the grace period ends.
 */
#include "MessageBroker.h"

#include <QCborArray>
#include <QCborValue>
#include <QRegularExpression>

namespace {

// 32 MiB, applied to a message on a stream by the socket itself and to a poll request by poll.
constexpr qsizetype kMaxFrameBytes = 32 << 20;
/// Messages kept for one client between its polls, or while it is away.
constexpr qsizetype kMaxQueue = 1024;

/// The actions that anyone who may read the document may send; every other action changes it.
const QStringList kSessionActions = {
    QStringLiteral("DocOpen"),
    QStringLiteral("DocClose"),
    QStringLiteral("info"),
    QStringLiteral("PreviewCollaborationInvite"),
    QStringLiteral("InviteAcceptedByConsumer"),
    QStringLiteral("InviteRejectedByConsumer"),
    QStringLiteral("StartPreview"),
    QStringLiteral("ClosePreview"),
    QStringLiteral("PreviewAnnotations"),
    QStringLiteral("ErasePreviewAnnotations"),
    QStringLiteral("chat"),
    QStringLiteral("nearID"),
};

QCborMap reply(const char* op, const QString& reason = {})
{
    QCborMap frame;
    frame.insert(QStringLiteral("op"), QString::fromLatin1(op));
    if (!reason.isEmpty())
        frame.insert(QStringLiteral("reason"), reason);
    return frame;
}

QCborMap ack()
{
    return reply("ack");
}

QCborMap error(const QString& reason)
{
    return reply("error", reason);
}

// Accepts exactly one comparison of a name with a quoted value, in which a doubled quote stands
// for one quote: "docId = 'a''b'" gives docId and a'b. Anything else, such as two conditions
// joined by AND, gives nothing.
std::optional<std::pair<QString, QString>> equality(const QString& selector)
{
    static const QRegularExpression form(QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*'((?:[^']|'')*)'\s*$)"));
    const QRegularExpressionMatch match = form.match(selector);
    if (!match.hasMatch())
        return std::nullopt;
    QString value = match.captured(2);
    value.replace(QStringLiteral("''"), QStringLiteral("'"));
    return std::pair{match.captured(1), value};
}

} // namespace

MessageBroker::MessageBroker(Accounts& accounts, DocumentStore& store, QObject* parent)
    : QObject(parent)
    , accounts(accounts)
    , store(store)
{
}

MessageBroker::~MessageBroker()
{
    for (QWebSocket* socket : std::as_const(sockets)) {
        // A socket may report its disconnection while it is destroyed. Cutting the connection
        // first keeps streamBroke from changing `sockets` during this loop.
        socket->disconnect(this);
        delete socket;
    }
}

void MessageBroker::addStream(std::unique_ptr<QWebSocket> owned)
{
    // The broker owns the socket from here on. An accepted one is deleted in streamBroke or in the
    // destructor, a refused one right below.
    QWebSocket* socket = owned.release();
    if (socket->requestUrl().path() != u"/messaging/stream") {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        socket->deleteLater();
        return;
    }
    socket->setMaxAllowedIncomingMessageSize(quint64(kMaxFrameBytes));
    sockets.append(socket);
    connect(socket, &QWebSocket::binaryMessageReceived, this,
        [this, socket](const QByteArray& bytes) { streamFrame(socket, bytes); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { streamBroke(socket); });
}

void MessageBroker::streamBroke(QWebSocket* socket)
{
    sockets.removeAll(socket);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Each client id binds itself to a socket in its own connect, so one socket can carry several
    // clients and the loop does not stop at the first.
    for (Client& client : clients) {
        if (client.socket != socket)
            continue;
        // Kept for the grace period, so that a client coming back finds what passed it meanwhile.
        client.socket = nullptr;
        client.away = true;
        client.resuming = false;
        client.lastSeen = now;
    }
    // This runs from a signal of the socket, so the deletion has to wait until control is back in
    // the event loop.
    socket->deleteLater();
}

void MessageBroker::breakStreams()
{
    // Loops over a copy, because closing can lead to streamBroke, which removes the socket from
    // `sockets`.
    for (QWebSocket* socket : QList<QWebSocket*>(sockets))
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
}

void MessageBroker::streamFrame(QWebSocket* socket, const QByteArray& bytes)
{
    QCborParserError parsed;
    const QCborValue value = QCborValue::fromCbor(bytes, &parsed);
    // Every frame gets one answer from handle or a refusal as malformed; nothing is closed because
    // of a bad frame.
    const QCborMap answer = parsed.error == QCborError::NoError && value.isMap()
        ? handle(value.toMap(), socket)
        : error(QStringLiteral("malformed frame"));
    // Publishing on a stream is answered only when it is refused.
    if (answer.value(QStringLiteral("op")).toString() == u"ack"
        && value.toMap().value(QStringLiteral("op")).toString() == u"publish")
        return;
    socket->sendBinaryMessage(QCborValue(answer).toCbor());
    // What a client missed while away follows the answer to its subscription, before anything newer.
    const auto found = clients.find(value.toMap().value(QStringLiteral("client")).toString());
    // A refused frame may name a client that lives on another channel or polls; the comparison
    // leaves that one alone.
    if (found != clients.end() && found->socket == socket)
        handOver(*found);
}

void MessageBroker::handOver(Client& client)
{
    // While a client is resuming, its messages stay queued, since its right to read has not been
    // checked again yet.
    if (client.resuming || client.queue.isEmpty() || !client.socket)
        return;
    // The queue is emptied before the first send, so no message can be handed over twice.
    const QList<QCborMap> queued = std::exchange(client.queue, {});
    for (const QCborMap& message : queued)
        client.socket->sendBinaryMessage(QCborValue(message).toCbor());
}

// Uses the same handle as a stream, with a null socket marking the client as a polling one. An
// oversized request is not even parsed and is answered as malformed.
QByteArray MessageBroker::poll(const QByteArray& request)
{
    QCborParserError parsed;
    const QCborValue value = request.size() <= kMaxFrameBytes ? QCborValue::fromCbor(request, &parsed) : QCborValue();
    const QCborMap answer = request.size() <= kMaxFrameBytes && parsed.error == QCborError::NoError && value.isMap()
        ? handle(value.toMap(), nullptr)
        : error(QStringLiteral("malformed frame"));
    return QCborValue(answer).toCbor();
}

QCborMap MessageBroker::handle(const QCborMap& frame, QWebSocket* socket)
{
    // Expired clients go first, so one that comes back too late is told that it is not connected
    // and has to connect and subscribe anew.
    dropExpired();
    const QString op = frame.value(QStringLiteral("op")).toString();
    const QString clientId = frame.value(QStringLiteral("client")).toString();
    QString userId;
    // The session is checked on each frame and not just at connect, so an open stream stops being
    // served once its session is no longer active.
    if (accounts.session(frame.value(QStringLiteral("session")).toString(), userId) != Accounts::Session::Active)
        return error(QStringLiteral("session"));
    if (clientId.isEmpty() || clientId.size() > 64)
        return error(QStringLiteral("client"));

    if (op == u"connect") {
        // An id in use by another user is refused. The same user may take it over from a new
        // channel, after which frames for it on the old channel fail the socket comparison below.
        const auto existing = clients.constFind(clientId);
        if (existing != clients.cend() && existing->userId != userId)
            return error(QStringLiteral("client"));
        Client& client = clients[clientId];
        client.id = clientId;
        client.userId = userId;
        client.email = accounts.emailOf(userId);
        client.socket = socket;
        client.lastSeen = QDateTime::currentDateTimeUtc();
        // A client back on a new channel keeps its subscription, and what waits for it, until it subscribes again.
        client.away = false;
        // A new client has no destination and is not resuming. One that had subscribed is, so
        // deliver queues for it until subscribe has decided.
        client.resuming = !client.destination.isEmpty();
        return ack();
    }
    const auto found = clients.find(clientId);
    // A client acts only for the session and over the transport it connected with.
    if (found == clients.end() || found->away || found->userId != userId || found->socket != socket)
        return error(QStringLiteral("not connected"));
    Client& client = *found;
    client.lastSeen = QDateTime::currentDateTimeUtc();
    if (op == u"subscribe")
        return subscribe(client, frame);
    if (op == u"unsubscribe") {
        // An empty destination ends delivery, because publish refuses messages without one and
        // nothing can match it.
        client.destination.clear();
        client.queue.clear();
        client.resuming = false;
        return ack();
    }
    if (op == u"publish")
        return publish(client, frame);
    if (op == u"poll") {
        QCborArray messages;
        // A resuming client gets an empty list and its queue stays, to be fetched by a poll after
        // it has subscribed again.
        if (!client.resuming) {
            for (const QCborMap& message : std::as_const(client.queue))
                messages.append(message);
            client.queue.clear();
        }
        QCborMap answer = ack();
        answer.insert(QStringLiteral("messages"), messages);
        return answer;
    }
    return error(QStringLiteral("unknown op"));
}

QCborMap MessageBroker::subscribe(Client& client, const QCborMap& frame)
{
    const QString destination = frame.value(QStringLiteral("destination")).toString();
    const auto selector = equality(frame.value(QStringLiteral("selector")).toString());
    // Cleared before any check, so both outcomes end the resuming state. On success with the same
    // subscription the kept queue remains, and streamFrame or the next poll hands it over.
    const bool resuming = std::exchange(client.resuming, false);
    const auto refuse = [&client, resuming](const QString& reason) {
        // A client that comes back and may no longer subscribe as it did loses what was kept for it.
        if (resuming) {
            client.destination.clear();
            client.queue.clear();
        }
        return error(reason);
    };
    // Only selectors on docId are accepted, because the right to read is looked up by that value.
    // A refusal leaves the earlier subscription of a client that was not resuming as it is.
    if (destination.isEmpty() || !selector || selector->first != u"docId")
        return refuse(QStringLiteral("selector"));
    const DocumentStore::Document* document = store.find(selector->second);
    if (!document || !(store.rightsOf(*document, client.userId).read || document->isPublic))
        return refuse(QStringLiteral("read right"));
    // What was kept for another subscription is not handed to this one.
    if (destination != client.destination || selector->first != client.headerName
        || selector->second != client.headerValue)
        client.queue.clear();
    client.destination = destination;
    client.headerName = selector->first;
    client.headerValue = selector->second;
    return ack();
}

// Checks the form, the sender and the rights in turn, and passes the message on only when all
// hold. The publisher itself need not be subscribed.
QCborMap MessageBroker::publish(Client& client, const QCborMap& frame)
{
    const QString destination = frame.value(QStringLiteral("destination")).toString();
    const QCborValue headerValue = frame.value(QStringLiteral("headers"));
    const QCborValue bodyValue = frame.value(QStringLiteral("body"));
    if (destination.isEmpty() || !headerValue.isMap() || !bodyValue.isMap())
        return error(QStringLiteral("malformed message"));
    QHash<QString, QString> headers;
    const QCborMap headerMap = headerValue.toMap();
    for (auto it = headerMap.cbegin(); it != headerMap.cend(); ++it) {
        if (!it.key().isString() || !it.value().isString())
            return error(QStringLiteral("malformed message"));
        headers.insert(it.key().toString(), it.value().toString());
    }
    const QCborMap body = bodyValue.toMap();
    const QString docId = headers.value(QStringLiteral("docId"));
    // Subscribers are matched by the header, while the body names the document too. Both have to
    // agree, so that the rights checked below are those of the document the message is delivered
    // for.
    if (body.value(QStringLiteral("docId")).toString() != docId)
        return error(QStringLiteral("document"));
    // Accounts are found by their address in any case, and a client names the user as it was typed at sign-in.
    if (body.value(QStringLiteral("userId")).toString().compare(client.email, Qt::CaseInsensitive) != 0)
        return error(QStringLiteral("sender"));
    const DocumentStore::Document* document = store.find(docId);
    if (!document)
        return error(QStringLiteral("document"));
    const DocumentStore::Rights rights = store.rightsOf(*document, client.userId);
    if (!(rights.read || document->isPublic))
        return error(QStringLiteral("read right"));
    // An action that is not in the list, including a missing one, needs the right to edit.
    if (!kSessionActions.contains(body.value(QStringLiteral("action")).toString()) && !rights.edit)
        return error(QStringLiteral("edit right"));

    QCborMap message = frame;
    message.insert(QStringLiteral("op"), QStringLiteral("message"));
    // The frame is passed on nearly as it came, so the sender's session and client id are taken
    // out before others receive it.
    message.remove(QStringLiteral("session"));
    message.remove(QStringLiteral("client"));
    deliver(client, message, headers, destination);
    return ack();
}

void MessageBroker::deliver(const Client& sender, const QCborMap& messageFrame, const QHash<QString, QString>& headers,
    const QString& destination)
{
    // Encoded once for all streams; queues keep the map, since a poll answer embeds the messages
    // in a larger frame.
    const QByteArray bytes = QCborValue(messageFrame).toCbor();
    for (Client& client : clients) {
        // The sender is left out by client id, not by user, so another client of the same user
        // still receives the message.
        if (client.id == sender.id || client.destination != destination
            || headers.value(client.headerName) != client.headerValue)
            continue;
        // Polling, away and resuming clients fall through to the queue below.
        if (client.socket && !client.resuming) {
            client.socket->sendBinaryMessage(bytes);
            continue;
        }
        // Past the bound the oldest go, so that what the client gets last is the latest: the numbers of the
        // messages it is handed tell it what it missed.
        if (client.queue.size() >= kMaxQueue)
            client.queue.removeFirst();
        client.queue.append(messageFrame);
    }
}

void MessageBroker::dropExpired()
{
    // A polling client that stops polling, or a streaming one whose channel broke, is forgotten after the grace period.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto it = clients.begin(); it != clients.end();) {
        // A client with an open socket does not expire here, however long it is silent. erase
        // returns the next position, so the iterator advances only in the other branch.
        if (!it->socket && it->lastSeen.msecsTo(now) > grace)
            it = clients.erase(it);
        else
            ++it;
    }
}
