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
/// and preview messages.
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
    };

    QCborMap handle(const QCborMap& frame, QWebSocket* socket);
    QCborMap subscribe(Client& client, const QCborMap& frame);
    QCborMap publish(Client& client, const QCborMap& frame);
    void deliver(const Client& sender, const QCborMap& messageFrame, const QHash<QString, QString>& headers,
        const QString& destination);
    void streamFrame(QWebSocket* socket, const QByteArray& bytes);
    void dropIdlePollers();

    Accounts& accounts;
    DocumentStore& store;
    QHash<QString, Client> clients;
    QList<QWebSocket*> sockets;
    bool streamsOpen = true;
};
