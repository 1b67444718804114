#pragma once

#include "base/Services.h"
#include "operations/OperationCanvas.h"
#include "operations/OperationPayload.h"
#include "platform/messaging/MessagingFrames.h"

#include <QCborMap>
#include <QObject>
#include <QString>

#include <memory>

class MessagingClient;

/// What the collaboration service asks of the screen controller to follow another user's preview; the shell
/// implements it.
class CollabHost {
public:
    virtual ~CollabHost() = default;
    /// Enters the preview at that screen, or moves the running preview there.
    virtual void collaboratePreview(int intPageNumber, int intCount) = 0;
    /// Leaves the preview for the editor.
    virtual void removePreview() = 0;
    virtual void collabratePreviewAnnotations(const QCborMap& data) = 0;
    virtual void collabratePreviewAnnotationEraser() = 0;
    /// Publishes the preview's current screen, when the preview is up and an invitation of this user is out.
    virtual void sendPreviewNavigation() = 0;
    /// The server refused this user's edits of the open document: the right to change it was taken away
    /// after it was opened.
    virtual void editRightWithdrawn() = 0;
    /// The server no longer knows the session that the connection speaks for.
    virtual void sessionEnded() = 0;
};

/// Live collaboration on the open online document, one instance: publishes the user's operations and presence
/// on the destination "Mockup", replays the operations of the others, keeps the presence map of `ManageModel`
/// and follows the preview of the user whose invitation was accepted.
///
/// The connection belongs to the document it was opened for. After its own "DocClose" it disconnects and
/// forgets presence, `boolLiveUpdate` and the accepted invitation, so nothing of one document reaches the next.
/// Once the server has refused the session, what the user publishes waits until the same user signs in again
/// with the same document open; the connection then carries on under the new session.
class DocCollabrations final : public QObject, public OperationPublisher {
    Q_OBJECT

public:
    static DocCollabrations& instance() { return Services::current().get<DocCollabrations>(); }
    ~DocCollabrations() override;

    static inline const QString DESTINATION = QStringLiteral("Mockup");
    static inline const QString FIXED_CHAT_MESSAGE = QStringLiteral("Another user has updated this document");

    /// Opens the connection for the current document (`strDocId`) over the announced channels; without
    /// channels it does nothing. An earlier connection is released first.
    void startBlazeDS();
    void stopBlazeDS();
    bool isConnected() const { return client != nullptr; }
    /// The id of the messaging channel in use, empty while none is open.
    QString channelId() const;
    /// The document the connection was opened for.
    QString connectedDocId() const { return strConnectedDocId; }
    /// The session the connection speaks for, empty while there is none.
    QString connectedSession() const;

    /// Publishes `strAction` with the fixed chat text and, when given, the receiver.
    void send(const QString& receiverId = {});
    void sendDocOpen();
    /// The last message for the document: then the connection closes and presence is forgotten.
    void sendDocClose();
    bool isLiveUpdate() const override { return boolLiveUpdate; }
    void sendOperation(const OperationPayload& payload) override;
    void sendPreviewNavigation(int previewPageNum, int count);
    unsigned numOnlineUsers() const;

    void setHost(CollabHost* host) { collabHost = host; }
    /// The public account's user name, a setting: while signed in as it, no document message is applied.
    QString strPublicUserId;

    QString strAction;
    bool boolLiveUpdate = false;
    bool inviteAccepted = false;

    /// Handles one delivered message; the consumer's handler.
    void handleMessage(const MessagingMessage& message);
    /// Tells the user that messages of another user were lost before `next`: the two copies may differ now.
    void handleMissed(const MessagingMessage& next);
    /// Tells the user, while others have the document open, that the connection broke.
    void handleConnectionLost();

Q_SIGNALS:
    /// A received operation was replayed on the open document.
    void operationReplayed(const QString& name);

private:
    friend class ::Services;
    DocCollabrations();

    MessagingMessage message(const QString& action) const;
    void publish(const MessagingMessage& message);
    void documentMessage(const QString& action, const QString& sender, const QCborMap& body);
    void previewMessage(const QString& action, const QString& sender, const QCborMap& body);
    void replay(const QString& action, const QCborMap& body);
    void publishRefused(const QString& reason);
    void showInvitation(const QString& inviter);
    void notify(const QString& key, const QString& sender);
    void clearPending(const QString& sender);
    void recompute();
    void forget();

    std::unique_ptr<MessagingClient> client;
    QString strConnectedDocId;
    /// The account the connection was opened for.
    QString strConnectedUser;
    bool sessionRefused = false;
    /// The user whose preview invitation was accepted: preview commands are obeyed from no one else.
    QString strInviter;
    CollabHost* collabHost = nullptr;
};
