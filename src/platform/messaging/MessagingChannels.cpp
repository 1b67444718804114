/*
 * Carries CBOR frames to and from a server over one of two links, a WebSocket or a series of HTTP
 * posts. Both begin with a connect frame and count as open only once an ack arrives; until then
 * `send` returns 0 and drops the frame. Afterwards `send` numbers the frames from 1, and `settled`
 * reports the number up to which they have got through. Any failure closes the link before
 * `failed` is emitted, so a handler may open it again at once. `open` closes whatever was there
 * before and starts counting afresh.
 */
#include "platform/messaging/MessagingChannels.h"

#include "platform/messaging/MessagingFrames.h"

#include <QCborArray>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Covers the whole way from `open` to the ack, including the time the connection itself takes.
constexpr int kHandshakeMs = 10000;
constexpr int kRequestTimeoutMs = 15000;
/// Frames waiting for a slow polling channel; beyond this the channel counts as failed.
constexpr qsizetype kMaxOutgoing = 512;

// Keys of the identity win: where the frame already holds one of them, its value is replaced.
QCborMap withIdentity(QCborMap frame, const QCborMap& identity)
{
    for (auto it = identity.cbegin(); it != identity.cend(); ++it)
        frame.insert(it.key(), it.value());
    return frame;
}

QCborMap connectFrame()
{
    QCborMap frame;
    frame.insert(QStringLiteral("op"), QString::fromLatin1(MessagingFrames::kConnect));
    return frame;
}

} // namespace

// Read when the ack arrives, so a change takes effect with the next handshake and not on a running
// timer.
int StreamChannelLink::heartbeatMs = 5000;

StreamChannelLink::StreamChannelLink(QUrl address, QObject* parent)
    : MessagingChannelLink(parent)
    , address(std::move(address))
{
    handshake.setSingleShot(true);
    handshake.setInterval(kHandshakeMs);
    connect(&handshake, &QTimer::timeout, this, &StreamChannelLink::fail);
    connect(&heartbeat, &QTimer::timeout, this, &StreamChannelLink::beat);
}

StreamChannelLink::~StreamChannelLink()
{
    close();
}

void StreamChannelLink::open(const QCborMap& givenIdentity)
{
    close();
    identity = givenIdentity;
    socket = std::make_unique<QWebSocket>();
    socket->setMaxAllowedIncomingMessageSize(quint64(MessagingFrames::kMaxFrameBytes));
    QWebSocket* raw = socket.get();
    // This goes through `write` and not `send`, because the link is not open yet and the connect
    // frame must not be counted.
    connect(raw, &QWebSocket::connected, this, [this] { write(connectFrame()); });
    connect(raw, &QWebSocket::binaryMessageReceived, this, &StreamChannelLink::received);
    // Messages and pings travel in order on one connection, so a pong shows that everything sent
    // before its ping has arrived. If three frames preceded the ping and a fourth followed it, 3
    // is settled and the fourth waits for the next pong.
    connect(raw, &QWebSocket::pong, this, [this] {
        awaitingPong = false;
        Q_EMIT settled(sentAtPing);
    });
    connect(raw, &QWebSocket::disconnected, this, &StreamChannelLink::fail);
    // A broken connection can raise both this and `disconnected`; `fail` finds no socket the
    // second time, so the failure is reported once.
    connect(raw, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &StreamChannelLink::fail);
    handshake.start();
    raw->open(address);
}

void StreamChannelLink::close()
{
    handshake.stop();
    heartbeat.stop();
    isOpen = false;
    awaitingPong = false;
    pendingAtPing = 0;
    sent = 0;
    sentAtPing = 0;
    if (!socket)
        return;
    QWebSocket* raw = socket.release();
    // Disconnecting comes first, or closing would raise `disconnected` and report a wanted close
    // as a failure.
    raw->disconnect(this);
    // A close frame can only go over an open connection; one still being made is dropped.
    if (raw->state() == QAbstractSocket::ConnectedState)
        raw->close();
    else
        raw->abort();
    // Deleted later because `close` can run inside one of this socket's own signals.
    raw->deleteLater();
}

qint64 StreamChannelLink::send(QCborMap frame)
{
    if (!isOpen)
        return 0;
    write(frame);
    return ++sent;
}

void StreamChannelLink::write(const QCborMap& frame)
{
    if (socket && socket->state() == QAbstractSocket::ConnectedState)
        socket->sendBinaryMessage(MessagingFrames::encode(withIdentity(frame, identity)));
}

void StreamChannelLink::received(const QByteArray& bytes)
{
    // Bytes that do not decode are ignored, and during the handshake the timer goes on running.
    const std::optional<QCborMap> frame = MessagingFrames::decode(bytes);
    if (!frame)
        return;
    const QString op = MessagingFrames::op(*frame);
    if (!isOpen) {
        if (op == QLatin1String(MessagingFrames::kAck)) {
            handshake.stop();
            isOpen = true;
            heartbeat.start(heartbeatMs);
            Q_EMIT opened();
        } else {
            fail();
        }
        return;
    }
    Q_EMIT frameReceived(*frame);
}

void StreamChannelLink::beat()
{
    if (!socket)
        return;
    // A large frame on its way out delays the answer; only a link that moves nothing is taken for dead.
    const qint64 pending = socket->bytesToWrite();
    // Silence after a ping is judged at the next beat: with nothing left to write, or the same
    // 8000 bytes pending as before, the link fails; if 8000 have become 3000, it gets another
    // interval. At 5000 ms a beat, an idle dead link is noticed one beat after its unanswered
    // ping.
    if (awaitingPong && (pending == 0 || pending == pendingAtPing)) {
        fail();
        return;
    }
    pendingAtPing = pending;
    // No second ping goes out while one is unanswered, so `sentAtPing` still belongs to the ping
    // that the pong answers.
    if (awaitingPong)
        return;
    awaitingPong = true;
    sentAtPing = sent;
    socket->ping();
}

void StreamChannelLink::fail()
{
    if (!socket)
        return;
    close();
    Q_EMIT failed();
}

int PollChannelLink::pollIntervalMs = 1000;

PollChannelLink::PollChannelLink(QUrl address, QObject* parent)
    : MessagingChannelLink(parent)
    , address(std::move(address))
{
    // Redirects are not followed; their status is not 200, so they end as a failure in `answered`.
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    connect(&poller, &QTimer::timeout, this, [this] {
        // One poll at a time is enough: a poll already waiting in the queue fetches everything.
        for (const Outgoing& waiting : std::as_const(outgoing)) {
            // The request in flight is no longer in this list, so at most one poll waits behind
            // one that is running.
            if (MessagingFrames::op(waiting.frame) == QLatin1String(MessagingFrames::kPoll))
                return;
        }
        QCborMap poll;
        poll.insert(QStringLiteral("op"), QString::fromLatin1(MessagingFrames::kPoll));
        post(poll);
    });
}

PollChannelLink::~PollChannelLink()
{
    close();
}

void PollChannelLink::open(const QCborMap& givenIdentity)
{
    close();
    identity = givenIdentity;
    isClosed = false;
    sent = 0;
    post(connectFrame());
}

void PollChannelLink::close()
{
    isClosed = true;
    isOpen = false;
    poller.stop();
    outgoing.clear();
    if (inFlight) {
        QNetworkReply* reply = inFlight;
        inFlight = nullptr;
        // Aborting emits `finished` right away, which would lead back into `answered` if the reply
        // were still connected.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

qint64 PollChannelLink::send(QCborMap frame)
{
    if (!isOpen)
        return 0;
    post(frame, ++sent);
    return sent;
}

void PollChannelLink::post(const QCborMap& frame, qint64 number)
{
    // The frame in flight is not counted. With 512 waiting, the next one fails the link, and
    // closing drops the whole queue.
    if (outgoing.size() >= kMaxOutgoing) {
        fail();
        return;
    }
    // The identity is added on queueing, so a waiting frame already carries it.
    outgoing.append({withIdentity(frame, identity), number});
    next();
}

void PollChannelLink::next()
{
    // One request at a time keeps the frames in order; `answered` calls this again to send the one
    // after.
    if (inFlight || outgoing.isEmpty() || isClosed)
        return;
    const Outgoing sending = outgoing.takeFirst();
    const bool isConnect = MessagingFrames::op(sending.frame) == QLatin1String(MessagingFrames::kConnect);
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/cbor"));
    request.setTransferTimeout(kRequestTimeoutMs);
    QNetworkReply* reply = network.post(request, MessagingFrames::encode(sending.frame));
    inFlight = reply;
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, isConnect, number = sending.number] { answered(reply, isConnect, number); });
}

void PollChannelLink::answered(QNetworkReply* reply, bool isConnect, qint64 number)
{
    reply->deleteLater();
    if (reply != inFlight)
        return;
    inFlight = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A network error, a timeout, another status or an undecodable body all leave this empty and
    // fail the link.
    const std::optional<QCborMap> frame = reply->error() == QNetworkReply::NoError && status == 200
        ? MessagingFrames::decode(reply->readAll())
        : std::nullopt;
    if (!frame) {
        fail();
        return;
    }
    const QString op = MessagingFrames::op(*frame);
    if (isConnect) {
        if (op != QLatin1String(MessagingFrames::kAck)) {
            fail();
            return;
        }
        isOpen = true;
        poller.start(pollIntervalMs);
        Q_EMIT opened();
    } else if (op == QLatin1String(MessagingFrames::kAck)) {
        // An ack brings the waiting messages along, whichever frame it answers; elements that are
        // not maps are passed over.
        const QCborArray messages = frame->value(QStringLiteral("messages")).toArray();
        for (const auto& message : messages) {
            if (message.isMap())
                Q_EMIT frameReceived(message.toMap());
            // A receiver may close the link while handling a message, and the remaining ones must
            // then not be delivered.
            if (isClosed)
                return;
        }
    } else {
        Q_EMIT frameReceived(*frame);
        if (isClosed)
            return;
    }
    // Numbers given by `send` start at 1, and each is settled only after the messages in its
    // answer have been delivered.
    if (number > 0) {
        Q_EMIT settled(number);
        if (isClosed)
            return;
    }
    next();
}

void PollChannelLink::fail()
{
    if (isClosed)
        return;
    close();
    Q_EMIT failed();
}
