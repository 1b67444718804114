#pragma once

#include "platform/messaging/MessagingFrames.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class MessagingChannelLink;

/// A publish/subscribe client over an ordered channel set: the first channel streams over a WebSocket, every
/// further one polls over HTTP. It tries them in order, moves to the next when one fails, and starts again
/// from the first after a growing pause once all have failed or a working one broke. The subscription and the
/// session are sent again on every channel it opens; messages published meanwhile wait, up to a bound.
///
/// Every message it publishes carries the headers `sender` (its client id) and `seq` (1, 2, 3 ... in the order
/// published, apart for each destination and set of other headers), so that a receiver knows when messages of another
/// client were lost on the way (a bound passed, a connection that died without closing) and takes a message that comes
/// twice once.
///
/// Once the broker refuses a frame because it no longer knows the session, every later frame is refused too: the
/// client keeps what it publishes from then on, and every message the broker has not yet been seen to take, until
/// `resume` gives it the next session. Those messages then go out again under their first numbers, so that the
/// ones that did get through are dropped by their receivers.
class MessagingClient final : public QObject {
    Q_OBJECT

public:
    struct Channel {
        QString id;
        QString uri;
    };

    explicit MessagingClient(QList<Channel> channels, QString session, QObject* parent = nullptr);
    ~MessagingClient() override;

    /// Starts connecting; a client without channels stays idle.
    void start();
    /// Closes the channel and forgets the subscription and what waits to be sent.
    void stop();
    /// Connects again under a new session of the same account, keeping the client id and the numbering, and
    /// sends again what the broker refused for the old session or was not seen to take.
    void resume(const QString& newSession);

    /// One subscription per client: a later call replaces the earlier one.
    void subscribe(const QString& destination, const QString& selector);
    void publish(const MessagingMessage& message);

    bool isConnected() const { return connected; }
    /// The id of the channel in use, empty while none is open.
    QString channelId() const;
    QString clientId() const { return client; }
    /// The session key that every frame carries.
    QString sessionKey() const { return session; }

    /// The first pause before starting again from the first channel; it doubles up to `maxRetryMs`.
    static int firstRetryMs;
    static int maxRetryMs;

Q_SIGNALS:
    void messageReceived(const MessagingMessage& message);
    /// A channel was opened and the subscription sent on it.
    void channelOpened(const QString& channelId);
    /// The broker refused a frame: a publish it does not allow, or a subscription to what the session may not read.
    void refused(const QString& reason);
    /// The channel in use broke: what was sent or meant for this client meanwhile may be lost. The client
    /// connects again by itself.
    void connectionLost();
    /// Messages of another client were lost before `next`, the first of its messages to arrive after them;
    /// `messageReceived` follows for `next`.
    void messagesMissed(const MessagingMessage& next);

private:
    void openChannel(int index);
    void channelFailed();
    void opened();
    void received(const QCborMap& frame);
    void sendSubscription();
    void send(const MessagingMessage& message);
    void hold(const MessagingMessage& message);
    /// Puts what was sent but not settled before what waits, in the order it was published.
    void holdUnsettled();
    void settle(qint64 frames);
    /// False for a message that came before; emits `messagesMissed` when some of its sender's did not.
    bool inSequence(const MessagingMessage& message);

    QList<Channel> channels;
    QString session;
    QString client;
    std::unique_ptr<MessagingChannelLink> link;
    int current = -1;
    bool connected = false;
    bool running = false;
    int retryMs = 0;
    QTimer retry;
    QString destination;
    QString selector;
    QList<MessagingMessage> waiting;
    /// Published on the open channel, with the frame's number there, and not yet settled by the broker.
    struct Unsettled {
        qint64 frame = 0;
        MessagingMessage message;
    };
    QList<Unsettled> unsettled;
    /// The broker refused a frame for the session; nothing more is sent until `resume`.
    bool sessionRefused = false;
    /// The last `seq` given, for each destination and set of headers.
    QHash<QString, qint64> published;
    /// The last `seq` heard, for each other client, destination and set of headers.
    QHash<QString, qint64> heard;
};
