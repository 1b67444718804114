#include "DocumentMessage.h"
#include "launcher/StandinProcess.h"
#include "StandinClient.h"

#include "platform/messaging/MessagingChannels.h"
#include "platform/messaging/MessagingClient.h"
#include "platform/Zip.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

using namespace StandinTest;
using namespace Qt::StringLiterals;

namespace {

// Builds the upload in memory as a zip of two entries, a content.xml with a single page and a
// manifest without entries. SetUp requires the server to accept it.
QByteArray package()
{
    return Zip::write({{QStringLiteral("content.xml"),
                           QByteArrayLiteral(R"(<wfcontent><pages><page id="A" name="One"/></pages></wfcontent>)")},
                          {QStringLiteral("META-INF/manifest.xml"), QByteArrayLiteral("<manifest/>")}})
        .bytes;
}

/// Passes TCP connections on to the broker's streaming channel. `freeze` leaves the connections it holds open but
/// passes nothing more over them either way, as a network that is gone does; new connections pass again.
class FreezingProxy final : public QObject {
public:
    explicit FreezingProxy(const QUrl& target)
        : target(target)
    {
        // Without a port argument the system picks a free one, which `channel` reads back.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // Takes every connection that is waiting, so none is left over when several are
            // pending at one signal.
            while (QTcpSocket* near = server.nextPendingConnection())
                pass(near);
        });
    }

    // Only the port is exchanged, so the path and the rest of the announced address reach the
    // client unchanged. The host stays as well, which fits because the proxy listens on this
    // machine's loopback address.
    MessagingClient::Channel channel() const
    {
        QUrl address = target;
        address.setPort(server.serverPort());
        return {QStringLiteral("stream"), address.toString()};
    }

    // Links are numbered from 0 in the order they come, so their count at this moment parts old
    // from new. With two links held, `frozen` becomes 2: links 0 and 1 fall silent, and the next
    // one, number 2, passes.
    void freeze() { frozen = links.size(); }

private:
    // Pairs an accepted socket with a new one to the target. `far` is a child of `near`, which Qt
    // makes a child of the server, so the proxy's end releases both. `links` only grows, which
    // keeps each captured index valid.
    void pass(QTcpSocket* near)
    {
        auto* far = new QTcpSocket(near);
        const int index = int(links.size());
        links.append(near);
        const auto forward = [this, index](QTcpSocket* from, QTcpSocket* to) {
            // Reads before it looks at `frozen`: on a silent link the bytes are taken and dropped,
            // so the sending side sees neither an error nor a close.
            const QByteArray bytes = from->readAll();
            if (index >= frozen)
                to->write(bytes);
        };
        connect(near, &QTcpSocket::readyRead, this, [=] { forward(near, far); });
        connect(far, &QTcpSocket::readyRead, this, [=] { forward(far, near); });
        // Runs before control returns to the event loop, so no readyRead is handled while `far` is
        // still unconnected. Bytes written while it is connecting wait in the socket's buffer.
        far->connectToHost(target.host(), quint16(target.port()));
    }

    QUrl target;
    QTcpServer server;
    QList<QTcpSocket*> links;
    // Links with an index below this pass nothing; at 0 all of them pass.
    qsizetype frozen = 0;
};

// GoogleTest constructs this fixture anew for each test, so a test may end sessions, switch
// channels off or change the grace period without touching the next one. The static intervals are
// the exception: they belong to the process.
class MessagingBroker : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // everything asserted here.
        ASSERT_FALSE(server.baseAddress().isEmpty());
        // Static values in milliseconds, set before any client exists. Short delays keep polls and
        // reconnects well inside the 5-second waits of the tests.
        PollChannelLink::pollIntervalMs = 20;
        MessagingClient::firstRetryMs = 20;
        MessagingClient::maxRetryMs = 80;
        ownerSession = owner.join(QStringLiteral("owner@example.org"));
        const Response uploaded = owner.upload(ownerSession, QStringLiteral("Shared"), package());
        ASSERT_TRUE(uploaded.succeeded());
        docId = uploaded.text("/*/doc/@id");
        editorSession = other.join(QStringLiteral("editor@example.org"));
        readerSession = third.join(QStringLiteral("reader@example.org"));
        ASSERT_EQ(
            server.control(QStringLiteral("grant?docId=%1&email=editor@example.org&read=true&edit=true").arg(docId)),
            "ok");
        // The reader gets no edit right, in contrast to the editor above; the test of refusals
        // rests on that difference.
        ASSERT_EQ(server.control(QStringLiteral("grant?docId=%1&email=reader@example.org&read=true").arg(docId)), "ok");

        const QString supported = owner.post(QStringLiteral("getAppsInfoX.do")).text("//messaging/channels/@supported");
        // The list is separated by commas, and an entry holds the channel's id, a bar and its
        // address. Only the first bar splits: `a|b|c` would give the id `a` and the address `b|c`.
        for (const QString& entry : supported.split(u',')) {
            announced.append({entry.section(u'|', 0, 0), entry.section(u'|', 1)});
        }
        // Tests pick channels by position, 0 for streaming and 1 for polling, so both the count
        // and the order matter.
        ASSERT_EQ(announced.size(), 2);
    }

    /// Returns once the broker has taken every frame `client` sent so far: a publish it refuses is answered after them.
    static void settle(MessagingClient& client)
    {
        // The refusal also reaches any other spy on this client's `refused`. A test that counts
        // refusals therefore creates its spy after `joined`, which settles too, and doesn't settle
        // that client while it counts.
        QSignalSpy refused(&client, &MessagingClient::refused);
        client.publish(documentMessage(
            QStringLiteral("elsewhere"), QStringLiteral("nobody@example.org"), QStringLiteral("DocOpen")));
        // ASSERT_TRUE needs a function that returns void. A failure is recorded for the test but
        // leaves only this helper.
        ASSERT_TRUE(refused.wait(5000));
    }

    /// A client on the streaming channel alone, on the polling channel alone, or on the whole announced set.
    std::unique_ptr<MessagingClient> joined(
        const QString& session, const QList<MessagingClient::Channel>& channels, const QString& subscribedDoc)
    {
        // The spy and the subscription are in place before `start`, so the opening can't be missed
        // and the subscription is known when the channel opens.
        auto client = std::make_unique<MessagingClient>(channels, session);
        QSignalSpy opened(client.get(), &MessagingClient::channelOpened);
        client->subscribe(
            QStringLiteral("Mockup"), MessagingFrames::equalsSelector(QStringLiteral("docId"), subscribedDoc));
        client->start();
        // EXPECT_TRUE, because the ASSERT macros can't be used in a function that returns a value.
        // After a failure the client is still returned, and the message tells which channel and
        // session it was.
        EXPECT_TRUE(opened.wait(5000)) << channels.first().id.toStdString() << " " << session.toStdString();
        // The subscription is sent, not yet taken: on a polling channel another client's publish can reach the
        // broker first, and would pass this one by.
        settle(*client);
        return client;
    }

    // Reads the first argument of each recorded signal as a message, in the order of arrival. It
    // serves spies on `messageReceived` and on `messagesMissed` alike, since both carry a message
    // there.
    static QStringList actions(const QSignalSpy& heard)
    {
        QStringList names;
        for (const QList<QVariant>& signal : heard)
            names.append(signal.at(0).value<MessagingMessage>().body.value(QStringLiteral("action")).toString());
        return names;
    }

    // Declared before the clients because they take their base address from it while the fixture
    // is constructed. Members are destroyed in reverse order, so the server also goes after them.
    StandinProcess server;
    Client owner{server.baseAddress()};
    Client other{server.baseAddress()};
    Client third{server.baseAddress()};
    QString ownerSession;
    QString editorSession;
    QString readerSession;
    QString docId;
    QList<MessagingClient::Channel> announced;
};

TEST_F(MessagingBroker, RelaysOnEitherChannelToTheOtherSubscribersOfThatDocumentOnly)
{
    const QList<MessagingClient::Channel> stream{announced.at(0)};
    const QList<MessagingClient::Channel> poll{announced.at(1)};
    // The four pairings of sending and receiving channel, so that a message also has to cross from
    // one kind to the other.
    const std::pair<QList<MessagingClient::Channel>, QList<MessagingClient::Channel>> pairs[]
        = {{stream, stream}, {poll, poll}, {stream, poll}, {poll, stream}};
    for (const auto& [sending, receiving] : pairs) {
        auto sender = joined(ownerSession, sending, docId);
        auto receiver = joined(editorSession, receiving, docId);
        // Its selector names an id that merely begins with the real one, so a comparison by prefix
        // would show up as a stray message.
        auto elsewhere = joined(readerSession, receiving, docId + u'x');
        QSignalSpy heard(receiver.get(), &MessagingClient::messageReceived);
        QSignalSpy echoed(sender.get(), &MessagingClient::messageReceived);
        QSignalSpy strayed(elsewhere.get(), &MessagingClient::messageReceived);
        QSignalSpy refused(sender.get(), &MessagingClient::refused);

        MessagingMessage move
            = documentMessage(docId, QStringLiteral("owner@example.org"), QStringLiteral("MoveOperation"));
        // A nested map with a number, to see that structured content gets through. If the key were
        // lost on the way, the check below would read 0 instead of 2.
        QCborMap data;
        data.insert(QStringLiteral("name"), QStringLiteral("MoveOperation"));
        data.insert(QStringLiteral("intPageNumber"), 2);
        move.body.insert(QStringLiteral("data"), data);
        sender->publish(move);
        sender->publish(documentMessage(docId, QStringLiteral("owner@example.org"), QStringLiteral("DocClose")));

        // qWaitFor runs the event loop until the condition holds and returns at once if it already
        // does. QSignalSpy::wait, used elsewhere, needs a signal that arrives after the call.
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, 5000));
        const auto first = heard.at(0).at(0).value<MessagingMessage>();
        EXPECT_EQ(first.headers.value(QStringLiteral("docId")), docId);
        EXPECT_EQ(
            first.body.value(QStringLiteral("data")).toMap().value(QStringLiteral("intPageNumber")).toInteger(), 2);
        EXPECT_EQ(
            heard.at(1).at(0).value<MessagingMessage>().body.value(QStringLiteral("action")).toString(), u"DocClose")
            << "messages arrive in the order they were sent";
        // Looked at only after both messages have crossed the broker; straight after `publish`
        // these lists would be empty in any case.
        EXPECT_TRUE(echoed.isEmpty());
        EXPECT_TRUE(strayed.isEmpty()) << "a selector for another document hears nothing";
        EXPECT_TRUE(refused.isEmpty());
    }
}

TEST_F(MessagingBroker, RefusesAnotherSendersNameAnEditWithoutTheEditRightAndAnUnreadableSubscription)
{
    auto reader = joined(readerSession, {announced.at(1)}, docId);
    auto editor = joined(editorSession, {announced.at(0)}, docId);
    QSignalSpy heard(editor.get(), &MessagingClient::messageReceived);
    QSignalSpy readerHeard(reader.get(), &MessagingClient::messageReceived);
    QSignalSpy readerRefused(reader.get(), &MessagingClient::refused);
    QSignalSpy editorRefused(editor.get(), &MessagingClient::refused);

    // The reader sends an edit it has no right to, then a message under the owner's name, then one
    // that is in order. The first two come back in that order, as "edit right" and "sender"; the
    // third is the one the editor hears.
    reader->publish(documentMessage(docId, QStringLiteral("reader@example.org"), QStringLiteral("MoveOperation")));
    reader->publish(documentMessage(docId, QStringLiteral("owner@example.org"), QStringLiteral("DocOpen")));
    reader->publish(documentMessage(docId, QStringLiteral("reader@example.org"), QStringLiteral("DocOpen")));
    editor->publish(documentMessage(docId, QStringLiteral("editor@example.org"), QStringLiteral("MoveOperation")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return readerRefused.size() == 2; }, 5000));
    EXPECT_EQ(readerRefused.at(0).at(0).toString(), u"edit right");
    EXPECT_EQ(readerRefused.at(1).at(0).toString(), u"sender");
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 1; }, 5000));
    EXPECT_EQ(heard.at(0).at(0).value<MessagingMessage>().body.value(QStringLiteral("userId")).toString(),
        u"reader@example.org");
    // The one message the reader hears is the editor's edit, which shows that the same action
    // passes for a sender with the edit right.
    ASSERT_TRUE(QTest::qWaitFor([&] { return readerHeard.size() == 1; }, 5000));
    EXPECT_TRUE(editorRefused.isEmpty());

    Client stranger(server.baseAddress());
    const QString strangerSession = stranger.join(QStringLiteral("stranger@example.org"));
    // Built by hand because the spy must exist before the subscription goes out. `joined` would
    // return only after a refusal had already passed.
    MessagingClient outsider({announced.at(0)}, strangerSession);
    QSignalSpy outsiderRefused(&outsider, &MessagingClient::refused);
    outsider.subscribe(QStringLiteral("Mockup"), MessagingFrames::equalsSelector(QStringLiteral("docId"), docId));
    outsider.start();
    ASSERT_TRUE(outsiderRefused.wait(5000));
    EXPECT_EQ(outsiderRefused.at(0).at(0).toString(), u"read right");
}

TEST_F(MessagingBroker, FallsBackToPollingWhenTheStreamIsRefusedAndSendsWhatWaited)
{
    QString wrongPath = announced.at(0).uri;
    // Same server, different path: the first channel in the sender's list can't be opened, which
    // leaves the polling channel behind it.
    wrongPath.replace(QStringLiteral("/messaging/stream"), QStringLiteral("/elsewhere"));
    auto receiver = joined(editorSession, announced, docId);
    EXPECT_EQ(receiver->channelId(), announced.at(0).id);
    QSignalSpy heard(receiver.get(), &MessagingClient::messageReceived);

    MessagingClient sender({{QStringLiteral("stream"), wrongPath}, announced.at(1)}, ownerSession);
    QSignalSpy opened(&sender, &MessagingClient::channelOpened);
    sender.subscribe(QStringLiteral("Mockup"), MessagingFrames::equalsSelector(QStringLiteral("docId"), docId));
    sender.start();
    // Published before the event loop has run, so no channel is open yet and the client has to
    // hold the message until one is.
    sender.publish(documentMessage(docId, QStringLiteral("owner@example.org"), QStringLiteral("DocOpen")));
    ASSERT_TRUE(opened.wait(5000));
    // The first opening reported is already the polling channel's, so the refused stream was never
    // announced as open.
    EXPECT_EQ(opened.at(0).at(0).toString(), announced.at(1).id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 1; }, 5000));
}

TEST_F(MessagingBroker, HandsAClientBackWhatPassedItWhileItsStreamWasBrokenOnceAndInOrder)
{
    // Both lose the network; the owner is back first (on the polling channel) and sends what it did meanwhile
    // while the editor is still away.
    auto owning = joined(ownerSession, announced, docId);
    // The editor knows the streaming channel alone and so can't return while streams are off. The
    // owner holds the whole announced set and can fall back to polling.
    auto editor = joined(editorSession, {announced.at(0)}, docId);
    QSignalSpy ownerHeard(owning.get(), &MessagingClient::messageReceived);
    QSignalSpy editorHeard(editor.get(), &MessagingClient::messageReceived);
    // Created after `joined`, so these two spies record reopenings only, not the first connection.
    QSignalSpy editorBack(editor.get(), &MessagingClient::channelOpened);
    QSignalSpy ownerBack(owning.get(), &MessagingClient::channelOpened);
    ASSERT_EQ(server.control(QStringLiteral("messaging?stream=off&break=true")), "ok");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->isConnected(); }, 5000));
    // Published without a connection; it stays with the editor's client and reaches the owner only
    // after the editor's return.
    editor->publish(documentMessage(docId, QStringLiteral("editor@example.org"), QStringLiteral("ResizeOperation")));
    ASSERT_TRUE(ownerBack.wait(5000));
    EXPECT_EQ(ownerBack.at(0).at(0).toString(), announced.at(1).id);
    owning->publish(documentMessage(docId, QStringLiteral("owner@example.org"), QStringLiteral("MoveOperation")));
    owning->publish(documentMessage(docId, QStringLiteral("owner@example.org"), QStringLiteral("DeleteOperation")));
    // Makes sure that the broker has both messages before streams are allowed again. With the
    // editor still away afterwards, they can't have reached it live.
    settle(*owning);
    EXPECT_TRUE(editorBack.isEmpty());

    ASSERT_EQ(server.control(QStringLiteral("messaging?stream=on")), "ok");
    ASSERT_TRUE(editorBack.wait(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorHeard.size() == 2 && ownerHeard.size() == 1; }, 5000));
    owning->publish(documentMessage(docId, QStringLiteral("owner@example.org"), QStringLiteral("GroupOperation")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorHeard.size() == 3; }, 5000));
    // Leaves time for a second copy to turn up. At a poll interval of 20 ms this is about ten
    // polls.
    QTest::qWait(200);
    EXPECT_EQ(actions(editorHeard), (QStringList{u"MoveOperation"_s, u"DeleteOperation"_s, u"GroupOperation"_s}))
        << "what waited comes first, in order, once; what follows arrives live";
    EXPECT_EQ(actions(ownerHeard), QStringList{u"ResizeOperation"_s});
}

/// The server ends the owner's session. What the broker refused from then on, and what it may not yet have taken
/// before, goes out again once the owner has signed in anew: the editor hears every message once, in order.
TEST_F(MessagingBroker, SendsWhatAnEndedSessionRefusedOnceTheClientResumesUnderTheNextSession)
{
    const QString ownerEmail = QStringLiteral("owner@example.org");
    // Each round uses one channel alone and leaves a valid `ownerSession` behind, so the next
    // round can start although this one ended the session it began with.
    for (const MessagingClient::Channel& channel : announced) {
        SCOPED_TRACE(channel.id.toStdString());
        auto owning = joined(ownerSession, {channel}, docId);
        auto editor = joined(editorSession, {channel}, docId);
        QSignalSpy heard(editor.get(), &MessagingClient::messageReceived);
        QSignalSpy refused(owning.get(), &MessagingClient::refused);
        owning->publish(documentMessage(docId, ownerEmail, QStringLiteral("MoveOperation")));
        // Waits until the editor has heard the first message, so that it's certain to have been
        // taken under the old session.
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 1; }, 5000));

        ASSERT_EQ(server.control(u"expire?email="_s + ownerEmail), "ok");
        owning->publish(documentMessage(docId, ownerEmail, QStringLiteral("DeleteOperation")));
        ASSERT_TRUE(refused.wait(5000));
        EXPECT_EQ(refused.first().at(0).toString(), u"session"_s);
        // Published after the refusal and before the new sign-in: this message has to wait in the
        // client together with the refused one.
        owning->publish(documentMessage(docId, ownerEmail, QStringLiteral("GroupOperation")));
        EXPECT_EQ(heard.size(), 1);

        // The account exists since SetUp, so a sign-in is enough for a new key.
        ownerSession = owner.signIn(ownerEmail, QStringLiteral("secret pass")).text("/*/authKey");
        ASSERT_FALSE(ownerSession.isEmpty());
        owning->resume(ownerSession);
        owning->publish(documentMessage(docId, ownerEmail, QStringLiteral("ResizeOperation")));
        // At least 4 rather than exactly 4: a message delivered twice then ends the wait and shows
        // in the comparison below, instead of running into the timeout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() >= 4; }, 5000));
        EXPECT_EQ(actions(heard),
            (QStringList{u"MoveOperation"_s, u"DeleteOperation"_s, u"GroupOperation"_s, u"ResizeOperation"_s}));
    }
}

TEST_F(MessagingBroker, ForgetsAClientThatStaysAwayPastTheGracePeriod)
{
    // Set before the stream breaks, so that it applies to the editor's absence. The 400 ms wait
    // below is well beyond these 150 ms.
    ASSERT_EQ(server.control(QStringLiteral("messaging?grace=150")), "ok");
    auto owning = joined(ownerSession, {announced.at(1)}, docId);
    auto editor = joined(editorSession, {announced.at(0)}, docId);
    QSignalSpy ownerHeard(owning.get(), &MessagingClient::messageReceived);
    QSignalSpy editorHeard(editor.get(), &MessagingClient::messageReceived);
    QSignalSpy editorBack(editor.get(), &MessagingClient::channelOpened);
    ASSERT_EQ(server.control(QStringLiteral("messaging?stream=off&break=true")), "ok");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->isConnected(); }, 5000));
    owning->publish(documentMessage(docId, QStringLiteral("owner@example.org"), QStringLiteral("MoveOperation")));
    // The message must be at the broker while the editor is away; otherwise it could arrive after
    // the editor's return and be delivered live.
    settle(*owning);
    QTest::qWait(400);

    ASSERT_EQ(server.control(QStringLiteral("messaging?stream=on")), "ok");
    ASSERT_TRUE(editorBack.wait(5000));
    // The editor's subscription went out before this on its stream; once the owner hears it, the editor listens.
    editor->publish(documentMessage(docId, QStringLiteral("editor@example.org"), QStringLiteral("DocOpen")));
    ASSERT_TRUE(ownerHeard.wait(5000));
    owning->publish(documentMessage(docId, QStringLiteral("owner@example.org"), QStringLiteral("GroupOperation")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editorHeard.isEmpty(); }, 5000));
    QTest::qWait(200);
    // The owner's MoveOperation is absent: what was sent during the absence went with the
    // forgotten client, and only the message after the new subscription arrives.
    EXPECT_EQ(actions(editorHeard), QStringList{u"GroupOperation"_s});
}

// A stream that dies without closing takes what is sent into it, both ways, without a word. The client notices
// by its heartbeat, connects again, and each side learns from the numbers of what follows that it missed some.
TEST_F(MessagingBroker, NoticesAStreamThatDiesWithoutClosingAndTellsBothSidesWhatTheyMissed)
{
    // Shortened before the client is made, so that a dead stream is noticed soon. The old value is
    // kept because the setting is static and outlasts this test.
    const int heartbeat = std::exchange(StreamChannelLink::heartbeatMs, 50);
    FreezingProxy proxy{QUrl(announced.at(0).uri)};
    // Only the owner goes through the proxy. The editor polls the broker directly, so `freeze`
    // cuts off one side alone.
    auto owning = joined(ownerSession, {proxy.channel()}, docId);
    auto editor = joined(editorSession, {announced.at(1)}, docId);
    QSignalSpy ownerHeard(owning.get(), &MessagingClient::messageReceived);
    QSignalSpy ownerMissed(owning.get(), &MessagingClient::messagesMissed);
    QSignalSpy editorHeard(editor.get(), &MessagingClient::messageReceived);
    QSignalSpy editorMissed(editor.get(), &MessagingClient::messagesMissed);
    QSignalSpy lost(owning.get(), &MessagingClient::connectionLost);
    QSignalSpy ownerBack(owning.get(), &MessagingClient::channelOpened);
    const auto send = [this](MessagingClient& client, const QString& user, const QString& action) {
        client.publish(documentMessage(docId, user, action));
    };
    // One message each way before the break gives both sides a number to measure the later gap
    // from.
    send(*owning, u"owner@example.org"_s, u"MoveOperation"_s);
    send(*editor, u"editor@example.org"_s, u"ScaleOperation"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorHeard.size() == 1 && ownerHeard.size() == 1; }, 5000));

    proxy.freeze();
    send(*owning, u"owner@example.org"_s, u"LostOperation"_s);
    send(*editor, u"editor@example.org"_s, u"LostOperation"_s);
    // The broker has to take the editor's message while the owner's dead stream still counts as
    // open. If it came after the reconnect, it would be delivered instead of lost.
    settle(*editor);
    ASSERT_TRUE(lost.wait(5000)) << "the client notices that its stream is dead";
    ASSERT_TRUE(ownerBack.wait(5000));
    // Waits until the broker has taken what the owner sent on its new stream, before the editor
    // publishes the message that the owner must hear.
    settle(*owning);

    send(*owning, u"owner@example.org"_s, u"GroupOperation"_s);
    send(*editor, u"editor@example.org"_s, u"LockControlOperation"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorHeard.size() == 2 && ownerHeard.size() == 2; }, 5000));
    EXPECT_EQ(actions(ownerHeard), (QStringList{u"ScaleOperation"_s, u"LockControlOperation"_s}));
    EXPECT_EQ(actions(editorHeard), (QStringList{u"MoveOperation"_s, u"GroupOperation"_s}));
    // The message that reveals a gap is delivered as well as reported, so LockControlOperation
    // appears in both of the owner's lists. LostOperation appears in none.
    ASSERT_EQ(ownerMissed.size(), 1);
    EXPECT_EQ(actions(ownerMissed), QStringList{u"LockControlOperation"_s}) << "the first that came after the gap";
    ASSERT_EQ(editorMissed.size(), 1);
    EXPECT_EQ(actions(editorMissed), QStringList{u"GroupOperation"_s});
    StreamChannelLink::heartbeatMs = heartbeat;
}

// A client away for longer than its queue is long finds the latest messages kept for it, and hears of the rest.
TEST_F(MessagingBroker, KeepsTheLatestMessagesForAClientAwayTooLongAndItHearsOfTheOthers)
{
    auto owning = joined(ownerSession, {announced.at(1)}, docId);
    auto editor = joined(editorSession, {announced.at(0)}, docId);
    QSignalSpy editorHeard(editor.get(), &MessagingClient::messageReceived);
    QSignalSpy editorMissed(editor.get(), &MessagingClient::messagesMissed);
    QSignalSpy editorBack(editor.get(), &MessagingClient::channelOpened);
    // Heard live before the break, so the editor has a number from which the later gap can be
    // told. It also takes index 0 in the list of heard messages.
    owning->publish(documentMessage(docId, u"owner@example.org"_s, u"First"_s));
    ASSERT_TRUE(editorHeard.wait(5000));

    ASSERT_EQ(server.control(QStringLiteral("messaging?stream=off&break=true")), "ok");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->isConnected(); }, 5000));
    // Six more than the 1024 messages the broker keeps, so 1 to 6 are dropped and 7 to 1030
    // remain.
    constexpr int kAway = 1030;
    for (int i = 1; i <= kAway; ++i) {
        owning->publish(documentMessage(docId, u"owner@example.org"_s, QString::number(i)));
        // The polling channel holds only so many frames on their way.
        if (i % 200 == 0)
            settle(*owning);
    }
    settle(*owning);
    ASSERT_EQ(server.control(QStringLiteral("messaging?stream=on")), "ok");
    ASSERT_TRUE(editorBack.wait(5000));
    // One message from before the break and the 1024 that were kept make 1025. The longer limit
    // allows for their number.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorHeard.size() == 1 + 1024; }, 10000));
    const QStringList heard = actions(editorHeard);
    // 1030 - 1023 = 7, the oldest message still kept; it follows "First" directly.
    EXPECT_EQ(heard.at(1), QString::number(kAway - 1023)) << "the oldest went";
    EXPECT_EQ(heard.last(), QString::number(kAway));
    // The six dropped messages make one gap, reported once, with message 7 as the first that came
    // after it.
    ASSERT_EQ(editorMissed.size(), 1);
    EXPECT_EQ(actions(editorMissed), QStringList{QString::number(kAway - 1023)});
}

} // namespace

TEST_F(MessagingBroker, TakesTheSendersAddressInTheCaseItSignedInWith)
{
    // Sign-in finds the account whatever the case of the address, and the application sends the address as typed.
    Client typed(server.baseAddress());
    const QString session
        = typed.signIn(QStringLiteral("Editor@Example.ORG"), QStringLiteral("secret pass")).text("/*/authKey");
    ASSERT_FALSE(session.isEmpty());
    // The owner's subscription goes out on its stream before the editor even connects.
    auto owning = joined(ownerSession, {announced.at(0)}, docId);
    auto editor = joined(session, {announced.at(0)}, docId);
    QSignalSpy heard(owning.get(), &MessagingClient::messageReceived);
    QSignalSpy refused(editor.get(), &MessagingClient::refused);
    // The first message carries the address just as typed at sign-in and passes. The second names
    // another account and is refused, so ignoring case doesn't open the sender check to other
    // names.
    editor->publish(documentMessage(docId, QStringLiteral("Editor@Example.ORG"), QStringLiteral("MoveOperation")));
    editor->publish(documentMessage(docId, QStringLiteral("reader@example.org"), QStringLiteral("MoveOperation")));
    // The two signals come from different clients in no fixed order, so one condition waits for
    // both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 1 && refused.size() == 1; }, 5000));
    EXPECT_EQ(refused.at(0).at(0).toString(), u"sender");
}
