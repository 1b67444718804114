#pragma once

#include "Accounts.h"
#include "DocumentStore.h"

#include <QCborMap>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWebSocket>

#include <memory>

/// The messaging broker of the stand-in: clients connect over a WebSocket or by polling over HTTP, subscribe to
/// a destination with a `docId = '...'` selector and publish messages that reach every other matching
/// subscriber. Every frame names a session. A subscriber must be able to read the document; a publisher must
/// be the `userId` it names in the body, and must hold the edit right for anything other than the session
/// and preview messages. A client whose channel breaks, or that stops polling, keeps its subscription for a grace
/// period: what passes it meanwhile waits, and is handed over in order once it connects and subscribes again.
class MessageBroker final : public QObject {
    Q_OBJECT

public:
    MessageBroker(Accounts& accounts, DocumentStore& store, QObject* parent = nullptr);
    ~MessageBroker() override;

    /// Takes a WebSocket connection whose handshake is done; one on another path is closed.
    void addStream(std::unique_ptr<QWebSocket> socket);
    /// Answers one frame that a polling client posted.
    QByteArray poll(const QByteArray& request);

    /// Whether the streaming channel takes connections; tests turn it off to leave clients only the polling one.
    bool acceptsStreams() const { return streamsOpen; }
    void setAcceptsStreams(bool open) { streamsOpen = open; }
    /// Whether the polling channel answers; with both channels off, clients are as good as offline.
    bool acceptsPolls() const { return pollsOpen; }
    void setAcceptsPolls(bool open) { pollsOpen = open; }

    /// How long a client that went away keeps its subscription and what waits for it; tests shorten it.
    qint64 graceMs() const { return grace; }
    void setGraceMs(qint64 ms) { grace = ms; }
    /// Breaks every open streaming channel off, as a lost network would.
    void breakStreams();

private:
    struct Client {
        QString id;
        QString userId;
        QString email;
        QPointer<QWebSocket> socket;
        QString destination;
        QString headerName;
        QString headerValue;
        QList<QCborMap> queue;
        QDateTime lastSeen;
        /// Its stream broke: only a new "connect" takes it up again.
        bool away = false;
        /// Connected again but not yet subscribed again: what passes it waits behind what it missed.
        bool resuming = false;
    };

    QCborMap handle(const QCborMap& frame, QWebSocket* socket);
    QCborMap subscribe(Client& client, const QCborMap& frame);
    QCborMap publish(Client& client, const QCborMap& frame);
    void deliver(const Client& sender, const QCborMap& messageFrame, const QHash<QString, QString>& headers,
        const QString& destination);
    void streamFrame(QWebSocket* socket, const QByteArray& bytes);
    void streamBroke(QWebSocket* socket);
    void handOver(Client& client);
    void dropExpired();

    Accounts& accounts;
    DocumentStore& store;
    QHash<QString, Client> clients;
    QList<QWebSocket*> sockets;
    bool streamsOpen = true;
    bool pollsOpen = true;
    qint64 grace = 60'000;
};
