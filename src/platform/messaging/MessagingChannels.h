#pragma once

#include <QCborMap>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <memory>

/// One way of reaching the broker. `open` sends the "connect" frame and ends with `opened` once the broker
/// acknowledged it, or with `failed`; after `failed` the channel is dead until it is opened again. Every frame
/// it sends carries the identity given to `open` (client id and session).
class MessagingChannelLink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void open(const QCborMap& identity) = 0;
    virtual void close() = 0;
    virtual void send(QCborMap frame) = 0;

Q_SIGNALS:
    void opened();
    /// A frame from the broker other than the acknowledgement of "connect".
    void frameReceived(const QCborMap& frame);
    void failed();
};

/// Streams frames both ways over one WebSocket, one binary message per frame. A connection that dies without
/// closing (a network gone, a broker that stopped answering) takes what is sent into it without a word, so the
/// link pings the broker every `heartbeatMs` and fails when a ping is still unanswered at the next one.
class StreamChannelLink final : public MessagingChannelLink {
    Q_OBJECT

public:
    explicit StreamChannelLink(QUrl address, QObject* parent = nullptr);
    ~StreamChannelLink() override;

    void open(const QCborMap& identity) override;
    void close() override;
    void send(QCborMap frame) override;

    static int heartbeatMs;

private:
    void received(const QByteArray& bytes);
    void beat();
    void fail();

    QUrl address;
    QCborMap identity;
    std::unique_ptr<QWebSocket> socket;
    QTimer handshake;
    QTimer heartbeat;
    bool isOpen = false;
    bool awaitingPong = false;
    qint64 pendingAtPing = 0;
};

/// Posts every frame to the broker over HTTP, one request at a time so that the order holds, and asks for
/// waiting messages every `pollIntervalMs`.
class PollChannelLink final : public MessagingChannelLink {
    Q_OBJECT

public:
    explicit PollChannelLink(QUrl address, QObject* parent = nullptr);
    ~PollChannelLink() override;

    void open(const QCborMap& identity) override;
    void close() override;
    void send(QCborMap frame) override;

    static int pollIntervalMs;

private:
    void post(const QCborMap& frame);
    void next();
    void answered(QNetworkReply* reply, bool isConnect);
    void fail();

    QUrl address;
    QCborMap identity;
    QNetworkAccessManager network;
    QList<QCborMap> outgoing;
    QPointer<QNetworkReply> inFlight;
    QTimer poller;
    bool isOpen = false;
    bool isClosed = true;
};
