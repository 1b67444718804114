#include "platform/messaging/MessagingClient.h"

#include "platform/messaging/MessagingChannels.h"

#include <QUuid>

namespace {

/// Messages kept while no channel is open; older ones go first, and their receivers hear of the gap.
constexpr qsizetype kMaxWaiting = 256;

const QString kSender = QStringLiteral("sender");
const QString kSeq = QStringLiteral("seq");

/// Messages are numbered apart for each destination and set of headers: a subscriber sees only those that its
/// selector passes, and a gap among them must mean that some were lost.
QString sequenceOf(const MessagingMessage& message)
{
    QStringList headers;
    for (auto it = message.headers.cbegin(); it != message.headers.cend(); ++it) {
        if (it.key() != kSender && it.key() != kSeq)
            headers.append(it.key() + u'=' + it.value());
    }
    headers.sort();
    return message.destination + u'\n' + headers.join(u'\n');
}

QCborMap opFrame(const char* op)
{
    QCborMap frame;
    frame.insert(QStringLiteral("op"), QString::fromLatin1(op));
    return frame;
}

} // namespace

int MessagingClient::firstRetryMs = 500;
int MessagingClient::maxRetryMs = 8000;

MessagingClient::MessagingClient(QList<Channel> channels, QString session, QObject* parent)
    : QObject(parent)
    , channels(std::move(channels))
    , session(std::move(session))
    , client(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    retry.setSingleShot(true);
    connect(&retry, &QTimer::timeout, this, [this] { openChannel(0); });
}

MessagingClient::~MessagingClient()
{
    stop();
}

void MessagingClient::start()
{
    if (running || channels.isEmpty())
        return;
    running = true;
    retryMs = firstRetryMs;
    openChannel(0);
}

void MessagingClient::stop()
{
    running = false;
    connected = false;
    retry.stop();
    current = -1;
    destination.clear();
    selector.clear();
    waiting.clear();
    unsettled.clear();
    sessionRefused = false;
    if (link) {
        link->disconnect(this);
        link->close();
        link.release()->deleteLater();
    }
}

void MessagingClient::subscribe(const QString& newDestination, const QString& newSelector)
{
    destination = newDestination;
    selector = newSelector;
    if (connected)
        sendSubscription();
}

void MessagingClient::publish(const MessagingMessage& message)
{
    if (!running)
        return;
    MessagingMessage stamped = message;
    stamped.headers.insert(kSender, client);
    stamped.headers.insert(kSeq, QString::number(++published[sequenceOf(message)]));
    send(stamped);
}

void MessagingClient::resume(const QString& newSession)
{
    if (!running)
        return;
    session = newSession;
    holdUnsettled();
    sessionRefused = false;
    retry.stop();
    retryMs = firstRetryMs;
    openChannel(0);
}

void MessagingClient::send(const MessagingMessage& message)
{
    if (!connected || sessionRefused) {
        hold(message);
        return;
    }
    const qint64 frame
        = link->send(MessagingFrames::messageFrame(QString::fromLatin1(MessagingFrames::kPublish), message));
    unsettled.append({frame, message});
}

void MessagingClient::holdUnsettled()
{
    QList<MessagingMessage> again;
    for (const Unsettled& sent : std::as_const(unsettled))
        again.append(sent.message);
    unsettled.clear();
    waiting = again + waiting;
    if (waiting.size() > kMaxWaiting)
        waiting.remove(0, waiting.size() - kMaxWaiting);
}

void MessagingClient::hold(const MessagingMessage& message)
{
    if (waiting.size() >= kMaxWaiting)
        waiting.removeFirst();
    waiting.append(message);
}

void MessagingClient::settle(qint64 frames)
{
    // After a refused session the broker still answers, but what it settles then it refused.
    if (sessionRefused)
        return;
    while (!unsettled.isEmpty() && unsettled.first().frame <= frames)
        unsettled.removeFirst();
}

QString MessagingClient::channelId() const
{
    return connected && current >= 0 ? channels.at(current).id : QString();
}

void MessagingClient::openChannel(int index)
{
    if (!running)
        return;
    if (link) {
        link->disconnect(this);
        link->close();
        link.release()->deleteLater();
    }
    connected = false;
    // What the broker refused for the session goes out again on the next channel; the rest of what was sent on
    // the channel left behind has gone its way.
    if (sessionRefused)
        holdUnsettled();
    else
        unsettled.clear();
    current = index;
    const Channel& channel = channels.at(index);
    const QUrl address(channel.uri, QUrl::StrictMode);
    // The server announces its streaming channel first, with a WebSocket address; polling ones have HTTP addresses.
    if (address.scheme() == u"ws" || address.scheme() == u"wss")
        link = std::make_unique<StreamChannelLink>(address);
    else
        link = std::make_unique<PollChannelLink>(address);
    connect(link.get(), &MessagingChannelLink::opened, this, &MessagingClient::opened);
    connect(link.get(), &MessagingChannelLink::frameReceived, this, &MessagingClient::received);
    connect(link.get(), &MessagingChannelLink::settled, this, &MessagingClient::settle);
    // A channel may fail inside `open`; the next one is then tried from the event loop, not from within.
    MessagingChannelLink* opening = link.get();
    connect(opening, &MessagingChannelLink::failed, this, [this, opening] {
        QMetaObject::invokeMethod(
            this,
            [this, opening] {
                if (link.get() == opening)
                    channelFailed();
            },
            Qt::QueuedConnection);
    });
    QCborMap identity;
    identity.insert(QStringLiteral("client"), client);
    identity.insert(QStringLiteral("session"), session);
    link->open(identity);
}

void MessagingClient::channelFailed()
{
    if (!running)
        return;
    const bool wasConnected = connected;
    connected = false;
    if (!wasConnected && current + 1 < channels.size()) {
        openChannel(current + 1);
        return;
    }
    if (wasConnected)
        retryMs = firstRetryMs;
    retry.start(retryMs);
    retryMs = std::min(retryMs * 2, maxRetryMs);
    if (wasConnected)
        Q_EMIT connectionLost();
}

void MessagingClient::opened()
{
    connected = true;
    retryMs = firstRetryMs;
    if (!destination.isEmpty())
        sendSubscription();
    const QList<MessagingMessage> queued = std::exchange(waiting, {});
    for (const MessagingMessage& message : queued)
        send(message);
    Q_EMIT channelOpened(channels.at(current).id);
}

void MessagingClient::received(const QCborMap& frame)
{
    const QString op = MessagingFrames::op(frame);
    if (op == QLatin1String(MessagingFrames::kError)) {
        const QString reason = frame.value(QStringLiteral("reason")).toString();
        if (reason == QLatin1String(MessagingFrames::kSession))
            sessionRefused = true;
        Q_EMIT refused(reason);
        return;
    }
    if (op != QLatin1String(MessagingFrames::kMessage))
        return;
    const std::optional<MessagingMessage> message = MessagingFrames::messageOf(frame);
    if (message && inSequence(*message))
        Q_EMIT messageReceived(*message);
}

bool MessagingClient::inSequence(const MessagingMessage& message)
{
    const QString sender = message.headers.value(kSender);
    bool numeric = false;
    const qint64 seq = message.headers.value(kSeq).toLongLong(&numeric);
    // A client that numbers nothing is taken as it comes; one first heard now may have spoken before we listened.
    if (sender.isEmpty() || !numeric || seq < 1)
        return true;
    const QString key = sender + u'\n' + sequenceOf(message);
    const auto last = heard.constFind(key);
    if (last != heard.cend()) {
        if (seq <= *last)
            return false;
        if (seq > *last + 1)
            Q_EMIT messagesMissed(message);
    }
    heard.insert(key, seq);
    return true;
}

void MessagingClient::sendSubscription()
{
    QCborMap frame = opFrame(MessagingFrames::kSubscribe);
    frame.insert(QStringLiteral("destination"), destination);
    frame.insert(QStringLiteral("selector"), selector);
    link->send(frame);
}
