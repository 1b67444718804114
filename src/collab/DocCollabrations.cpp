/*
 * Shares edits, presence and previews between the users who have one document open. Incoming
 * messages enter at handleMessage, which filters them and passes them to previewMessage or
 * documentMessage; document operations end in replay. Outgoing ones are built by message, which
 * stamps the document and the user, and leave through publish. Presence changes end in recompute,
 * whose result, boolLiveUpdate, decides whether sendOperation sends at all. startBlazeDS comes
 * first, because without a client the sending methods do nothing.
 */
#include "collab/DocCollabrations.h"

#include "base/ManageModel.h"
#include "components/CustomAlert.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "operations/CollabConstants.h"
#include "operations/OperationRegistry.h"
#include "platform/messaging/MessagingClient.h"
#include "view/PageHost.h"

#include <QCborArray>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <climits>
#include <utility>

namespace {

using namespace CollabConstants;

const QString kInfo = QStringLiteral("info");
const QString kNearId = QStringLiteral("nearID");

// A missing key and a value that is not text both read as an empty string, so callers test for
// empty and not for presence.
QString textOf(const QCborMap& body, const char* key)
{
    return body.value(QLatin1String(key)).toString();
}

/// A picture path from a peer names a picture inside the package: relative, without "..", without a scheme.
bool isPackagePicturePath(const QString& path)
{
    // An empty path names no picture, so there is nothing to refuse.
    if (path.isEmpty())
        return true;
    // The colon rules out a scheme such as "file:" and a drive letter such as "C:" alike.
    if (path.startsWith(u'/') || path.startsWith(u'\\') || path.contains(u':'))
        return false;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    // Both kinds of slash separate segments, so "a\..\b" is refused like "a/../b". Only a whole
    // segment counts: "a..b.png" passes.
    const QStringList segments = path.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !segments.contains(QStringLiteral(".."));
}

// An image change keeps its one path under objChange. A style change holds a list of records, and
// those with a baImage key have the path in value; a single bad record refuses the whole
// operation, so it is never applied in part.
bool carriesSafePictures(const QString& action, const QJsonObject& data)
{
    if (action == OPERATION_IMAGE_CHANGE)
        return isPackagePicturePath(data.value(u"objChange").toObject().value(u"path").toString());
    if (action == OPERATION_STYLE_CHANGE) {
        for (const QJsonValue entry : data.value(u"arrChange").toArray()) {
            const QJsonObject record = entry.toObject();
            if (record.contains(u"baImage") && !isPackagePicturePath(record.value(u"value").toString()))
                return false;
        }
    }
    return true;
}

} // namespace

DocCollabrations::DocCollabrations() = default;

DocCollabrations::~DocCollabrations() = default;

void DocCollabrations::startBlazeDS()
{
    const ManageModel& session = ManageModel::instance();
    if (session.arrChannels.isEmpty())
        return;
    // The same user signed in again after the server ended the session: the connection carries on, so that what
    // the broker refused meanwhile reaches the others once, numbered as it was first.
    const bool resumes
        = client && sessionRefused && strConnectedDocId == session.strDocId && strConnectedUser == session.strUserName;
    // Cleared only after the test above has read it. A fresh connection starts without a refusal
    // too, so both ways need the reset.
    sessionRefused = false;
    if (resumes) {
        client->resume(session.strSessionId);
        return;
    }
    stopBlazeDS();
    QList<MessagingClient::Channel> channels;
    for (const MessagingChannel& channel : session.arrChannels)
        channels.append({channel.channelId, channel.channelURI});
    // Kept apart from ManageModel, whose document and user can change while this connection still
    // speaks for the old ones.
    strConnectedDocId = session.strDocId;
    strConnectedUser = session.strUserName;
    client = std::make_unique<MessagingClient>(channels, session.strSessionId);
    connect(client.get(), &MessagingClient::messageReceived, this, &DocCollabrations::handleMessage);
    connect(client.get(), &MessagingClient::refused, this, &DocCollabrations::publishRefused);
    connect(client.get(), &MessagingClient::messagesMissed, this, &DocCollabrations::handleMissed);
    connect(client.get(), &MessagingClient::connectionLost, this, &DocCollabrations::handleConnectionLost);
    // The handlers are connected and the subscription is made before start, so that nothing
    // delivered early goes unheard.
    client->subscribe(DESTINATION, MessagingFrames::equalsSelector(QStringLiteral("docId"), strConnectedDocId));
    client->start();
}

// Sends no notice to the others and leaves the connected document, the user and the presence map
// as they are; sendDocClose is the way out that announces itself and forgets.
void DocCollabrations::stopBlazeDS()
{
    if (!client)
        return;
    // Cut off first, so that nothing stop() sets off still reaches this object.
    client->disconnect(this);
    client->stop();
    // The client may be in the middle of delivering a message to us.
    client.release()->deleteLater();
}

void DocCollabrations::publishRefused(const QString& reason)
{
    if (!collabHost)
        return;
    // A session that times out while the document is open gets every later frame refused; the user hears it
    // at once, and what they do until they sign in again waits in the client rather than being lost to the others.
    if (reason == QLatin1String(MessagingFrames::kSession)) {
        // The exchange lets only the first refusal through to the host. Further frames refused for
        // the same session find the flag already set, until startBlazeDS clears it.
        if (!std::exchange(sessionRefused, true))
            collabHost->sessionEnded();
        return;
    }
    // The rights are read when the document opens, but its author can take them away while it is open. The
    // broker then refuses every edit, and this copy would drift away from everyone else's without a word.
    if (reason == QLatin1String(MessagingFrames::kEditRight) || reason == QLatin1String(MessagingFrames::kReadRight))
        collabHost->editRightWithdrawn();
}

QString DocCollabrations::channelId() const
{
    return client ? client->channelId() : QString();
}

QString DocCollabrations::connectedSession() const
{
    return client ? client->sessionKey() : QString();
}

// The frame that all outgoing messages share. The document id goes in twice, as a header and in
// the body, where handleMessage on the receiving side looks for it; the user id there lets each
// client recognise its own messages.
MessagingMessage DocCollabrations::message(const QString& action) const
{
    MessagingMessage built;
    built.destination = DESTINATION;
    built.headers.insert(QStringLiteral("docId"), strConnectedDocId);
    built.body.insert(QStringLiteral("action"), action);
    built.body.insert(QStringLiteral("docId"), strConnectedDocId);
    built.body.insert(QStringLiteral("userId"), ManageModel::instance().strUserName);
    return built;
}

void DocCollabrations::publish(const MessagingMessage& built)
{
    if (client)
        client->publish(built);
}

// strAction keeps its value between calls, so a caller sets it right before; otherwise the
// previous action would go out again.
void DocCollabrations::send(const QString& receiverId)
{
    if (!client)
        return;
    MessagingMessage built = message(strAction);
    built.body.insert(QStringLiteral("chatMessage"), FIXED_CHAT_MESSAGE);
    if (!receiverId.isEmpty())
        built.body.insert(QStringLiteral("receiverId"), receiverId);
    publish(built);
}

void DocCollabrations::sendDocOpen()
{
    strAction = DOC_OPEN;
    send();
}

void DocCollabrations::sendDocClose()
{
    if (!client)
        return;
    strAction = DOC_CLOSE;
    send();
    // The notice goes out before the channel closes; what is still queued is sent first.
    client->disconnect(this);
    // Ownership passes from the unique_ptr to this object, and the timer deletes the client two
    // seconds later. Meanwhile `client` is already null, so isConnected answers false and a new
    // document can open its own connection beside the closing one.
    MessagingClient* closing = client.release();
    closing->setParent(this);
    QTimer::singleShot(2000, closing, &QObject::deleteLater);
    // Has to come after send, because message takes the document id from strConnectedDocId.
    forget();
}

// The host and strPublicUserId stay, since neither belongs to a single document.
void DocCollabrations::forget()
{
    strConnectedDocId.clear();
    strConnectedUser.clear();
    sessionRefused = false;
    ManageModel::instance().arrOnlineUsers.clear();
    boolLiveUpdate = false;
    inviteAccepted = false;
    strInviter.clear();
}

void DocCollabrations::sendOperation(const OperationPayload& payload)
{
    // With nobody else online there is no one to replay the operation, so it is dropped here and
    // not queued.
    if (!client || !boolLiveUpdate || !PageHosting::instance().isEditPermission())
        return;
    MessagingMessage built = message(payload.name);
    QJsonObject data = payload.fields;
    // The name is repeated inside the data because replay on the other side compares it with the
    // action and drops the message when they differ.
    data.insert(QStringLiteral("name"), payload.name);
    built.body.insert(QStringLiteral("data"), QCborMap::fromJsonObject(data));
    publish(built);
}

void DocCollabrations::sendPreviewNavigation(int previewPageNum, int count)
{
    if (!client)
        return;
    MessagingMessage built = message(START_PREVIEW);
    built.body.insert(QStringLiteral("previewPageNum"), previewPageNum);
    built.body.insert(QStringLiteral("count"), count);
    publish(built);
}

unsigned DocCollabrations::numOnlineUsers() const
{
    unsigned count = 0;
    // The map can hold users whose online flag is false, so its size is not the answer.
    for (const OnlineUser& user : ManageModel::instance().arrOnlineUsers)
        count += user.online ? 1 : 0;
    return count;
}

void DocCollabrations::handleMessage(const MessagingMessage& received)
{
    const QCborMap& body = received.body;
    const QCborValue action = body.value(QStringLiteral("action"));
    const QCborValue sender = body.value(QStringLiteral("userId"));
    const QCborValue docId = body.value(QStringLiteral("docId"));
    // The code below reads these three as text without testing again, so a message lacking one is
    // dropped whole.
    if (!action.isString() || !sender.isString() || !docId.isString())
        return;
    const ManageModel& session = ManageModel::instance();
    // An edit made here is already in this copy; replaying it when it comes back would apply it
    // twice.
    if (sender.toString() == session.strUserName)
        return;
    if (action.toString() == CHAT_MESSAGE || action.toString() == kNearId)
        return;
    // Both have to match: the session may have moved on to another document while a message for
    // the connected one is still arriving.
    if (docId.toString() != strConnectedDocId || docId.toString() != session.strDocId)
        return;
    // Any action with "preview" in its name, in upper or lower case, goes this way and never
    // reaches documentMessage. Standing before the test for the public account, it keeps previews
    // working for that account.
    if (action.toString().toLower().contains(u"preview")) {
        previewMessage(action.toString(), sender.toString(), body);
        return;
    }
    if (!strPublicUserId.isEmpty() && session.strUserName == strPublicUserId)
        return;
    documentMessage(action.toString(), sender.toString(), body);
}

void DocCollabrations::handleMissed(const MessagingMessage& next)
{
    const QString sender = textOf(next.body, "userId");
    const ManageModel& session = ManageModel::instance();
    // The tip names the sender of the first message after the gap, so a message without a sender,
    // from this user or for another document gives none.
    if (sender.isEmpty() || sender == session.strUserName || textOf(next.body, "docId") != strConnectedDocId)
        return;
    notify(AlertKeys::COLLAB_MISSED, sender);
}

void DocCollabrations::handleConnectionLost()
{
    if (boolLiveUpdate)
        UserAlertsController::instance().addNewTip(AlertKeys::COLLAB_LOST);
}

void DocCollabrations::documentMessage(const QString& action, const QString& sender, const QCborMap& body)
{
    ManageModel& session = ManageModel::instance();
    if (action == DOC_OPEN) {
        // A newcomer does not know who is already here, so each user present answers with an info
        // message addressed to it. When B opens a document that A has open, A marks B online and
        // replies; B takes the reply in the info branch below and marks A online, and both go
        // live.
        MessagingMessage info = message(kInfo);
        info.body.insert(QStringLiteral("chatMessage"), QStringLiteral("Doc Open"));
        info.body.insert(QStringLiteral("receiverUserId"), sender);
        publish(info);
        notify(AlertKeys::COLLAB_OPEN, sender);
        clearPending(sender);
        session.updateUser(sender, true);
        recompute();
    } else if (action == DOC_CLOSE) {
        clearPending(sender);
        if (sender.isEmpty())
            return;
        notify(AlertKeys::COLLAB_CLOSE, sender);
        session.updateUser(sender, false);
        recompute();
    } else if (action == kInfo) {
        // The answer is published like any other message, so users it does not name have to pass
        // it over.
        if (textOf(body, "receiverUserId") != session.strUserName)
            return;
        session.updateUser(sender, true);
        recompute();
    } else if (action == INVITE_ACCEPTED_BY_CONSUMER) {
        // Tells the user who accepted which screen the preview is on, without waiting for the next
        // change of page.
        if (collabHost)
            collabHost->sendPreviewNavigation();
        notify(AlertKeys::INVITE_ACCEPT, sender);
        clearPending(sender);
        recompute();
    } else if (action == INVITE_REJECTED_BY_CONSUMER) {
        notify(AlertKeys::INVITE_REJECT, sender);
        clearPending(sender);
        recompute();
    } else if (OperationRegistry::knows(action)) {
        // Only document operations come back to life here; comment operations and unknown names are dropped.
        replay(action, body);
    }
}

void DocCollabrations::previewMessage(const QString& action, const QString& sender, const QCborMap& body)
{
    if (action == COLLAB_INVITE) {
        if (textOf(body, "receiverId") == ManageModel::instance().strUserName)
            showInvitation(sender);
        return;
    }
    // An invitation is handled before this test, since accepting one is what sets the inviter that
    // the test asks for.
    if (!inviteAccepted || sender != strInviter || !collabHost)
        return;
    if (action == START_PREVIEW) {
        const QCborValue page = body.value(QStringLiteral("previewPageNum"));
        const QCborValue count = body.value(QStringLiteral("count"));
        // The numbers are 64 bits wide and are checked before they are narrowed: 4294967297 would
        // otherwise turn into page 1. A page cannot be negative, a count may be.
        if (!page.isInteger() || !count.isInteger() || page.toInteger() < 0 || page.toInteger() > INT_MAX
            || count.toInteger() < INT_MIN || count.toInteger() > INT_MAX)
            return;
        collabHost->collaboratePreview(int(page.toInteger()), int(count.toInteger()));
    } else if (action == CLOSE_PREVIEW) {
        // From here on further preview commands of this inviter are ignored until a new invitation
        // is accepted.
        inviteAccepted = false;
        strInviter.clear();
        collabHost->removePreview();
    } else if (action == PREVIEW_ANNOTATIONS) {
        collabHost->collabratePreviewAnnotations(body.value(QStringLiteral("data")).toMap());
    } else if (action == PREVIEW_ANNOTATION_ERASER) {
        collabHost->collabratePreviewAnnotationEraser();
    }
}

void DocCollabrations::replay(const QString& action, const QCborMap& body)
{
    const QCborValue data = body.value(QStringLiteral("data"));
    if (!data.isMap())
        return;
    QJsonObject fields = data.toMap().toJsonObject();
    // The name in the data has to repeat the action, so that the pictures are checked for the same
    // operation that is then replayed.
    if (fields.value(u"name").toString() != action || !carriesSafePictures(action, fields))
        return;
    // Takes out what sendOperation put in; the payload carries the name in a field of its own.
    fields.remove(QStringLiteral("name"));
    if (OperationRegistry::replay(OperationPayload{action, fields}))
        Q_EMIT operationReplayed(action);
}

void DocCollabrations::showInvitation(const QString& inviter)
{
    const WFModel& tables = WFModel::instance();
    CustomAlert::show(inviter + tables.alertMessage(AlertKeys::REMOTE_INVITE),
        tables.alertTitle(AlertKeys::REMOTE_INVITE), CustomAlert::OK | CustomAlert::CANCEL, nullptr,
        [this, inviter](int detail) {
            // Any answer but OK counts as a refusal and also ends obedience to an inviter accepted
            // earlier. The state is settled before the reply goes out. The callback holds its own
            // copy of the inviter's name, so it does not depend on the message that brought it.
            inviteAccepted = detail == CustomAlert::OK;
            strInviter = inviteAccepted ? inviter : QString();
            strAction = inviteAccepted ? INVITE_ACCEPTED_BY_CONSUMER : INVITE_REJECTED_BY_CONSUMER;
            send();
        });
}

void DocCollabrations::notify(const QString& key, const QString& sender)
{
    // For the sender ann the tip begins with 'ann' in quotes and the table's text follows
    // directly, so a space between the two has to come from the table.
    UserAlertsController::instance().addNewTip(key, u'\'' + sender + u'\'' + WFModel::instance().alertMessage(key));
}

void DocCollabrations::clearPending(const QString& sender)
{
    auto& users = ManageModel::instance().arrOnlineUsers;
    // Looked up with find so that an unknown sender is not added to the map.
    if (auto found = users.find(sender); found != users.end())
        found->invitationPending = false;
}

// Turns live updating on with the first other user online and off with the last. It has to follow
// each change of presence, or sendOperation goes by an outdated flag.
void DocCollabrations::recompute()
{
    boolLiveUpdate = numOnlineUsers() > 0;
}
