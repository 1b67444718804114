#include "collab/DocCollabrations.h"

#include "base/ManageModel.h"
#include "components/AppStage.h"
#include "components/CustomAlert.h"
#include "components/CustomPanelButton.h"
#include "components/OverlayLayer.h"
#include "components/UserAlertsController.h"
#include "operations/AddDeleteControlOperations.h"
#include "operations/ControlTree.h"
#include "operations/GroupOperations.h"
#include "operations/ImageOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/OperationFixture.h"
#include "operations/PropertyOperations.h"
#include "operations/ScreenOperations.h"
#include "operations/StyleOperations.h"
#include "operations/TextDataOperations.h"
#include "standin/DocumentMessage.h"
#include "view/QuietPageHost.h"

#ifdef PLANDRA_HAVE_STANDIN
#include "launcher/StandinProcess.h"
#include "platform/messaging/MessagingChannels.h"
#include "platform/messaging/MessagingClient.h"
#include "platform/Zip.h"
#include "StandinClient.h"
#endif

#include <QCborArray>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Screen indexes in the tests count from zero: 0 is "One" with the labels c1 and c2, and 1 is
// "Two", which is empty.
const QString kDocument = QStringLiteral(
    R"(<wfcontent><pages><page id="A" name="One"><controls>)"
    R"(<control name="Label" id="c1"><transform x="5" y="5" width="30" height="20" minwidth="5" minheight="5"/></control>)"
    R"(<control name="Label" id="c2"><transform x="50" y="5" width="30" height="20" minwidth="5" minheight="5"/></control>)"
    R"(</controls></page><page id="B" name="Two"><controls/></page></pages>)"
    R"(<masterComponents/></wfcontent>)");

// The defaults name the open document and a user other than the one signed in, so a test overrides
// just the part it wants to be wrong.
MessagingMessage fromPeer(const QString& action, const QString& docId = QStringLiteral("D1"),
    const QString& userId = QStringLiteral("peer@example.org"))
{
    return documentMessage(docId, userId, action);
}

// The operation's name travels twice, as the message's action and as "name" inside its data. The
// service compares them: a message whose two names differ is dropped, as a test below shows.
MessagingMessage operation(const QString& action, const QJsonObject& fields)
{
    MessagingMessage message = fromPeer(action);
    QJsonObject data = fields;
    data.insert(QStringLiteral("name"), action);
    message.body.insert(QStringLiteral("data"), QCborMap::fromJsonObject(data));
    return message;
}

// Keeps the page and count of each preview request in order of arrival and counts the removals.
// The other callbacks are left empty because no test here looks at them.
class RecordingHost final : public CollabHost {
public:
    void collaboratePreview(int page, int count) override { followed.append({page, count}); }
    void removePreview() override { ++removed; }
    void collabratePreviewAnnotations(const QCborMap&) override { }
    void collabratePreviewAnnotationEraser() override { }
    void sendPreviewNavigation() override { }
    void editRightWithdrawn() override { }
    void sessionEnded() override { }

    QList<std::pair<int, int>> followed;
    int removed = 0;
};

/// A screen host of a user who may only view the document.
class ViewOnlyHost final : public QuietPageHost<> {
public:
    bool isEditPermission() const override { return false; }
    void updateScope(const XmlNode&, bool) override { }
    void clearSelection() override { }
};

/// The service signed in as "me@example.org" with document D1 open; messages are handed to it as the
/// consumer would.
class Collaboration : public OperationTest {
protected:
    void SetUp() override
    {
        open(kDocument, true);
        // User and document must be in the session before the service starts, since it connects
        // for the document named there at that moment.
        ManageModel& session = ManageModel::instance();
        session.strUserName = QStringLiteral("me@example.org");
        session.strDocId = QStringLiteral("D1");
        // An unreachable channel: the service is connected for D1, and what it publishes goes nowhere.
        session.arrChannels = {{QStringLiteral("stream"), QStringLiteral("ws://127.0.0.1:9/messaging/stream")}};
        collab.startBlazeDS();
        // With the service as publisher, operations that a test runs as the user's own edits go
        // out through the same object that receives the peer's messages.
        OperationServices::instance().publisher = &collab;
    }

    QString screenName(int index) const { return model.xmlPages.elements(u"page").at(index).attribute(u"name"); }

    // This is the one shared instance and not a fresh object for each test, so whatever a test
    // plugs into it has to be unplugged again.
    DocCollabrations& collab = DocCollabrations::instance();
};

TEST_F(Collaboration, ReplaysAPeersOperationUnrecordedAndKeepsItsPresence)
{
    // The spy counts operations that were really applied. Notices such as DocOpen do not add to
    // it, which is why one replay is expected after two messages.
    QSignalSpy replayed(&collab, &DocCollabrations::operationReplayed);
    collab.handleMessage(fromPeer(QStringLiteral("DocOpen")));
    EXPECT_TRUE(collab.boolLiveUpdate);
    EXPECT_EQ(collab.numOnlineUsers(), 1u);

    // Index 1 is the screen "Two". Its new name then identifies it after the deletion further
    // down.
    collab.handleMessage(operation(QStringLiteral("RenamePageOperation"),
        {{QStringLiteral("intPageNumber"), 1}, {QStringLiteral("strChangedName"), QStringLiteral("Renamed")}}));
    EXPECT_EQ(screenName(1), u"Renamed");
    EXPECT_EQ(replayed.size(), 1);
    EXPECT_TRUE(manager.arrUndoStack().empty()) << "a replay is not recorded";

    // A view-only receiver still follows a deleted screen, so that later edits find the same screens.
    ViewOnlyHost viewOnly;
    PageHosting::instance().install(&viewOnly);
    // Deleting index 0 removes "One", so the renamed screen moves from index 1 to 0. If the
    // view-only user skipped this, a later message for index 0 would change the wrong screen.
    collab.handleMessage(operation(QStringLiteral("DeletePageOperation"), {{QStringLiteral("intPageNumber"), 0}}));
    ASSERT_EQ(model.xmlPages.elements(u"page").size(), 1);
    EXPECT_EQ(screenName(0), u"Renamed");
    // The host is a local object, so it is uninstalled while it still exists.
    PageHosting::instance().install(nullptr);

    // This message carries no receiver, and its sender has not announced itself with DocOpen. The
    // count must therefore stay at the one peer who did.
    collab.handleMessage(fromPeer(QStringLiteral("info"), QStringLiteral("D1"), QStringLiteral("third@example.org")));
    EXPECT_EQ(collab.numOnlineUsers(), 1u) << "an info addressed to nobody changes nothing";
    collab.handleMessage(fromPeer(QStringLiteral("DocClose")));
    EXPECT_FALSE(collab.boolLiveUpdate);
}

// Starts from a rename that would be applied, spoils one thing in each copy, and adds messages
// that are wrong in other ways. The document must come out identical and nothing may count as
// replayed.
TEST_F(Collaboration, DropsForeignMalformedAndUnsafeMessagesWithoutChange)
{
    collab.handleMessage(fromPeer(QStringLiteral("DocOpen")));
    QSignalSpy replayed(&collab, &DocCollabrations::operationReplayed);
    const QJsonObject rename{
        {QStringLiteral("intPageNumber"), 0}, {QStringLiteral("strChangedName"), QStringLiteral("X")}};
    MessagingMessage otherDoc = operation(QStringLiteral("RenamePageOperation"), rename);
    otherDoc.body.insert(QStringLiteral("docId"), QStringLiteral("D2"));
    // A message under the user's own id is an echo of an edit this application has already made;
    // applying it would do the edit twice.
    MessagingMessage mine = operation(QStringLiteral("RenamePageOperation"), rename);
    mine.body.insert(QStringLiteral("userId"), QStringLiteral("me@example.org"));
    MessagingMessage misnamed = operation(QStringLiteral("RenamePageOperation"), rename);
    misnamed.body.insert(QStringLiteral("action"), QStringLiteral("RenamePageOperationX"));
    MessagingMessage noData = fromPeer(QStringLiteral("RenamePageOperation"));
    // The page number is a text where a number is expected. Reading it as 0 would rename the first
    // screen, so the message has to be refused and not converted.
    MessagingMessage badField = operation(QStringLiteral("RenamePageOperation"),
        {{QStringLiteral("intPageNumber"), QStringLiteral("zero")}, {QStringLiteral("strChangedName"), u"X"_qs}});
    MessagingMessage numberSender = operation(QStringLiteral("RenamePageOperation"), rename);
    numberSender.body.insert(QStringLiteral("userId"), 5);
    MessagingMessage comment = operation(QStringLiteral("AddCommentOperation"), {});
    const QJsonObject rect{{u"x"_qs, 0}, {u"y"_qs, 0}, {u"width"_qs, 10}, {u"height"_qs, 10}};
    // Builds a picture change that differs only in its path. The list below uses it for an
    // absolute path, one that climbs out of the Pictures folder, one with a drive letter and a
    // file URL.
    const auto picture = [&](const QString& path) {
        return operation(QStringLiteral("ImageChangeOperation"),
            {{u"intPageNumber"_qs, 0}, {u"arrControlsID"_qs, QJsonArray{}},
                {u"objChange"_qs, QJsonObject{{u"path"_qs, path}, {u"rect"_qs, rect}}}});
    };
    // A style change can carry a picture path too, so the path rule has to hold there as well as
    // in the picture operation.
    const QJsonObject styled{
        {u"prop"_qs, u"imagePath"_qs}, {u"value"_qs, u"Pictures/../../x.png"_qs}, {u"baImage"_qs, u""_qs}};
    MessagingMessage stylePicture = operation(QStringLiteral("StyleChangeOperation"),
        {{u"intPageNumber"_qs, 0}, {u"arrControlsID"_qs, QJsonArray{}}, {u"arrChange"_qs, QJsonArray{styled}}});

    // Coordinate i belongs to control i: lists of other lengths would move or size only some of them.
    const QJsonArray both{u"c1"_qs, u"c2"_qs};
    // Two controls but one coordinate: c1 would move to 90, 90 and c2 would have none. The whole
    // message is refused, so c1 must stay where it was too.
    MessagingMessage shortMove = operation(QStringLiteral("MoveOperation"),
        {{u"intPageNumber"_qs, 0}, {u"arrControlsID"_qs, both},
            {u"arrCurrMoveCoords"_qs, QJsonArray{QJsonObject{{u"x"_qs, 90}, {u"y"_qs, 90}}}}});
    MessagingMessage shortScale = operation(QStringLiteral("ScaleOperation"),
        {{u"intPageNumber"_qs, 0}, {u"arrControlsID"_qs, both}, {u"arrCurrScaleCoords"_qs, QJsonArray{rect}}});

    const MessagingMessage dropped[] = {otherDoc, mine, misnamed, noData, badField, numberSender, comment, shortMove,
        shortScale, picture(u"/etc/passwd"_qs), picture(u"Pictures/../../secret.png"_qs), picture(u"C:/x.png"_qs),
        picture(u"file:///x.png"_qs), stylePicture};
    // Taken after DocOpen and before the first bad message, so a difference later can only come
    // from the messages in the list.
    const XmlNode before = snapshot();
    for (const MessagingMessage& message : dropped)
        collab.handleMessage(message);
    EXPECT_SAME_XML(model.xmlContent, before);
    EXPECT_TRUE(replayed.isEmpty());

    // The same rename, unspoiled this time, is still dropped once the signed-in user is the public
    // account. That makes the account the only reason for refusing it.
    collab.strPublicUserId = QStringLiteral("me@example.org");
    collab.handleMessage(operation(QStringLiteral("RenamePageOperation"), rename));
    EXPECT_SAME_XML(model.xmlContent, before) << "the public account applies no document message";
}

TEST_F(Collaboration, ForgetsPresenceAfterItsOwnDocCloseAndPublishesNoMore)
{
    collab.handleMessage(fromPeer(QStringLiteral("DocOpen")));
    ASSERT_TRUE(collab.boolLiveUpdate);
    // The session moves on to another document before the old one is closed. The service must go
    // by the document it connected for, or the closing notice would name D2 and the peers of D1
    // would not learn of it.
    ManageModel::instance().strDocId = QStringLiteral("D2");
    EXPECT_EQ(collab.connectedDocId(), u"D1");
    collab.sendDocClose();
    EXPECT_FALSE(collab.isConnected());
    EXPECT_FALSE(collab.boolLiveUpdate);
    EXPECT_EQ(collab.numOnlineUsers(), 0u);
    EXPECT_TRUE(ManageModel::instance().arrOnlineUsers.isEmpty());

    // The message is well formed and comes from a peer, so only the closed connection can keep the
    // first screen's name at "One".
    collab.handleMessage(operation(QStringLiteral("RenamePageOperation"),
        {{QStringLiteral("intPageNumber"), 0}, {QStringLiteral("strChangedName"), QStringLiteral("Late")}}));
    EXPECT_EQ(screenName(0), u"One") << "nothing is applied once the document's connection is closed";
}

TEST_F(Collaboration, FollowsPreviewCommandsOfTheAcceptedInviterOnly)
{
    QWidget window;
    window.resize(800, 600);
    // The layer is a child of the window, which deletes it at the end of the test. The invitation
    // box and the toasts need such a layer to appear on.
    AppStage::instance().setLayer(new OverlayLayer(&window));
    RecordingHost host;
    collab.setHost(&host);

    MessagingMessage startPreview = fromPeer(QStringLiteral("StartPreview"));
    startPreview.body.insert(QStringLiteral("previewPageNum"), 1);
    startPreview.body.insert(QStringLiteral("count"), 3);
    // Sent before any invitation and kept for reuse: the identical message is followed later, so
    // acceptance is what makes the difference.
    collab.handleMessage(startPreview);
    EXPECT_TRUE(host.followed.isEmpty()) << "without an accepted invitation";

    MessagingMessage invite = fromPeer(QStringLiteral("PreviewCollaborationInvite"));
    // An invitation names the user it is meant for, here the one who is signed in.
    invite.body.insert(QStringLiteral("receiverId"), QStringLiteral("me@example.org"));
    collab.handleMessage(invite);
    CustomAlert* box = CustomAlert::current();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith(u"peer@example.org"));
    // The first button is the one that accepts. The wait after it runs the event loop, so the
    // answer may take effect after the click has returned.
    box->buttons().first()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return collab.inviteAccepted; }, 2000));

    // A stranger's copy goes in first and the inviter's own message second. A single recorded
    // entry, page 1 of 3, therefore shows that only the inviter was followed.
    MessagingMessage fromOther = startPreview;
    fromOther.body.insert(QStringLiteral("userId"), QStringLiteral("other@example.org"));
    collab.handleMessage(fromOther);
    collab.handleMessage(startPreview);
    ASSERT_EQ(host.followed.size(), 1);
    EXPECT_EQ(host.followed.first(), std::pair(1, 3));
    MessagingMessage closeFromOther = fromPeer(QStringLiteral("ClosePreview"), u"D1"_qs, u"other@example.org"_qs);
    collab.handleMessage(closeFromOther);
    EXPECT_EQ(host.removed, 0);
    // The inviter's close ends the preview and also uses up the acceptance, so a further preview
    // needs a new invitation.
    collab.handleMessage(fromPeer(QStringLiteral("ClosePreview")));
    EXPECT_EQ(host.removed, 1);
    EXPECT_FALSE(collab.inviteAccepted);
    // The recording host dies with this test, while the service lives on and would keep a pointer
    // to it.
    collab.setHost(nullptr);
}

// The messaging client says when the connection broke and when a peer's messages were lost on the way: either way
// the two copies may differ, and the user is told.
TEST_F(Collaboration, TellsOfALostConnectionAndOfAPeersChangesThatDidNotArrive)
{
    QWidget window;
    window.resize(800, 600);
    AppStage::instance().setLayer(new OverlayLayer(&window));
    UserAlertsController& alerts = UserAlertsController::instance();
    collab.handleConnectionLost();
    EXPECT_EQ(alerts.toast(), nullptr) << "alone with the document, nobody's changes go astray";
    collab.handleMessage(fromPeer(QStringLiteral("DocOpen")));
    // Clears any toast that the peer's arrival may have brought up, so that the next one can only
    // be about the connection.
    alerts.forceClose();
    collab.handleConnectionLost();
    ASSERT_NE(alerts.toast(), nullptr);
    EXPECT_EQ(alerts.toast()->title(), u"Connection lost");
    alerts.forceClose();

    // The first message is the user's own and the second belongs to another document. Neither
    // means that this copy lacks a peer's change.
    collab.handleMissed(fromPeer(QStringLiteral("MoveOperation"), u"D1"_qs, u"me@example.org"_qs));
    collab.handleMissed(fromPeer(QStringLiteral("MoveOperation"), u"D2"_qs));
    EXPECT_EQ(alerts.toast(), nullptr) << "only another user's messages of this document count";
    collab.handleMissed(fromPeer(QStringLiteral("MoveOperation")));
    ASSERT_NE(alerts.toast(), nullptr);
    EXPECT_EQ(alerts.toast()->title(), u"Changes missed");
    EXPECT_TRUE(alerts.toast()->message().startsWith(u"'peer@example.org' made changes that did not reach you"));
    alerts.forceClose();
}

#ifdef PLANDRA_HAVE_STANDIN

/// The stand-in server, on which "owner@example.org" has uploaded the document as "Shared"; clients poll it for
/// messages often.
struct SharedOnServer {
    // This is a static setting, so the 20 milliseconds stay in force for polling clients created
    // later as well.
    SharedOnServer() { PollChannelLink::pollIntervalMs = 20; }

    StandinProcess server;
    StandinTest::Client owner{server.baseAddress()};
    QString ownerSession = owner.join(QStringLiteral("owner@example.org"));
    QString docId = owner
                        .upload(ownerSession, QStringLiteral("Shared"),
                            Zip::write({{QStringLiteral("content.xml"), kDocument.toUtf8()}}).bytes)
                        .text("/*/doc/@id");
};

/// Two users of one document on the stand-in server: this application signed in as the editor, and the
/// owner's client as a bare messaging client.
TEST_F(Collaboration, TakesTurnsWithAPeerOverEitherChannelWithoutEcho)
{
    SharedOnServer shared;
    auto& [server, owner, ownerSession, docId] = shared;
    ASSERT_FALSE(server.baseAddress().isEmpty());
    StandinTest::Client editor(server.baseAddress());
    const QString editorSession = editor.join(QStringLiteral("editor@example.org"));
    ASSERT_EQ(
        server.control(QStringLiteral("grant?docId=%1&email=editor@example.org&read=true&edit=true").arg(docId)), "ok");
    QList<MessagingChannel> announced;
    for (const QString& entry :
        owner.post(QStringLiteral("getAppsInfoX.do")).text("//messaging/channels/@supported").split(u',')) {
        announced.append({entry.section(u'|', 0, 0), entry.section(u'|', 1)});
    }
    ASSERT_EQ(announced.size(), 2);

    // The whole exchange is run once for each announced channel, starting from a freshly opened
    // document, so that both carry the same conversation.
    for (const MessagingChannel& channel : announced) {
        open(kDocument, true);
        ManageModel& session = ManageModel::instance();
        session.strUserName = QStringLiteral("editor@example.org");
        session.strSessionId = editorSession;
        session.strDocId = docId;
        session.arrChannels = {channel};
        // Starting again for the same document leaves one subscription.
        collab.startBlazeDS();
        collab.startBlazeDS();
        OperationServices::instance().publisher = &collab;
        QSignalSpy replayed(&collab, &DocCollabrations::operationReplayed);

        MessagingClient peer({{channel.channelId, channel.channelURI}}, ownerSession);
        QSignalSpy peerHeard(&peer, &MessagingClient::messageReceived);
        peer.subscribe(DocCollabrations::DESTINATION, MessagingFrames::equalsSelector(QStringLiteral("docId"), docId));
        // The spy is in place before the start, because a channel that opened earlier than that
        // would go unnoticed and the wait would time out.
        QSignalSpy opened(&peer, &MessagingClient::channelOpened);
        peer.start();
        ASSERT_TRUE(opened.wait(5000));
        const auto peerMessage = [&](const QString& action) {
            return fromPeer(action, shared.docId, QStringLiteral("owner@example.org"));
        };
        // Picks the messages of one action out of everything the peer has received so far, in
        // order of arrival. It reads the spy anew at each call, so it can serve as the condition
        // of a wait.
        const auto heard = [&](const QString& action) {
            QList<MessagingMessage> found;
            for (const QList<QVariant>& signal : std::as_const(peerHeard)) {
                const auto message = signal.at(0).value<MessagingMessage>();
                if (message.body.value(u"action"_qs).toString() == action)
                    found.append(message);
            }
            return found;
        };
        // The service subscribes as it connects; until then the peer's notice may pass unheard, so it repeats it.
        QElapsedTimer sinceNotice;
        // The timer is invalid until the first notice, so that one goes out at once. Later ones
        // follow after more than 200 milliseconds, and they stop when the service counts the peer
        // as present.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (!collab.boolLiveUpdate && (!sinceNotice.isValid() || sinceNotice.elapsed() > 200)) {
                    peer.publish(peerMessage(QStringLiteral("DocOpen")));
                    sinceNotice.start();
                }
                return collab.boolLiveUpdate;
            },
            5000));
        // A newcomer's notice is answered with an "info" addressed to that newcomer, which is how
        // the owner learns that the editor is already there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !heard(u"info"_qs).isEmpty(); }, 5000));
        EXPECT_EQ(heard(u"info"_qs).first().body.value(u"receiverUserId"_qs).toString(), u"owner@example.org");

        MessagingMessage rename = peerMessage(QStringLiteral("RenamePageOperation"));
        QCborMap data;
        data.insert(u"name"_qs, u"RenamePageOperation"_qs);
        data.insert(u"intPageNumber"_qs, 0);
        data.insert(u"strChangedName"_qs, u"From the owner"_qs);
        rename.body.insert(u"data"_qs, data);
        peer.publish(rename);
        ASSERT_TRUE(QTest::qWaitFor([&] { return screenName(0) == u"From the owner"_qs; }, 5000));
        EXPECT_TRUE(manager.arrUndoStack().empty());
        EXPECT_EQ(replayed.size(), 1);

        // The two flags make this a user's edit: it is recorded for undo and it is published. The
        // replayed rename before it must do neither.
        auto own = std::make_shared<RenamePageOperation>(1, QStringLiteral("From the editor"));
        own->isUndoable = true;
        own->isCollaboration = true;
        own->doOperation();
        // DocClose is published last, so its arrival marks the moment to count. One rename, the
        // editor's, means that the owner's rename was not echoed back.
        collab.sendDocClose();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !heard(u"DocClose"_qs).isEmpty(); }, 5000));
        const QList<MessagingMessage> renames = heard(u"RenamePageOperation"_qs);
        ASSERT_EQ(renames.size(), 1) << "the replayed rename is not sent back";
        EXPECT_EQ(
            renames.first().body.value(u"data"_qs).toMap().value(u"strChangedName"_qs).toString(), u"From the editor");
        EXPECT_EQ(heard(u"DocClose"_qs).first().headers.value(u"docId"_qs), docId);
        peer.stop();
    }
}

/// The document that a list of operations makes, and what they publish, worked out in an application of its own.
std::pair<XmlNode, QList<OperationPayload>> editedElsewhere(
    const QString& document, const QList<std::function<void(UndoRedoManager&)>>& steps)
{
    // While this object lives, the instance() calls below and inside the steps reach its services
    // and not the fixture's. It must therefore come before them.
    Services elsewhere;
    WFControlModel& model = WFControlModel::instance();
    model.setDocument(parseDocument(document), parseDocument(QStringLiteral("<wfcomments/>")),
        parseDocument(QStringLiteral("<manifest/>")));
    model.isWebEnabled = true;
    for (const XmlNode& page : model.xmlPages.elements(u"page"))
        DataHelper::instance().addPage(ScreenViewPtr(new FakeScreen(page)));
    model.setIsDocumentRendered(true);
    FakeCanvas canvas;
    FakePublisher publisher;
    OperationServices::instance().canvas = &canvas;
    OperationServices::instance().publisher = &publisher;
    // The undo manager is looked up here and passed in, so a step does not hold on to the
    // fixture's manager from when the list was written.
    for (const auto& step : steps)
        step(UndoRedoManager::instance());
    // The content is copied deeply because the model it belongs to goes away when this function
    // returns.
    return {model.xmlContent.deepCopy(), publisher.sent};
}

/// Runs an operation as the user's own edit: recorded and published.
std::function<void(UndoRedoManager&)> run(std::function<std::shared_ptr<DocumentOperation>()> make)
{
    return [make](UndoRedoManager&) {
        auto operation = make();
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    };
}

// The sender makes the edits in services of its own, and the viewer receives only the published
// payloads, over the polling channel. Equal documents at the end show that the payloads carry
// enough to repeat each edit, including undo and redo.
TEST_F(Collaboration, EndsWithThePeersDocumentAfterEveryKindOfEditOverThePollingChannel)
{
    SharedOnServer shared;
    auto& [server, owner, ownerSession, docId] = shared;
    ASSERT_FALSE(server.baseAddress().isEmpty());
    StandinTest::Client viewer(server.baseAddress());
    const QString viewerSession = viewer.join(QStringLiteral("viewer@example.org"));
    ASSERT_EQ(server.control(QStringLiteral("grant?docId=%1&email=viewer@example.org&read=true").arg(docId)), "ok");
    // Takes the second announced entry, the polling one: the first cut drops everything up to the
    // comma, the second everything up to the bar, which leaves the address.
    const QString poll = owner.post(QStringLiteral("getAppsInfoX.do"))
                             .text("//messaging/channels/@supported")
                             .section(u',', 1)
                             .section(u'|', 1);

    const auto label = [](const QString& id, int x) {
        return parseDocument(QStringLiteral(R"(<control name="Label" id="%1"><transform x="%2" y="20" width="30" )"
                                            R"(height="20" minwidth="5" minheight="5"/><data><label>n</label></data>)"
                                            R"(<style/></control>)")
                                 .arg(id)
                                 .arg(x));
    };
    // The order matters to the page numbers. The screen at 1 is renamed "Second" and moved to 0;
    // the undo takes that back and the redo repeats it. "One" with its labels is then at index 1,
    // which is why the deletion and the picture steps address page 1.
    const QList<std::function<void(UndoRedoManager&)>> steps = {
        run([&] {
            return std::make_shared<AddControlOperation>(0, QList{label(u"n1"_qs, 10), label(u"n2"_qs, 60)});
        }),
        run([] {
            return std::make_shared<MoveOperation>(QStringList{u"n1"_qs}, QList<QPointF>{{40, 70}}, 0);
        }),
        run([] {
            return std::make_shared<ScaleOperation>(QStringList{u"n2"_qs}, QList<QRectF>{{5, 6, 70, 30}}, 0);
        }),
        run([] { return std::make_shared<TextChangeOperation>(0, QStringList{u"n1"_qs}, u"é <&> \"x\""_qs, "label"); }),
        run([] {
            return std::make_shared<StyleChangeOperation>(0, QStringList{u"n2"_qs},
                QList<PropertyChangeRecord>{{.prop = "color", .value = u"16711680"_qs, .type = {}}});
        }),
        run([] { return std::make_shared<LockControlOperation>(0, QStringList{u"n2"_qs}, true); }),
        [](UndoRedoManager& manager) { manager.undo(); },
        run([] { return std::make_shared<RenamePageOperation>(1, u"Second"_qs); }),
        run([] { return std::make_shared<ReorderPageOperation>(1, 0); }),
        [](UndoRedoManager& manager) { manager.undo(); },
        [](UndoRedoManager& manager) { manager.redo(); },
        run([] { return std::make_shared<DeleteControlOperation>(1, QStringList{u"n1"_qs}); }),
        run([] {
            return std::make_shared<AddControlOperation>(1,
                QList{parseDocument(
                    QStringLiteral(R"(<control name="Image" id="img"><transform x="0" y="0" width="40" )"
                                   R"(height="30"/><data/><advancedproperties path=""/><style/></control>)"))});
        }),
        run([] {
            QImage picture(3, 2, QImage::Format_RGB32);
            picture.fill(QColor(0x12, 0x34, 0x56));
            // One odd pixel in the bottom right corner, at 2, 1, would show up elsewhere if the
            // picture were flipped or its rows mixed up on the way.
            picture.setPixel(2, 1, qRgb(0xFE, 0xDC, 0xBA));
            // The picture goes into the sender's model first, since the operation itself names
            // only its path and bounds.
            WFControlModel::instance().storeImage(u"Pictures/p1.png"_qs, picture);
            return std::make_shared<ImageChangeOperation>(
                1, QStringList{u"img"_qs}, ImageChangeOperation::Change{u"Pictures/p1.png"_qs, QRectF(0, 0, 3, 2)});
        }),
    };
    const auto [expected, payloads] = editedElsewhere(kDocument, steps);
    // Guards against a comparison that proves nothing: if the edits had published little or
    // nothing, the test should stop here and not blame the transport.
    ASSERT_GE(payloads.size(), 10);

    ManageModel& session = ManageModel::instance();
    session.strUserName = QStringLiteral("viewer@example.org");
    session.strSessionId = viewerSession;
    session.strDocId = docId;
    session.arrChannels = {{QStringLiteral("poll"), poll}};
    collab.startBlazeDS();
    // The viewer was granted reading only and the host denies editing. The peer's edits must still
    // be applied, or the two copies would drift apart.
    ViewOnlyHost viewOnly;
    PageHosting::instance().install(&viewOnly);
    QSignalSpy replayed(&collab, &DocCollabrations::operationReplayed);

    MessagingClient peer({{QStringLiteral("stream"), poll}}, ownerSession);
    QSignalSpy opened(&peer, &MessagingClient::channelOpened);
    peer.start();
    ASSERT_TRUE(opened.wait(5000));
    // The first rename tells when the viewer's subscription is in place; it is undone by a second one below.
    const auto send = [&](const OperationPayload& payload) {
        MessagingMessage message = fromPeer(payload.name, shared.docId, QStringLiteral("owner@example.org"));
        QJsonObject data = payload.fields;
        data.insert(QStringLiteral("name"), payload.name);
        message.body.insert(QStringLiteral("data"), QCborMap::fromJsonObject(data));
        peer.publish(message);
    };
    // The probe gives the first screen the name it already has, so the document stays the same
    // however many copies of it arrive.
    const OperationPayload probe{u"RenamePageOperation"_qs,
        {{u"intPageNumber"_qs, 0},
            {u"strChangedName"_qs, model.xmlPages.elements(u"page").first().attribute(u"name")}}};
    QElapsedTimer sinceProbe;
    // The real payloads must wait for this: one published before the viewer has subscribed could
    // be lost, and the later edits build on the earlier ones. The probe is repeated until a first
    // replay is seen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (replayed.isEmpty() && (!sinceProbe.isValid() || sinceProbe.elapsed() > 200)) {
                send(probe);
                sinceProbe.start();
            }
            return !replayed.isEmpty();
        },
        5000));
    for (const OperationPayload& payload : payloads)
        send(payload);
    // What a save has still to send is the sender's to keep: the marks of pending changes are left out.
    const auto withoutMarks = [](const XmlNode& content) {
        // The marks are removed from a copy, so the comparison leaves the viewer's live document
        // as it is.
        XmlNode copy = content.deepCopy();
        for (XmlNode page : copy.descendants(u"page"))
            page.removeAttribute(u"action");
        return copy;
    };
    const XmlNode expectedContent = withoutMarks(expected);
    // The payloads arrive over several polls, so the documents are compared again and again until
    // they agree or ten seconds have passed. On failure both are printed in full.
    EXPECT_TRUE(QTest::qWaitFor([&] { return withoutMarks(model.xmlContent).sameContentAs(expectedContent); }, 10000))
        << qPrintable(writeXmlString(model.xmlContent)) << "\n"
        << qPrintable(writeXmlString(expected));
    EXPECT_TRUE(manager.arrUndoStack().empty());
    // The viewer never stored this picture itself, so finding it with the right size and colours
    // shows that the message brought the pixels and not just the path.
    const QImage carried = model.arrAllImages.value(u"Pictures/p1.png"_qs).bmpd;
    ASSERT_EQ(carried.size(), QSize(3, 2)) << "the picture travelled with its operation";
    EXPECT_EQ(carried.pixel(2, 1), qRgb(0xFE, 0xDC, 0xBA));
    EXPECT_EQ(carried.pixel(0, 0), qRgb(0x12, 0x34, 0x56));
    PageHosting::instance().install(nullptr);
    peer.stop();
}

TEST_F(Collaboration, FollowsAPeersUndoneGroupingAndRedoneDropWithEachControlInItsOwnParentAndPane)
{
    // A screen label and a container's nested control are grouped and that is undone; a label is dropped into
    // the second tab, taken out by an undo and put back by a redo while this user shows the first tab.
    const QString nested = QStringLiteral(
        R"(<wfcontent><pages><page id="A" name="One"><controls>)"
        R"(<control name="Label" id="c1"><transform x="5" y="5" width="30" height="20"/></control>)"
        R"(<control name="Panel" id="box" isContainer="true"><transform x="100" y="100" width="200" height="100"/><components>)"
        R"(<control id="i1" isInnerComponent="true" parentID="box" name="Label"><transform x="5" y="5" width="30" height="20"/></control>)"
        R"(</components></control>)"
        R"(<control name="Label" id="c2"><transform x="50" y="5" width="30" height="20"/></control>)"
        R"(<control name="Tabs Bar" id="tabs" isContainer="true"><transform x="10" y="300" width="300" height="200"/>)"
        R"(<advancedproperties selectedIndex="1"/><components><container name="One"/><container name="Two"/></components></control>)"
        R"(</controls></page></pages><masterComponents/></wfcontent>)");
    const auto undo = [](UndoRedoManager& manager) { manager.undo(); };
    const QList<std::function<void(UndoRedoManager&)>> steps = {
        run([] {
            const WFControlModel& model = WFControlModel::instance();
            // The group is built from c1 and i1 as they stand in the sender's model, which is the
            // current one while the step runs.
            const XmlNode group
                = DataHelper::instance().createGroupXML({model.getControlXML(u"c1"_qs), model.getControlXML(u"i1"_qs)});
            return std::make_shared<GroupControlsOperation>(0, writeXmlString(group));
        }),
        undo,
        run([] {
            return std::make_shared<MoveOperation>(QStringList{u"c2"_qs}, QList<QPointF>{{5, 5}}, 0, true,
                ReparentRecord{.arrTargetsID = {u"c2"_qs},
                    .arrTargetBoundsAfterMove = {{5, 5}},
                    .parentControlID = u"tabs"_qs,
                    .strNestedControlID = {}});
        }),
        undo,
        [](UndoRedoManager& manager) { manager.redo(); },
    };
    auto [expected, payloads] = editedElsewhere(nested, steps);
    // Five steps give five payloads: the undos and the redo are published too, and the receiver
    // follows them as messages of their own.
    ASSERT_EQ(payloads.size(), 5);

    // The receiver shows pane 0 where the sender showed pane 1. A replay that used the pane on
    // view would put c2 into "One".
    QString shownFirst = nested;
    shownFirst.replace(u"selectedIndex=\"1\""_qs, u"selectedIndex=\"0\""_qs);
    open(shownFirst, true);
    collab.handleMessage(fromPeer(QStringLiteral("DocOpen")));
    // No server is involved here: the payloads go to the service directly, in the order they were
    // published, because each one builds on the document left by the one before.
    for (const OperationPayload& payload : payloads)
        collab.handleMessage(operation(payload.name, payload.fields));
    // Apart from the tab shown, only the sender's marks of what its save has still to send differ.
    XmlNode page = expected.firstElement(u"pages").firstElement(u"page");
    page.removeAttribute(u"action");
    // The receiver's own tab selection must survive the replay, so the expected document is given
    // index 0 in place of the sender's 1.
    ControlTree::findControl(page, u"tabs"_qs)
        .firstElement(u"advancedproperties")
        .setAttribute(u"selectedIndex"_qs, u"0"_qs);
    EXPECT_SAME_XML(content(), expected);
    // The drop, its undo and its redo must leave c2 in the second pane, index 1, although the
    // receiver was looking at the first.
    EXPECT_EQ(ControlTree::paneIndexOf(control(u"c2"_qs)), 1);
    EXPECT_EQ(ControlTree::enclosingContainer(control(u"i1"_qs)).attribute(u"id"), u"box");
}

#endif

} // namespace
