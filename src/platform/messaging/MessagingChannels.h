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
/// it sends carries the identity given to `open` (client id and session). The frames given to `send` are
/// numbered 1, 2, 3 ... from `open` on, and `settled` tells how far the broker has handled them.
class MessagingChannelLink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void open(const QCborMap& identity) = 0;
    virtual void close() = 0;
    /// The frame's number, or 0 when the channel is not open and the frame is dropped.
    virtual qint64 send(QCborMap frame) = 0;

Q_SIGNALS:
    void opened();
    /// A frame from the broker other than the acknowledgement of "connect".
    void frameReceived(const QCborMap& frame);
    /// The broker has handled the frames up to number `frames`: what it refused among them was reported
    /// through `frameReceived` before.
    void settled(qint64 frames);
    void failed();
};

/// Streams frames both ways over one WebSocket, one binary message per frame. A connection that dies without
/// closing (a network gone, a broker that stopped answering) takes what is sent into it without a word, so the
/// link pings the broker every `heartbeatMs` and fails when a ping is still unanswered at the next one. The
/// broker reads a connection in order and answers a refused frame at once, so a pong settles every frame
/// sent before its ping.
class StreamChannelLink final : public MessagingChannelLink {
    Q_OBJECT

public:
    explicit StreamChannelLink(QUrl address, QObject* parent = nullptr);
    ~StreamChannelLink() override;

    void open(const QCborMap& identity) override;
    void close() override;
    qint64 send(QCborMap frame) override;

    static int heartbeatMs;

private:
    void write(const QCborMap& frame);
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
    qint64 sent = 0;
    qint64 sentAtPing = 0;
};

/// Posts every frame to the broker over HTTP, one request at a time so that the order holds, and asks for
/// waiting messages every `pollIntervalMs`. Each answer settles its frame.
class PollChannelLink final : public MessagingChannelLink {
    Q_OBJECT

public:
    explicit PollChannelLink(QUrl address, QObject* parent = nullptr);
    ~PollChannelLink() override;

    void open(const QCborMap& identity) override;
    void close() override;
    qint64 send(QCborMap frame) override;

    static int pollIntervalMs;

private:
    /// A frame of the link's own ("connect", "poll") has the number 0.
    struct Outgoing {
        QCborMap frame;
        qint64 number = 0;
    };

    void post(const QCborMap& frame, qint64 number = 0);
    void next();
    void answered(QNetworkReply* reply, bool isConnect, qint64 number);
    void fail();

    QUrl address;
    QCborMap identity;
    QNetworkAccessManager network;
    QList<Outgoing> outgoing;
    qint64 sent = 0;
    QPointer<QNetworkReply> inFlight;
    QTimer poller;
    bool isOpen = false;
    bool isClosed = true;
};
