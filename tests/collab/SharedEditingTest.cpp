// Users of one online document, each in an application process of their own, on one stand-in server: they take
// turns with every kind of replayed edit and end with the same document.

#ifdef PLANDRA_HAVE_STANDIN

#include "base/XmlIO.h"
#include "launcher/StandinProcess.h"
#include "platform/messaging/MessagingClient.h"
#include "standin/DocumentMessage.h"
#include "StandinClient.h"

#include <QCborArray>
#include <QCborValue>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

namespace {

const QString kPassword = QStringLiteral("secret pass");
const QString kPicture = QStringLiteral("Pictures/shared-picture.png");

/// One application process, signed in as one user, worked line by line.
class Peer {
public:
    Peer(QString name, const QString& folder, const QString& config)
        : name(std::move(name))
        , home(folder + u'/' + this->name)
    {
        QDir().mkpath(home + u"/home");
        QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home + u"/home");
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + u"/home/data");
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + u"/home/config");
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        environment.insert(QStringLiteral("PLANDRA_CONFIG"), config);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(PLANDRA_COLLAB_PEER), {});
        started = readAnswer(60000) == u"ready";
    }

    ~Peer()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    /// Runs one command; its report, or a failure of the test that names the user and the command.
    QString run(const QString& line, int timeoutMs = 60000)
    {
        process.write(line.toUtf8() + '\n');
        const QString answer = readAnswer(timeoutMs);
        if (answer.startsWith(u"ok"))
            return answer.mid(3);
        ADD_FAILURE() << qPrintable(name) << ": " << qPrintable(line) << " -> " << qPrintable(answer);
        return {};
    }

    void runAll(const QStringList& lines)
    {
        for (const QString& line : lines)
            run(line);
    }

    /// Runs one command that may fail; whether it answered "ok".
    bool succeeds(const QString& line, int timeoutMs = 60000)
    {
        process.write(line.toUtf8() + '\n');
        return readAnswer(timeoutMs).startsWith(u"ok");
    }

    /// A value of the state report, such as "replayed".
    QString state(const QString& key)
    {
        for (const QString& pair : run(QStringLiteral("state")).split(u' ')) {
            if (pair.section(u'=', 0, 0) == key)
                return pair.section(u'=', 1);
        }
        return {};
    }
    int count(const QString& key) { return state(key).toInt(); }

    /// The open document as its content.xml, without what only the sender's saves need: the marks of the
    /// screens that have changes to send, and who saved a screen when.
    XmlNode document()
    {
        const QString file = home + u"/content.xml";
        run(u"dump "_qs + file);
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        XmlNode root = parseXml(in.readAll(), {.keepWhitespace = false}).root;
        for (XmlNode page : root.descendants(u"page")) {
            for (const char16_t* mark : {u"action", u"user", u"modifiedtime"})
                page.removeAttribute(mark);
        }
        return root;
    }

    void signIn(const QString& email)
    {
        runAll({u"expect \"Mockups\""_qs, u"tap #btnWeb"_qs, u"expect \"Register here >>\""_qs, u"tap #txtUserName"_qs,
            u"type \""_qs + email + u'"', u"tap #txtPassword"_qs, u"type \""_qs + kPassword + u'"',
            u"tap #btnSignIn"_qs});
    }

    /// Opens the online document from the list and waits for its messaging channel.
    void open(const QString& documentName)
    {
        runAll({u"tap \"Online mockups\""_qs, u"expect \""_qs + documentName + u'"', u"tap \""_qs + documentName + u'"',
            u"tap \"Open\""_qs, u"await-channel"_qs});
    }

    const QString name;
    bool started = false;

private:
    QString readAnswer(int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                if (line == u"ready" || line.startsWith(u"ok") || line.startsWith(u"error"))
                    return line;
            }
            if (process.state() == QProcess::NotRunning)
                return QStringLiteral("error: the process ended");
            process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 500)));
        }
        return QStringLiteral("error: no answer within %1 ms").arg(timeoutMs);
    }

    QString home;
    QProcess process;
};

struct Options {
    bool pollOnly = false;
    /// From this step on, for `previewSteps` steps, the first user edits alone while the second follows in the
    /// preview; -1 for never.
    int previewFrom = -1;
    int previewSteps = 5;
    bool viewer = false;
};

/// A stand-in server with three accounts and a document of the first, shared with the second (who may edit)
/// and the third (who may only view).
class SharedEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(server.baseAddress().isEmpty());
        config = folder.path() + u"/config.xml";
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tessaroot><appurl>%1</appurl>"
                                  "<resourceversion>1.0</resourceversion></tessaroot>\n")
                       .arg(server.baseAddress())
                       .toUtf8());
        file.close();
        StandinTest::Client accounts(server.baseAddress());
        for (const QString& email : {kOwner, kEditor, kViewer})
            sessions.insert(email, accounts.join(email, kPassword));
        ASSERT_FALSE(sessions.value(kViewer).isEmpty());
    }

    /// The owner makes the document and saves it online; the others get their rights; everybody opens it.
    void openEverywhere(const Options& options)
    {
        if (options.pollOnly) {
            ASSERT_EQ(server.control(QStringLiteral("messaging?stream=off")), "ok");
        }
        peers.push_back(std::make_unique<Peer>(QStringLiteral("owner"), folder.path(), config));
        peers.push_back(std::make_unique<Peer>(QStringLiteral("editor"), folder.path(), config));
        if (options.viewer)
            peers.push_back(std::make_unique<Peer>(QStringLiteral("viewer"), folder.path(), config));
        for (const auto& peer : peers)
            ASSERT_TRUE(peer->started) << qPrintable(peer->name);
        Peer& owner = *peers[0];
        owner.signIn(kOwner);
        owner.runAll({u"tap \"Create new mockup\""_qs, u"expect \"Untitled\""_qs, u"tap #btnFileMenu"_qs,
            u"tap \"Save Online\""_qs, u"expect \"Enter a name for the new file\""_qs, u"type \"Shared\""_qs,
            u"tap \"Done\""_qs, u"expect \"File saved successfully\""_qs});
        docId = owner.state(QStringLiteral("open"));
        ASSERT_FALSE(docId.isEmpty());
        owner.runAll({u"tap #btnFileMenu"_qs, u"tap \"Close\""_qs, u"expect \"Mockups\""_qs});
        ASSERT_EQ(server.control(u"grant?docId=%1&email=%2&read=true&edit=true"_qs.arg(docId, kEditor)), "ok");
        ASSERT_EQ(server.control(u"grant?docId=%1&email=%2&read=true"_qs.arg(docId, kViewer)), "ok");

        const QString emails[] = {kOwner, kEditor, kViewer};
        for (size_t i = 0; i < peers.size(); ++i) {
            if (i > 0)
                peers[i]->signIn(emails[i]);
            peers[i]->open(QStringLiteral("Shared"));
            ASSERT_FALSE(HasFailure()) << qPrintable(peers[i]->name);
        }
        for (const auto& peer : peers) {
            peer->run(QStringLiteral("await-live"));
            EXPECT_EQ(peer->state(QStringLiteral("doc")), docId) << qPrintable(peer->name);
            EXPECT_EQ(peer->state(QStringLiteral("channel")), options.pollOnly ? u"poll" : u"stream")
                << qPrintable(peer->name);
        }
    }

    /// Runs a command that publishes one operation, then waits until every other user has replayed it.
    void publishFrom(size_t doer, const QString& line)
    {
        peers[doer]->run(line);
        ++offered[doer];
        ASSERT_EQ(peers[doer]->count(QStringLiteral("offered")), offered[doer])
            << qPrintable(peers[doer]->name) << " published nothing for " << qPrintable(line);
        for (size_t i = 0; i < peers.size(); ++i) {
            if (i == doer)
                continue;
            ++replayed[i];
            peers[i]->run(u"await %1"_qs.arg(replayed[i]));
        }
    }

    /// The two editing users take turns with every step; the undo and redo buttons are used on the way.
    void takeTurns(const Options& options)
    {
        Peer& owner = *peers[0];
        const QStringList steps = owner.run(QStringLiteral("steps")).split(u' ');
        ASSERT_EQ(steps.size(), 30);
        size_t last = 0;
        for (int i = 0; i < steps.size(); ++i) {
            const bool inPreview = options.previewFrom >= 0 && i >= options.previewFrom
                && i < options.previewFrom + options.previewSteps;
            if (inPreview && i == options.previewFrom) {
                peers[1]->run(QStringLiteral("tap #btnPreview"));
                EXPECT_EQ(peers[1]->state(QStringLiteral("preview")), u"1");
            }
            if (options.previewFrom >= 0 && i == options.previewFrom + options.previewSteps)
                peers[1]->run(QStringLiteral("tap #btnExitPreview"));
            last = inPreview ? 0 : size_t(i % 2);
            publishFrom(last, u"step "_qs + steps[i]);
            if (steps[i] == u"LockControlOperation")
                publishFrom(last, QStringLiteral("tap #btnUndo"));
            if (steps[i] == u"TextChangeOperation") {
                publishFrom(last, QStringLiteral("tap #btnUndo"));
                publishFrom(last, QStringLiteral("tap #btnRedo"));
            }
            ASSERT_FALSE(HasFailure()) << "at " << qPrintable(steps[i]);
        }
        if (options.previewFrom >= 0 && steps.size() == options.previewFrom + options.previewSteps)
            peers[1]->run(QStringLiteral("tap #btnExitPreview"));
        // An operation that went back to its sender would arrive before this one.
        publishFrom(1 - last, QStringLiteral("step RenameFirstScreen"));
    }

    /// Every user holds the same document and picture, replayed exactly what the others sent and sent only
    /// their own edits.
    void expectSameEverywhere()
    {
        const XmlNode expected = peers[0]->document();
        ASSERT_FALSE(expected.isNull());
        const QString picture = peers[0]->run(u"picture "_qs + kPicture);
        EXPECT_TRUE(picture.startsWith(u"3x2 ")) << qPrintable(picture);
        for (size_t i = 0; i < peers.size(); ++i) {
            Peer& peer = *peers[i];
            if (i > 0) {
                const XmlNode found = peer.document();
                EXPECT_TRUE(found.sameContentAs(expected)) << qPrintable(peer.name) << "\n"
                                                           << qPrintable(writeXmlString(found)) << "\n"
                                                           << qPrintable(writeXmlString(expected));
                EXPECT_EQ(peer.run(u"picture "_qs + kPicture), picture) << qPrintable(peer.name);
            }
            EXPECT_EQ(peer.count(QStringLiteral("replayed")), replayed[i]) << qPrintable(peer.name);
            EXPECT_EQ(peer.count(QStringLiteral("offered")), offered[i]) << qPrintable(peer.name);
        }
    }

    void editAcrossAnEndedSession(bool pollOnly);

    MessagingMessage operation(const QString& userId, const QString& action, const QCborMap& data) const
    {
        MessagingMessage message = documentMessage(docId, userId, action);
        QCborMap named = data;
        named.insert(QStringLiteral("name"), action);
        message.body.insert(QStringLiteral("data"), named);
        return message;
    }

    QString streamAddress() const { return QString(server.baseAddress()).replace(u"http://"_qs, u"ws://"_qs); }

    const QString kOwner = QStringLiteral("ann@example.org");
    const QString kEditor = QStringLiteral("bob@example.org");
    const QString kViewer = QStringLiteral("cy@example.org");

    StandinProcess server;
    QTemporaryDir folder;
    QString config;
    QHash<QString, QString> sessions;
    QString docId;
    std::vector<std::unique_ptr<Peer>> peers;
    int replayed[3] = {};
    int offered[3] = {};
};

TEST_F(SharedEditing, TwoUsersTakeTurnsWithEveryReplayedKindAndAViewerFollows)
{
    const Options options{.pollOnly = false, .previewFrom = -1, .previewSteps = 0, .viewer = true};
    ASSERT_NO_FATAL_FAILURE(openEverywhere(options));
    ASSERT_NO_FATAL_FAILURE(takeTurns(options));
    expectSameEverywhere();

    // The viewer's own edit goes nowhere: the editor refuses it, and the broker refuses what is sent anyway.
    Peer& viewer = *peers[2];
    const XmlNode before = viewer.document();
    viewer.run(QStringLiteral("step DeletePageOperation"));
    EXPECT_TRUE(viewer.document().sameContentAs(before));
    EXPECT_EQ(viewer.count(QStringLiteral("offered")), 0);
    MessagingClient forger({{QStringLiteral("stream"), streamAddress() + u"messaging/stream"_qs}}, sessions[kViewer]);
    QSignalSpy refused(&forger, &MessagingClient::refused);
    forger.start();
    QCborMap rename;
    rename.insert(QStringLiteral("intPageNumber"), 0);
    rename.insert(QStringLiteral("strChangedName"), QStringLiteral("Forged"));
    forger.publish(operation(kViewer, QStringLiteral("RenamePageOperation"), rename));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, 10000));
    EXPECT_EQ(refused.first().first().toString(), u"edit right");
    forger.stop();
    expectSameEverywhere();
}

TEST_F(SharedEditing, TheSameHoldsOverThePollingChannelWithOneUserInPreview)
{
    const Options options{.pollOnly = true, .previewFrom = 10, .previewSteps = 5, .viewer = false};
    ASSERT_NO_FATAL_FAILURE(openEverywhere(options));
    ASSERT_NO_FATAL_FAILURE(takeTurns(options));
    expectSameEverywhere();

    // Once the other user has left, edits stay with the one who makes them.
    peers[1]->runAll({u"tap #btnFileMenu"_qs, u"tap \"Close\""_qs,
        u"expect \"Do you want to save the changes to this file?\""_qs, u"tap \"No\""_qs, u"expect \"Mockups\""_qs});
    Peer& owner = *peers[0];
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.state(QStringLiteral("live")) == u"0"; }, 15000));
    owner.run(QStringLiteral("step RenameFirstScreen"));
    EXPECT_EQ(owner.document().descendants(u"page").value(0).attribute(u"name"), u"Last word 2");
    EXPECT_EQ(owner.count(QStringLiteral("offered")), offered[0]);
}

TEST_F(SharedEditing, AUserInThePreviewFollowsEveryKindOfEdit)
{
    const Options options{.pollOnly = false, .previewFrom = 0, .previewSteps = 30, .viewer = false};
    ASSERT_NO_FATAL_FAILURE(openEverywhere(options));
    ASSERT_NO_FATAL_FAILURE(takeTurns(options));
    expectSameEverywhere();
}

/// A screen added or duplicated from the screens list is shown to the others as it is to the one who made it,
/// whichever screen they were on; a screen they add is shown back.
TEST_F(SharedEditing, AScreenAddedFromTheScreensListIsShownToTheOthersToo)
{
    ASSERT_NO_FATAL_FAILURE(openEverywhere({.pollOnly = false, .previewFrom = -1, .previewSteps = 0, .viewer = false}));
    for (const auto& peer : peers)
        peer->runAll({u"tap #btnView"_qs, u"tap \"Screens\""_qs});
    publishFrom(0, QStringLiteral("tap #btnAddPage"));
    publishFrom(1, QStringLiteral("tap #btnDuplicatePage"));
    for (const auto& peer : peers)
        EXPECT_EQ(peer->state(QStringLiteral("screen")), u"2") << qPrintable(peer->name);
    peers[0]->run(QStringLiteral("tap \"Mockup 1\""));
    publishFrom(0, QStringLiteral("tap #btnDuplicatePage"));
    EXPECT_EQ(peers[1]->state(QStringLiteral("screen")), u"3");
    EXPECT_EQ(peers[1]->document().descendants(u"page").value(3).attribute(u"name"), u"Copy of Mockup 1");
    EXPECT_TRUE(peers[1]->document().sameContentAs(peers[0]->document()));
}

/// Both users lose the network and edit meanwhile; once they are back, each has the other's edit as well.
TEST_F(SharedEditing, TwoUsersWhoWereOfflineTogetherGetEachOthersEditsOnceBack)
{
    ASSERT_NO_FATAL_FAILURE(openEverywhere({.pollOnly = false, .previewFrom = -1, .previewSteps = 0, .viewer = false}));
    peers[0]->runAll({u"tap #btnView"_qs, u"tap \"Screens\""_qs});
    ASSERT_EQ(server.control(QStringLiteral("messaging?stream=off&poll=off&break=true")), "ok");
    for (const auto& peer : peers)
        ASSERT_TRUE(QTest::qWaitFor([&] { return peer->state(QStringLiteral("channel")) == u"-"; }, 10000))
            << qPrintable(peer->name);
    peers[0]->run(QStringLiteral("tap #btnAddPage"));
    peers[1]->run(QStringLiteral("step RenameFirstScreen"));
    for (const auto& peer : peers)
        ASSERT_EQ(peer->count(QStringLiteral("offered")), 1) << qPrintable(peer->name);

    ASSERT_EQ(server.control(QStringLiteral("messaging?stream=on&poll=on")), "ok");
    for (const auto& peer : peers)
        peer->run(QStringLiteral("await 1 30000"));
    const XmlNode expected = peers[0]->document();
    EXPECT_EQ(expected.descendants(u"page").size(), 2);
    EXPECT_TRUE(peers[1]->document().sameContentAs(expected)) << qPrintable(
        writeXmlString(peers[1]->document())) << "\n" << qPrintable(writeXmlString(expected));
    for (const auto& peer : peers)
        EXPECT_EQ(peer->count(QStringLiteral("replayed")), 1) << qPrintable(peer->name);
}

/// The receiver's properties panel shows what the other user just changed of the control it has selected,
/// while a value the receiver is typing stays as typed until the receiver commits it.
TEST_F(SharedEditing, TheReceiversPanelFollowsTheOthersEditsOfItsSelection)
{
    ASSERT_NO_FATAL_FAILURE(openEverywhere({.pollOnly = false, .previewFrom = -1, .previewSteps = 0, .viewer = false}));
    Peer& other = *peers[0];
    Peer& receiver = *peers[1];
    publishFrom(0, QStringLiteral("step AddControlOperation"));
    // Each user selects the first button alone; the one who added the controls had all of them selected.
    for (Peer* peer : {&other, &receiver})
        peer->runAll({u"tap 450 600"_qs, u"tap #b1"_qs, u"tap #btnProperties"_qs, u"tap #btnEditNotes"_qs});
    ASSERT_EQ(receiver.run(QStringLiteral("field nsPosX")), u"10");

    // Typed into the other user's panel, or replayed from the other user's own operation.
    const auto typedThere = [](const QString& field, const QString& value) {
        return QStringList{u"tap #"_qs + field, u"key Ctrl+A"_qs, u"type \""_qs + value + u'"', u"key Return"_qs};
    };
    struct Change {
        QStringList there;
        QList<std::pair<QString, QString>> shownHere;
    };
    const Change changes[] = {
        {{u"step MoveOperation"_qs}, {{u"nsPosX"_qs, u"40"_qs}, {u"nsPosY"_qs, u"70"_qs}}},
        {typedThere(u"nsSizeW"_qs, u"130"_qs), {{u"nsSizeW"_qs, u"130"_qs}, {u"nsPosX"_qs, u"40"_qs}}},
        {typedThere(u"txtNotesTooltip"_qs, u"Buy now"_qs), {{u"txtNotesTooltip"_qs, u"Buy now"_qs}}},
        {{u"step TextChangeOperation"_qs}, {{u"txtDataItem"_qs, u"é <&> \"x\""_qs}}},
    };
    for (const Change& change : changes) {
        for (const QString& line : change.there.mid(0, change.there.size() - 1))
            other.run(line);
        const QString focused = receiver.run(QStringLiteral("focus"));
        publishFrom(0, change.there.last());
        for (const auto& [field, value] : change.shownHere)
            EXPECT_EQ(receiver.run(u"field "_qs + field), value) << qPrintable(change.there.last() + u" " + field);
        EXPECT_EQ(receiver.run(QStringLiteral("focus")), focused) << "the panel takes no focus";
    }

    // A field that has the focus but holds nothing typed shows the new value, and leaving it changes nothing.
    receiver.run(QStringLiteral("tap #nsSizeH"));
    const QStringList height = typedThere(u"nsSizeH"_qs, u"45"_qs);
    other.runAll(height.mid(0, 3));
    publishFrom(0, height.last());
    EXPECT_EQ(receiver.run(QStringLiteral("field nsSizeH")), u"45");
    // What the receiver types stays through the other's change and then commits as typed.
    receiver.runAll({u"tap #nsPosX"_qs, u"key Ctrl+A"_qs, u"type \"123\""_qs});
    const QStringList y = typedThere(u"nsPosY"_qs, u"77"_qs);
    other.runAll(y.mid(0, 3));
    publishFrom(0, y.last());
    EXPECT_EQ(receiver.run(QStringLiteral("field nsPosY")), u"77");
    EXPECT_EQ(receiver.run(QStringLiteral("field nsPosX")), u"123");
    EXPECT_EQ(receiver.run(QStringLiteral("focus")), u"nsPosX");
    publishFrom(1, QStringLiteral("key Return"));
    EXPECT_EQ(receiver.run(QStringLiteral("field nsPosX")), u"123");
    EXPECT_EQ(other.run(QStringLiteral("field nsPosX")), u"123");
    // A text committed with Return keeps the focus; the other's later change of it shows there, and leaving the
    // field does not put the own text back.
    receiver.runAll({u"tap #txtDataItem"_qs, u"key Ctrl+A"_qs, u"type \"Mine\""_qs});
    publishFrom(1, QStringLiteral("key Return"));
    const QStringList label = typedThere(u"txtDataItem"_qs, u"Theirs"_qs);
    other.runAll(label.mid(0, 3));
    publishFrom(0, label.last());
    EXPECT_EQ(receiver.run(QStringLiteral("field txtDataItem")), u"Theirs");
    receiver.run(QStringLiteral("tap #nsPosY"));

    const XmlNode button = other.document().descendants(u"control").value(0);
    const XmlNode transform = button.firstElement(u"transform");
    EXPECT_EQ(transform.attribute(u"x"), u"123");
    EXPECT_EQ(transform.attribute(u"y"), u"77");
    EXPECT_EQ(transform.attribute(u"width"), u"130");
    EXPECT_EQ(transform.attribute(u"height"), u"45");
    EXPECT_EQ(button.firstElement(u"data").firstElement(u"label").text(), u"Theirs");
    EXPECT_TRUE(receiver.document().sameContentAs(other.document()));

    // The list of objects that the receiver opened stays open through the other's move; the panel follows once
    // the receiver has closed it.
    receiver.runAll({u"tap #ddNotesObjects"_qs, u"shown ddNotesObjectsList"_qs});
    publishFrom(0, QStringLiteral("step MoveOperation"));
    receiver.runAll({u"shown ddNotesObjectsList"_qs, u"tap #ddNotesObjects"_qs});
    EXPECT_TRUE(QTest::qWaitFor([&] { return receiver.run(QStringLiteral("field nsPosX")) == u"40"; }, 5000));
    EXPECT_EQ(receiver.run(QStringLiteral("field nsPosY")), u"70");

    // A selected control that the other user deletes leaves the receiver's selection: the panel shows the screen.
    publishFrom(0, QStringLiteral("tap #btnDelete"));
    receiver.run(QStringLiteral("expect \"Description for screen\""));
}

/// The owner takes the edit right away while the other user has the document open. That user's next edit is
/// refused by the server; the document turns view-only there, with a notice, instead of drifting away from the
/// owner's unseen, and it still follows the owner's edits.
TEST_F(SharedEditing, AUserWhoseEditRightIsTakenAwayIsToldAndEditsNoMore)
{
    ASSERT_NO_FATAL_FAILURE(openEverywhere({.pollOnly = false, .previewFrom = -1, .previewSteps = 0, .viewer = false}));
    publishFrom(0, QStringLiteral("step AddControlOperation"));
    Peer& owner = *peers[0];
    Peer& editor = *peers[1];
    editor.run(QStringLiteral("shown uiPropertiesToolBar"));
    ASSERT_EQ(server.control(u"grant?docId=%1&email=%2&read=true&edit=false"_qs.arg(docId, kEditor)), "ok");

    editor.run(QStringLiteral("step MoveOperation"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return editor.succeeds(QStringLiteral("expect \"Edit right withdrawn\"")); }, 10000));
    EXPECT_FALSE(editor.succeeds(QStringLiteral("shown uiPropertiesToolBar")));
    const int offered = editor.count(QStringLiteral("offered"));
    editor.run(QStringLiteral("step DeletePageOperation"));
    EXPECT_EQ(editor.count(QStringLiteral("offered")), offered);
    EXPECT_EQ(owner.count(QStringLiteral("replayed")), 0);

    publishFrom(0, QStringLiteral("step RenameFirstScreen"));
    EXPECT_EQ(editor.document().descendants(u"page").value(0).attribute(u"name"),
        owner.document().descendants(u"page").value(0).attribute(u"name"));
    // What the editor can no longer save is dropped without a question.
    editor.runAll({u"tap #btnFileMenu"_qs, u"tap \"Close\""_qs, u"expect \"Mockups\""_qs});
}

/// The server ends the owner's session while the document is open. The owner is told at once and offered the
/// sign-in; the edit that found the session gone and the one made after it reach the other user once the owner
/// has signed in again, each once, and so does what follows.
void SharedEditing::editAcrossAnEndedSession(bool pollOnly)
{
    ASSERT_NO_FATAL_FAILURE(
        openEverywhere({.pollOnly = pollOnly, .previewFrom = -1, .previewSteps = 0, .viewer = false}));
    publishFrom(0, QStringLiteral("step AddControlOperation"));
    Peer& owner = *peers[0];
    Peer& editor = *peers[1];
    ASSERT_EQ(server.control(u"expire?email=%1"_qs.arg(kOwner)), "ok");

    owner.run(QStringLiteral("step MoveOperation"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.succeeds(QStringLiteral("expect \"Session ended\"")); }, 10000));
    // The edit clears the selection, which slides the notice away; the refused save brings it back.
    owner.run(QStringLiteral("step RenameFirstScreen"));
    EXPECT_EQ(editor.count(QStringLiteral("replayed")), 1);
    owner.runAll({u"tap #btnFileMenu"_qs, u"tap \"Save\""_qs, u"expect \"Session ended\""_qs, u"tap \"Login\""_qs,
        u"tap #txtUserName"_qs, u"type \""_qs + kOwner + u'"', u"tap #txtPassword"_qs, u"type \""_qs + kPassword + u'"',
        u"tap #btnSignIn"_qs, u"await-channel"_qs});
    editor.run(QStringLiteral("await 3 20000"));
    // What went out again and had reached the editor before would come ahead of this and be counted.
    owner.run(QStringLiteral("step ScaleOperation"));
    editor.run(QStringLiteral("await 4 20000"));
    EXPECT_EQ(editor.count(QStringLiteral("replayed")), 4);
    const XmlNode expected = owner.document();
    const XmlNode found = editor.document();
    EXPECT_TRUE(found.sameContentAs(expected)) << qPrintable(writeXmlString(found)) << "\n"
                                               << qPrintable(writeXmlString(expected));
    EXPECT_EQ(owner.state(QStringLiteral("open")), docId);
}

TEST_F(SharedEditing, EditsMadeAfterTheSessionEndedReachTheOthersOnceSignedInAgain)
{
    editAcrossAnEndedSession(false);
}

TEST_F(SharedEditing, EditsMadeAfterTheSessionEndedReachTheOthersOverThePollingChannelToo)
{
    editAcrossAnEndedSession(true);
}

/// What is sent through the broker and is malformed, unsafe or refused changes no document.
TEST_F(SharedEditing, MalformedMessagesThroughTheBrokerChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(openEverywhere({.pollOnly = false, .previewFrom = -1, .previewSteps = 0, .viewer = false}));
    publishFrom(1, QStringLiteral("step AddControlOperation"));
    publishFrom(1, QStringLiteral("step AddPageOperation"));
    Peer& owner = *peers[0];
    const XmlNode before = owner.document();
    ASSERT_FALSE(before.isNull());

    // Another device of the editor's account, which may edit: only what it sends wrongly is at fault.
    const QString stream = streamAddress() + u"messaging/stream"_qs;
    MessagingClient device({{QStringLiteral("stream"), stream}}, sessions[kEditor]);
    QSignalSpy refused(&device, &MessagingClient::refused);
    QSignalSpy opened(&device, &MessagingClient::channelOpened);
    device.start();
    ASSERT_TRUE(opened.wait(10000));

    const auto map = [](std::initializer_list<std::pair<QString, QCborValue>> entries) {
        QCborMap built;
        for (const auto& [key, value] : entries)
            built.insert(key, value);
        return built;
    };
    const QCborMap pixels = map({{u"ba"_qs, QByteArray(4, '\0')}, {u"bitmapWidth"_qs, 1}, {u"bitmapHeight"_qs, 1}});
    const auto picture = [&](const QString& path) {
        return operation(kEditor, u"ImageChangeOperation"_qs,
            map({{u"intPageNumber"_qs, 0}, {u"arrControlsID"_qs, QCborArray{u"img"_qs}},
                {u"objChange"_qs,
                    map({{u"path"_qs, path},
                        {u"rect"_qs, map({{u"x"_qs, 0}, {u"y"_qs, 0}, {u"width"_qs, 1}, {u"height"_qs, 1}})}})},
                {u"objImage"_qs, pixels}}));
    };
    const auto rename = [&](const QCborValue& index) {
        return operation(
            kEditor, u"RenamePageOperation"_qs, map({{u"intPageNumber"_qs, index}, {u"strChangedName"_qs, u"X"_qs}}));
    };
    MessagingMessage misnamed = rename(0);
    misnamed.body.insert(u"action"_qs, u"ReorderPageOperation"_qs);
    MessagingMessage notAMap = rename(0);
    notAMap.body.insert(u"data"_qs, u"<page/>"_qs);
    MessagingMessage numberAction = rename(0);
    numberAction.body.insert(u"action"_qs, 7);
    const MessagingMessage delivered[] = {
        operation(kEditor, u"FormatDocumentOperation"_qs, {}),
        picture(u"/tmp/outside.png"_qs),
        picture(u"Pictures/../../outside.png"_qs),
        picture(u"file:///tmp/outside.png"_qs),
        rename(99),
        rename(-1),
        rename(u"zero"_qs),
        rename(1e12),
        operation(kEditor, u"ReorderPageOperation"_qs, map({{u"intExistingIndex"_qs, 0}, {u"intChangedIndex"_qs, 7}})),
        operation(kEditor, u"DeleteDataPropertyItemOperation"_qs,
            map({{u"intPageNumber"_qs, 0}, {u"arrControlsID"_qs, QCborArray{u"t1"_qs}}, {u"numDelIndex"_qs, 99},
                {u"strDeleteRowColumn"_qs, u"row"_qs}})),
        operation(kEditor, u"MoveOperation"_qs,
            map({{u"intPageNumber"_qs, 0}, {u"arrControlsID"_qs, QCborArray{u"b1"_qs, u"b2"_qs}},
                {u"arrCurrMoveCoords"_qs, QCborArray{map({{u"x"_qs, 1}, {u"y"_qs, 1}})}}})),
        operation(kEditor, u"AddControlOperation"_qs,
            map({{u"intPageNumber"_qs, 0}, {u"arrControlsXml"_qs, QCborArray{u"<control name=\"Button\""_qs}}})),
        misnamed,
        notAMap,
        numberAction,
    };
    for (const MessagingMessage& message : delivered)
        device.publish(message);

    // What the broker itself turns away.
    MessagingMessage otherDocument = rename(0);
    otherDocument.body.insert(u"docId"_qs, u"elsewhere"_qs);
    device.publish(otherDocument);
    device.publish(operation(kOwner, u"RenamePageOperation"_qs, rename(0).body.value(u"data"_qs).toMap()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.size() >= 2; }, 10000));
    EXPECT_EQ(refused.at(0).first().toString(), u"document");
    EXPECT_EQ(refused.at(1).first().toString(), u"sender");

    MessagingClient prying({{QStringLiteral("stream"), stream}}, sessions[kEditor]);
    QSignalSpy pryingRefused(&prying, &MessagingClient::refused);
    prying.subscribe(u"Mockup"_qs, u"docId <> ''"_qs);
    prying.start();
    ASSERT_TRUE(pryingRefused.wait(10000));
    EXPECT_EQ(pryingRefused.first().first().toString(), u"selector");
    prying.stop();

    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(server.baseAddress() + u"messaging/poll"_qs));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/cbor"));
    QNetworkReply* reply = network.post(request, QByteArrayLiteral("\xff\x01not cbor"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    EXPECT_EQ(QCborValue::fromCbor(reply->readAll()).toMap().value(u"reason"_qs).toString(), u"malformed frame");
    reply->deleteLater();
    QWebSocket raw;
    QSignalSpy rawAnswer(&raw, &QWebSocket::binaryMessageReceived);
    raw.open(QUrl(stream));
    ASSERT_TRUE(QTest::qWaitFor([&] { return raw.state() == QAbstractSocket::ConnectedState; }, 10000));
    raw.sendBinaryMessage(QByteArrayLiteral("\xa1\x63op"));
    ASSERT_TRUE(rawAnswer.wait(10000));
    EXPECT_EQ(
        QCborValue::fromCbor(rawAnswer.first().first().toByteArray()).toMap().value(u"op"_qs).toString(), u"error");
    raw.close();

    // A last, sound rename tells when everything before it has been handled.
    device.publish(operation(
        kEditor, u"RenamePageOperation"_qs, map({{u"intPageNumber"_qs, 1}, {u"strChangedName"_qs, u"Probe"_qs}})));
    XmlNode after;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            after = owner.document();
            return after.descendants(u"page").value(1).attribute(u"name") == u"Probe";
        },
        15000));
    device.stop();
    XmlNode expected = before.deepCopy();
    expected.descendants(u"page")[1].setAttribute(u"name"_qs, u"Probe"_qs);
    EXPECT_TRUE(after.sameContentAs(expected)) << qPrintable(writeXmlString(after)) << "\n"
                                               << qPrintable(writeXmlString(expected));
    for (const QString& path :
        {u"/tmp/outside.png"_qs, u"Pictures/../../outside.png"_qs, u"file:///tmp/outside.png"_qs})
        EXPECT_EQ(owner.run(u"picture \""_qs + path + u'"'), u"none") << qPrintable(path);
    EXPECT_TRUE(peers[1]->document().sameContentAs(before)) << "a device ignores what its own account sends";
}

} // namespace

#endif
