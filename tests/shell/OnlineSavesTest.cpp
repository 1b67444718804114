/*
 * Drives the running application against a local test server and compares what the server stores
 * with what the application holds. Compiled only when the build provides that server, the fixture
 * uploads a two-screen document, starts the application and offers helpers to sign in, open, edit
 * and save. Tests arm failures through the server's control requests, act through the
 * application's own commands, and wait on request counters. They read the result from the server's
 * files on disk, so sign-in has to come before opening and counters have to be read before the
 * action they measure.
 */
#include "base/GUID.h"
#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "collab/DocCollabrations.h"
#include "components/BusyOverlay.h"
#include "components/CustomAlert.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "components/UserAlertsController.h"
#include "editor/Editor.h"
#include "IsolatedHome.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/AddDeleteControlOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/ScreenOperations.h"
#include "operations/UndoRedoManager.h"
#include "platform/Zip.h"
#include "shell/CreateLayout.h"
#include "shell/OnlineCommands.h"
#include "shell/PlandraAndroid.h"
#include "shell/ScreenStack.h"
#include "storage/AIRWebController.h"
#include "storage/DataController.h"
#include "storage/ValidateLogin.h"
#include "support/TestSupport.h"
#include "ui/browser/DocListView.h"
#include "ui/browser/DocumentListItemRender.h"
#include "ui/comments/CommentOperations.h"
#include "ui/workspace/MainMenu.h"
#include "ui/workspace/NormalView.h"
#include "view/Page.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <random>

#ifdef PLANDRA_TEST_STANDIN
#include "launcher/StandinProcess.h"
#include "StandinClient.h"

using namespace StandinTest;

namespace {

const QString kEmail = QStringLiteral("saver@example.org");
const QString kPassword = QStringLiteral("saver pass 1");

// The document SetUp uploads: screen P1 with one button and an empty screen P2. Its root has no
// version attribute, and some tests depend on that, because opening such a document makes the
// application add one.
QByteArray package()
{
    const QByteArray content
        = "<wfcontent><pages>"
          "<page id=\"P1\" name=\"One\"><style bgFillStyle=\"Solid\"/><controls>"
          "<control name=\"Button\" id=\"C1\"><transform x=\"10\" y=\"10\" width=\"80\" "
          "height=\"30\" minwidth=\"5\" minheight=\"5\"/><data><label>Go</label></data>"
          "<advancedproperties/></control></controls><pagenotes/></page>"
          "<page id=\"P2\" name=\"Two\"><style bgFillStyle=\"Solid\"/><controls/><pagenotes/></page>"
          "</pages><masterComponents/></wfcontent>";
    return Zip::write(
        {{QStringLiteral("content.xml"), content}, {QStringLiteral("comments.xml"), QByteArrayLiteral("<wfcomments/>")},
            {QStringLiteral("META-INF/manifest.xml"), QByteArrayLiteral("<manifest/>")}})
        .bytes;
}

// XmlNode is a handle: passing it by value still changes the tree it refers to. The whole subtree
// loses its action attributes.
void stripMarks(XmlNode node)
{
    node.removeAttribute(u"action");
    for (const XmlNode& child : node.elements())
        stripMarks(child);
}

/// The document as text, without the marks of changes still to send: what both sides must agree on.
std::string comparable(const XmlNode& root)
{
    if (!root)
        return {};
    // The marks are removed from a copy, because the live document still needs them to know what
    // to send at the next save.
    const XmlNode copy = root.deepCopy();
    stripMarks(copy);
    return writeXmlString(copy).toStdString();
}

// Whitespace between elements is dropped on parsing, so a difference in layout alone does not
// count as a difference in content.
std::string comparable(const QByteArray& stored)
{
    return comparable(parseXml(stored, {.keepWhitespace = false}).root);
}

/// One way for the server to let a save down, as its test controls say it.
struct Fault {
    const char* control;
    // Tells the test that a failed save needs a new sign-in before later saves can succeed.
    bool expiresSession;
};

// The faults cover both ways a save reaches the server, the XML update and the whole package. The
// stalls of 3500 ms outlast the 1500 ms timeout set in SetUp, so the application gives up before
// the answer comes.
constexpr Fault kFaults[] = {
    {"fail?endpoint=updateDocXMLResources.do", false},
    {"fail?endpoint=updateDocXMLResources.do&status=2&code=IGN600", false},
    {"fail?endpoint=saveDocResourceZip.do", false},
    {"fail?endpoint=saveDocResourceZip.do&http=500", false},
    {"drop?endpoint=updateDocXMLResources.do", false},
    {"drop?endpoint=updateDocXMLResources.do&when=after", false},
    {"drop?endpoint=saveDocResourceZip.do&when=after", false},
    {"stall?endpoint=updateDocXMLResources.do&when=after&ms=3500", false},
    {"stall?endpoint=saveDocResourceZip.do&ms=3500", false},
    {"expire", true},
};

/// The running application, signed in to a fresh stand-in server with one online document open.
class OnlineSaves : public ::testing::Test {
protected:
    // The order matters: the server's address goes into a configuration file, the environment
    // variable names that file, and only then is the application constructed. The account and its
    // document are created before the application starts, so a test can sign in and open at once.
    void SetUp() override
    {
        ASSERT_FALSE(server.baseAddress().isEmpty());
        ASSERT_TRUE(folder.isValid());
        const QString config = folder.filePath(QStringLiteral("config.xml"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<tessaroot><appurl>" + server.baseAddress().toUtf8()
            + "</appurl><resourceversion>1.0</resourceversion></tessaroot>");
        file.close();
        qputenv("PLANDRA_CONFIG", config.toUtf8());
        // The application's state exists before any event loop runs, as it does in the application.
        app = std::make_unique<PlandraAndroid>();

        // The upload goes through a separate client, not through the application, so the
        // application meets the document as one that was already on the server.
        Client uploader(server.baseAddress());
        const QString session = uploader.join(kEmail, kPassword);
        const Response uploaded = uploader.upload(session, QStringLiteral("Plan"), package());
        ASSERT_TRUE(uploaded.succeeded()) << uploaded.body.toStdString();
        docId = uploaded.text("/*/doc/@id");
        ASSERT_FALSE(docId.isEmpty());

        app->start();
        ASSERT_TRUE(QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }));
        ManageModel::instance().isWebPlanEnabled = true;
        CreateLayout::instance().initApplication();
        ASSERT_TRUE(QTest::qWaitFor([] { return ManageModel::instance().isNetStatus; }));
        // A request that gets no answer gives up soon, so that a stalled server is met within the test.
        ServerNetwork::instance().timeoutMs = 1500;
    }

    /// Opens the uploaded document from the server and waits until it is drawn and its revision counts were
    /// asked for, the last step after drawing.
    void open()
    {
        // Read before opening, since the count does not start from zero in every test. The final
        // wait is for a request beyond this number.
        const int asked = served("getDocResource.do");
        CreateLayout::instance().online()->openWebFile(docId);
        ASSERT_TRUE(QTest::qWaitFor([] {
            const WFControlModel& model = WFControlModel::instance();
            return model.isDocOpen && model.isWebEnabled && model.isDocumentRendered();
        }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return served("getDocResource.do") > asked; }));
    }

    // Asks the server how many requests an endpoint has had. Tests compare with a number read
    // earlier, or use the total where nothing else calls the endpoint.
    int served(const QString& endpoint) const
    {
        return server.control(QStringLiteral("count?endpoint=") + endpoint).toInt();
    }

    void TearDown() override
    {
        // Armed faults are cleared first and the application is destroyed while the server still
        // runs, so requests made during shutdown meet a server that answers normally.
        server.control(QStringLiteral("reset"));
        app.reset();
        qunsetenv("PLANDRA_CONFIG");
    }

    // Every account in these tests uses the same password, so the address alone selects the user.
    void signIn(const QString& email = kEmail)
    {
        ValidateLogin::instance().loginUser(email, kPassword);
        ASSERT_TRUE(QTest::qWaitFor([] { return ValidateLogin::instance().isLoggedIn; }));
    }

    // Reads the server's file from disk, independently of the application. A file that cannot be
    // opened gives empty bytes, which lets a wait poll this repeatedly.
    QByteArray storedContent() const
    {
        QFile file(server.dataFolder() + QStringLiteral("/docs/") + docId + QStringLiteral("/files/content.xml"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Saves through the File menu's Save; true when storage reported success.
    bool save()
    {
        // Both spies are connected before the command runs, so a signal sent during menu_Save
        // itself is not missed. The wait of 20 seconds leaves room for several requests that each
        // run into the 1500 ms timeout.
        AIRWebController* storage = CreateLayout::instance().airWebController();
        QSignalSpy complete(storage, &AIRWebController::saveComplete);
        QSignalSpy failed(storage, &AIRWebController::saveFailed);
        CreateLayout::instance().commands().menu_Save();
        EXPECT_TRUE(QTest::qWaitFor([&] { return complete.count() + failed.count() > 0; }, 20000));
        // Success means exactly one completion and no failure, so a save that reported both would
        // count as failed.
        return complete.count() == 1 && failed.isEmpty();
    }

    /// One edit, chosen by the generator among what the document allows, through the operations as the
    /// editor runs them.
    void edit(std::mt19937& random)
    {
        const WFControlModel& model = WFControlModel::instance();
        // pick(count) returns 0 to count - 1 and needs a count of at least 1. That holds for the
        // screens because the delete below never removes the last one.
        const int screens = int(model.xmlPages.elements(u"page").size());
        const auto pick
            = [&random](int count) { return int(std::uniform_int_distribution<int>(0, count - 1)(random)); };
        const int screen = pick(screens);
        const QList<XmlNode> controls
            = DataHelper::instance().getPageByOrder(screen).firstElement(u"controls").elements(u"control");
        // Marks the operation as undoable and as shared with collaborators before running it, as
        // an edit by the user would be. The undo case below depends on such operations having been
        // recorded.
        const auto run = [](const std::shared_ptr<DocumentOperation>& operation) {
            operation->isUndoable = true;
            operation->isCollaboration = true;
            operation->doOperation();
        };
        // Ten equally likely outcomes: 0 to 8 select an edit and 9 falls to the default, an undo.
        // Some cases do nothing, such as a delete with a single screen, so the caller has to check
        // for changes.
        switch (pick(10)) {
        case 0: {
            XmlNode page = WFControlModel::makeFromTemplate(WFControlModel::strDefaultPage);
            page.setAttribute(QStringLiteral("id"), GUID::create());
            page.setAttribute(QStringLiteral("name"), QStringLiteral("Screen %1").arg(++added));
            // One more position than there are screens, so the new screen can also land after the
            // last: with 2 screens the index is 0, 1 or 2.
            Editor::instance().createPage(page, true, true, {}, pick(screens + 1));
            break;
        }
        case 1:
            if (screens > 1)
                Editor::instance().deletePage(screen, true, true);
            break;
        // The target may equal the present position, so a reorder that moves nothing is also
        // exercised.
        case 2:
            if (screens > 1)
                run(std::make_shared<ReorderPageOperation>(screen, pick(screens)));
            break;
        case 3:
            run(std::make_shared<RenamePageOperation>(screen, QStringLiteral("Renamed %1").arg(++added)));
            break;
        case 4: {
            const XmlNode control = parseXml(QStringLiteral("<control name=\"Button\" id=\"%1\"><transform x=\"%2\" "
                                                            "y=\"40\" width=\"80\" height=\"30\" minwidth=\"5\" "
                                                            "minheight=\"5\"/><data><label>B%3</label></data>"
                                                            "<advancedproperties/></control>")
                                                 .arg(GUID::create())
                                                 .arg(20 * pick(20))
                                                 .arg(++added))
                                        .root;
            run(std::make_shared<AddControlOperation>(screen, QList<XmlNode>{control}));
            break;
        }
        case 5:
            if (!controls.isEmpty())
                run(std::make_shared<DeleteControlOperation>(
                    screen, QStringList{controls.at(pick(int(controls.size()))).attribute(u"id")}));
            break;
        case 6:
            if (!controls.isEmpty())
                run(std::make_shared<MoveOperation>(
                    QStringList{controls.at(pick(int(controls.size()))).attribute(u"id")},
                    QList<QPointF>{QPointF(10 * pick(50), 10 * pick(50))}, screen));
            break;
        // The thread and its first entry get ids of their own. The entry reuses the counter
        // without raising it, so "Note 5" belongs to "Thread 5".
        case 7: {
            XmlNode thread = WFControlModel::makeFromTemplate(WFControlModel::strDefaultComment);
            thread.setAttribute(QStringLiteral("refID"), GUID::create());
            thread.setAttribute(QStringLiteral("title"), QStringLiteral("Thread %1").arg(++added));
            thread.setAttribute(QStringLiteral("x"), QString::number(10 * pick(50)));
            thread.setAttribute(QStringLiteral("y"), QString::number(10 * pick(50)));
            XmlNode entry = thread.firstElement();
            entry.setAttribute(QStringLiteral("refID"), GUID::create());
            entry.setAttribute(QStringLiteral("text"), QStringLiteral("Note %1").arg(added));
            entry.setAttribute(QStringLiteral("userName"), kEmail);
            commented(std::make_shared<AddCommentOperation>(screen, thread));
            break;
        }
        case 8: {
            // Only threads not yet marked as deleted are offered, so the same thread is not
            // deleted twice.
            const QList<int> threads = liveThreads(screen);
            if (!threads.isEmpty())
                commented(std::make_shared<DeleteCommentOperation>(screen, threads.at(pick(int(threads.size())))));
            break;
        }
        default:
            UndoRedoManager::instance().undo();
            break;
        }
    }

    /// The indexes of the screen's threads, among all its `comments` elements, that are not waiting to be
    /// deleted on the server.
    static QList<int> liveThreads(int screen)
    {
        const QString screenId = DataHelper::instance().getPageByOrder(screen).attribute(u"id");
        QList<int> live;
        for (const XmlNode& page : WFControlModel::instance().xmlComments.elements(u"page")) {
            if (page.attribute(u"id") != screenId)
                continue;
            const QList<XmlNode> threads = page.elements(u"comments");
            for (int i = 0; i < threads.size(); ++i) {
                if (threads.at(i).attribute(u"action") != u"delete")
                    live.append(i);
            }
        }
        return live;
    }

    /// Runs a comment operation, which posts the comments at once, and waits until the server has had the post.
    void commented(const std::shared_ptr<DocumentOperation>& operation)
    {
        // The count is read before the operation because the post starts at once. Waiting for it
        // keeps a post still under way from overlapping the fault or the save that the test starts
        // next.
        const int posted = served(QStringLiteral("updateDocComments.do"));
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
        EXPECT_TRUE(QTest::qWaitFor([&] { return served(QStringLiteral("updateDocComments.do")) > posted; }));
    }

    QByteArray storedComments() const
    {
        QFile file(server.dataFolder() + QStringLiteral("/docs/") + docId + QStringLiteral("/files/comments.xml"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The server is declared first and therefore destroyed last. The application is released in
    // TearDown already, before the folders and the server go.
    StandinProcess server;
    IsolatedHome home;
    QTemporaryDir folder;
    std::unique_ptr<PlandraAndroid> app;
    QString docId;
    // Raised for each name the edits make up, so no two of them are alike and a lost or misplaced
    // edit shows in the comparison.
    int added = 0;
};

} // namespace

// Applies random edits, saves after them with or without a fault, and after each successful save
// requires the server's content and comments to equal the application's. Edits from failed saves
// pile up, so the next success must carry them all.
TEST_F(OnlineSaves, TheServerHoldsTheApplicationsDocumentAfterEverySaveThatSucceeds)
{
    signIn();
    open();
    // Opening triggers a write of its own. It has to be finished before the first edit, or it
    // could overlap the first save and its fault.
    ASSERT_TRUE(QTest::qWaitFor([this] { return storedContent().contains("version=\"1.0\""); }))
        << "an opened document without a version gets one on the server";
    // Fixed seeds make a failing run repeatable by the seed and step in its message. The second
    // seed goes on with the document the first one left, without opening it again.
    for (const unsigned seed : {7u, 2024u}) {
        std::mt19937 random(seed);
        int succeeded = 0;
        for (int step = 0; step < 30; ++step) {
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            edit(random);
            if (!WFControlModel::instance().hasDocChanges)
                continue;
            // About one save in three meets a fault, drawn evenly from the table. The draw uses
            // the generator that makes the edits, so the seed fixes the faults too.
            const Fault* fault = nullptr;
            if (std::uniform_int_distribution<int>(0, 2)(random) == 0)
                fault = &kFaults[std::uniform_int_distribution<int>(0, int(std::size(kFaults)) - 1)(random)];
            if (fault) {
                ASSERT_EQ(server.control(QString::fromLatin1(fault->control)), "ok") << where;
            }
            const bool ok = save();
            // A save may not touch the endpoint the fault was armed for. Without the reset that
            // fault would stay armed and hit a later step.
            server.control(QStringLiteral("reset"));
            // An expired session would make every later save fail, so the test signs in again once
            // a save has failed on it.
            if (fault && fault->expiresSession && !ok)
                signIn();
            if (!ok) {
                // The two sides are not compared after a failure, as the server may hold some of
                // the changes by then. What counts is that the application still knows it has
                // something to send.
                EXPECT_TRUE(WFControlModel::instance().hasDocChanges) << where << ": a failed save leaves changes";
                continue;
            }
            ++succeeded;
            ASSERT_EQ(comparable(storedContent()), comparable(WFControlModel::instance().xmlContent)) << where;
            ASSERT_EQ(comparable(storedComments()), comparable(WFControlModel::instance().xmlComments)) << where;
        }
        // Keeps the test from passing on nothing: at least 6 of the 30 steps must have reached the
        // comparison above.
        EXPECT_GT(succeeded, 5) << "seed " << seed;
    }
}

// The owner renames the open online document in the editor's title: the server takes the name, or refuses it and
// the document keeps its own; either way the busy overlay goes.
TEST_F(OnlineSaves, RenamingTheOpenDocumentInTheTitleAsksTheServer)
{
    struct Case {
        const char* fault;
        const char* kept;
    };
    // The refused rename comes first, while the document is still called "Plan". Both cases type
    // the same new name, so only the server's answer makes the difference.
    const Case cases[] = {{"fail?endpoint=renameX.do", "Plan"}, {nullptr, "Plan renamed"}};
    signIn();
    open();
    auto* workspace = qobject_cast<NormalView*>(CreateLayout::instance().screens().editor());
    ASSERT_TRUE(workspace);
    QLineEdit* title = workspace->mainMenu()->txtDocName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        if (c.fault) {
            ASSERT_EQ(server.control(QString::fromLatin1(c.fault)), "ok");
        }
        const int asked = served(QStringLiteral("renameX.do"));
        // setText does not emit editingFinished, so the signal that normally follows Enter or a
        // loss of focus is sent by hand.
        title->setText(QStringLiteral("Plan renamed"));
        Q_EMIT title->editingFinished();
        // A hidden overlay alone proves nothing, since it may not have appeared yet. Together with
        // a new request at the server it means the rename is over.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return served(QStringLiteral("renameX.do")) > asked && !BusyOverlay::instance().isShown(); }));
        server.control(QStringLiteral("reset"));
        EXPECT_EQ(ManageModel::instance().strDocName, QString::fromLatin1(c.kept));
        QFile index(server.dataFolder() + QStringLiteral("/documents.xml"));
        ASSERT_TRUE(index.open(QIODevice::ReadOnly));
        // The closing quote is part of the search text, so name="Plan" does not match a stored
        // name="Plan renamed".
        const QByteArray stored = QByteArray("name=\"") + c.kept + '"';
        EXPECT_TRUE(index.readAll().contains(stored));
    }
}

// Saves once to obtain a revision, then purges three times: refused by the server, accepted, and
// with nothing left. The steps build on each other, so their order cannot be changed.
TEST_F(OnlineSaves, RevisionCountsFollowEachSaveAndOnlyAConfirmedPurgeDropsThem)
{
    signIn();
    open();
    OnlineCommands& online = *CreateLayout::instance().online();
    // The counts are elements named after the screen's id, with the number as text. Missing counts
    // and an unlisted screen both give 0, so the last check on the counts asks revisionCounts
    // itself.
    const auto countOf = [&online](const QString& screenId) {
        for (const XmlNode& count : online.revisionCounts().value_or(QList<XmlNode>())) {
            if (count.name() == screenId)
                return count.text().toInt();
        }
        return 0;
    };
    auto rename = std::make_shared<RenamePageOperation>(0, QStringLiteral("First"));
    rename->isUndoable = true;
    rename->isCollaboration = true;
    rename->doOperation();
    ASSERT_TRUE(save());
    ASSERT_TRUE(QTest::qWaitFor([&] { return countOf(QStringLiteral("P1")) == 1; }))
        << "the counts are fetched again after the save";

    // The button flags tell the question (Yes and No) from the plain message (OK), and the first
    // button accepts either. A failing ASSERT in here leaves only the lambda, and the test itself
    // runs on.
    const auto purge = [&online](int expectedButtons) {
        online.purgeRevisionHistory();
        CustomAlert* box = CustomAlert::current();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->buttonFlags(), expectedButtons);
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return !BusyOverlay::instance().isShown(); }));
    };
    ASSERT_EQ(server.control(QStringLiteral("fail?endpoint=purgeDocRevisions.do")), "ok");
    purge(CustomAlert::YES | CustomAlert::NO);
    EXPECT_EQ(countOf(QStringLiteral("P1")), 1) << "the server still keeps what a failed purge did not delete";
    EXPECT_NE(UserAlertsController::instance().toast(), nullptr) << "a failed purge says so";

    // No reset is needed in between: the armed failure was used up by the first purge, so this one
    // reaches the normal answer.
    purge(CustomAlert::YES | CustomAlert::NO);
    EXPECT_FALSE(online.revisionCounts().has_value());
    // Two requests so far, the refused one and the accepted one. The third call must leave the
    // number unchanged.
    EXPECT_EQ(served("purgeDocRevisions.do"), 2);
    purge(CustomAlert::OK);
    EXPECT_EQ(served("purgeDocRevisions.do"), 2) << "with nothing to purge only the message shows";
}

// Opens a document whose picture arrives late and renames its screen in the meantime. The
// automatic write that adds the version must hold the content as it was before the rename, and the
// rename must stay pending until the user saves.
TEST_F(OnlineSaves, TheVersionStampSendsTheContentAsBuiltNotEditsMadeWhileAPictureArrives)
{
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::blue);
    const QByteArray picture = TestSupport::encodedPicture(dot, "PNG");
    const QByteArray content
        = "<wfcontent><pages><page id=\"P1\" name=\"One\"><style bgFillStyle=\"Solid\"/><controls>"
          "<control name=\"Image\" id=\"I1\"><transform x=\"10\" y=\"10\" width=\"64\" height=\"64\"/>"
          "<advancedproperties path=\"Pictures/dot.png\"/></control></controls><pagenotes/></page></pages>"
          "<masterComponents/></wfcontent>";
    // SetUp has already created the account, so the client signs in to it. The docId is replaced
    // further down, which makes storedContent read this document and not the one from SetUp.
    Client uploader(server.baseAddress());
    const QString session = uploader.signIn(kEmail, kPassword).text("/*/authKey");
    const Response uploaded = uploader.upload(session, QStringLiteral("Late"),
        Zip::write({{QStringLiteral("content.xml"), content},
                       {QStringLiteral("comments.xml"), QByteArrayLiteral("<wfcomments/>")},
                       {QStringLiteral("META-INF/manifest.xml"), QByteArrayLiteral("<manifest/>")},
                       {QStringLiteral("Pictures/dot.png"), picture}})
            .bytes);
    ASSERT_TRUE(uploaded.succeeded()) << uploaded.body.toStdString();
    docId = uploaded.text("/*/doc/@id");
    signIn();

    // Holds back the answer to the picture request, which leaves time to edit after the document
    // is drawn but before it has finished opening.
    ASSERT_EQ(server.control(QStringLiteral("stall?endpoint=getDocResource.do&ms=1500")), "ok");
    // Opened directly, because open() would also wait for the step after drawing, and the edit has
    // to come before that.
    CreateLayout::instance().online()->openWebFile(docId);
    ASSERT_TRUE(QTest::qWaitFor([] {
        const WFControlModel& model = WFControlModel::instance();
        return model.isDocOpen && model.isDocumentRendered();
    }));
    // Checks the premise: had the package been sent already, the rename would come too late to
    // show anything.
    ASSERT_EQ(served("saveDocResourceZip.do"), 0) << "the picture is still on its way";
    auto rename = std::make_shared<RenamePageOperation>(0, QStringLiteral("Edited meanwhile"));
    rename->isUndoable = true;
    rename->isCollaboration = true;
    rename->doOperation();

    ASSERT_TRUE(QTest::qWaitFor([this] { return storedContent().contains("version=\"1.0\""); }, 10000));
    EXPECT_FALSE(storedContent().contains("Edited meanwhile")) << "the edit waits for a save of its own";
    // The control is looked for as well, so an empty document that merely carries the version
    // would not pass.
    EXPECT_TRUE(storedContent().contains("id=\"I1\""));
    EXPECT_TRUE(WFControlModel::instance().hasDocChanges);
    // An ordinary save now sends the pending rename, which shows that it was only postponed and
    // not lost.
    ASSERT_TRUE(save());
    EXPECT_TRUE(storedContent().contains("Edited meanwhile"));
}

// Two screens show a picture of the package and a third one that the server does not have: the document still
// finishes opening, and the pictures that exist are drawn.
TEST_F(OnlineSaves, ADocumentWithBackgroundPicturesFinishesOpeningAndShowsThem)
{
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QByteArray picture = TestSupport::encodedPicture(red, "PNG");
    // The explicit return type makes a real QByteArray. With Qt's string builder switched on, +
    // yields an expression that refers to its operands, which must not outlive the statement.
    const auto screen = [](const char* id, const char* path) -> QByteArray {
        return QByteArray("<page id=\"") + id + "\" name=\"" + id
            + "\"><style bgFillStyle=\"Image\" backgroundAlpha=\"1\" " + "backgroundColor=\"16777215\" imagePath=\""
            + path + "\"/><controls/><pagenotes/></page>";
    };
    // P1 and P2 share one picture of the package, while P3 names one that the package does not
    // contain.
    const QByteArray content = "<wfcontent><pages>" + screen("P1", "Pictures/bg.png") + screen("P2", "Pictures/bg.png")
        + screen("P3", "Pictures/gone.png") + "</pages><masterComponents/></wfcontent>";
    Client uploader(server.baseAddress());
    const QString session = uploader.signIn(kEmail, kPassword).text("/*/authKey");
    const Response uploaded = uploader.upload(session, QStringLiteral("Pictured"),
        Zip::write({{QStringLiteral("content.xml"), content},
                       {QStringLiteral("comments.xml"), QByteArrayLiteral("<wfcomments/>")},
                       {QStringLiteral("META-INF/manifest.xml"), QByteArrayLiteral("<manifest/>")},
                       {QStringLiteral("Pictures/bg.png"), picture}})
            .bytes);
    ASSERT_TRUE(uploaded.succeeded()) << uploaded.body.toStdString();
    docId = uploaded.text("/*/doc/@id");
    signIn();

    // Both counts are read before opening, so the checks below measure only what this document
    // causes.
    const int resources = served("getDocResource.do");
    const int notices = served("docAlertX.do");
    CreateLayout::instance().online()->openWebFile(docId);
    ASSERT_TRUE(QTest::qWaitFor([this] { return storedContent().contains("version=\"1.0\""); }, 10000))
        << "the version stamp comes once the document has finished opening";
    ASSERT_TRUE(QTest::qWaitFor([&] { return served("docAlertX.do") > notices; }));
    const DocCollabrations& collab = DocCollabrations::instance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return collab.isConnected(); }));
    EXPECT_EQ(collab.connectedDocId(), docId);
    // One request for each picture, whatever its end, and one for the revision counts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return served("getDocResource.do") >= resources + 3; }));
    // The three are bg.png once for two screens, gone.png once although it fails, and the revision
    // counts. The wait accepts more than three, so this check catches a picture that was requested
    // twice.
    EXPECT_EQ(served("getDocResource.do"), resources + 3);
    EXPECT_FALSE(BusyOverlay::instance().isShown());

    const WFControlModel& model = WFControlModel::instance();
    ASSERT_EQ(model.acPages.size(), 3u);
    for (std::size_t i = 0; i < model.acPages.size(); ++i) {
        Editor::instance().changeViewPage(int(i), std::nullopt, true);
        auto* page = dynamic_cast<Page*>(model.acPages.at(i).get());
        ASSERT_NE(page, nullptr);
        QImage drawn(int(page->width()), int(page->height()), QImage::Format_RGB32);
        // Black appears in none of the expected results, so a spot the page leaves unpainted
        // cannot pass for picture or background.
        drawn.fill(Qt::black);
        QPainter painter(&drawn);
        page->render(painter);
        painter.end();
        // The picture is 40 x 30, so (5, 5) lies inside it and (45, 5) just to its right. White at
        // the second point shows that it is neither stretched nor tiled, and P3 is white at both.
        EXPECT_EQ(drawn.pixel(5, 5), i < 2 ? qRgb(255, 0, 0) : qRgb(255, 255, 255)) << "screen " << i;
        EXPECT_EQ(drawn.pixel(45, 5), qRgb(255, 255, 255)) << "screen " << i;
    }
    QFile kept(QDir(AIRWebController::workFolderPath()).filePath(QStringLiteral("Pictures/bg.png")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Byte for byte the picture that was uploaded, so it was stored as received and not encoded
    // again.
    EXPECT_EQ(kept.readAll(), picture);
}

// A second account with only the read right opens the document. The version is added in the
// application's own copy, but nothing may be written to the server.
TEST_F(OnlineSaves, AReaderOpeningADocumentWithoutAVersionLeavesTheServersCopyAlone)
{
    const QString reader = QStringLiteral("reader@example.org");
    Client(server.baseAddress()).join(reader, kPassword);
    // The address travels in a query, so its @ becomes %40. Passing both values to one arg call
    // matters: they are filled in together, so the %40 is not taken for another place marker.
    ASSERT_EQ(server.control(QStringLiteral("grant?docId=%1&email=%2&read=true&edit=false&clone=false")
                                 .arg(docId, QString::fromLatin1(QUrl::toPercentEncoding(reader)))),
        "ok");
    signIn(reader);
    open();
    EXPECT_EQ(WFControlModel::instance().xmlContent.attribute(u"version"), u"1.0");
    EXPECT_FALSE(storedContent().contains("version=")) << "only the edit right writes the server's copy";
    EXPECT_EQ(served("saveDocResourceZip.do"), 0);
}

// Follows one list through opening, a filter, a sort and a delete. A new filter returns to newest
// first, while a delete keeps the order on screen. The total appears only once the account details
// have arrived.
TEST_F(OnlineSaves, TheOnlineListOrdersEachListingAsThePickBeforeItAsksAndCountsAfterTheAccountDetails)
{
    // Created in this order, and not in the order of their names.
    Client uploader(server.baseAddress());
    const QString session = uploader.join(kEmail, kPassword);
    for (const QString& name : {QStringLiteral("Alpha"), QStringLiteral("Zed")}) {
        // Waits for the clock to reach the next millisecond, so that uploads do not share a
        // timestamp and the order by date is definite: Plan, Alpha, Zed.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        ASSERT_TRUE(QTest::qWaitFor([before] { return QDateTime::currentMSecsSinceEpoch() > before; }));
        ASSERT_TRUE(uploader.upload(session, name, package()).succeeded());
    }
    signIn();
    auto* view = qobject_cast<DocListView*>(CreateLayout::instance().screens().screen(ScreenKind::DocList));
    ASSERT_TRUE(view);
    const auto* count = view->findChild<QLabel*>(QStringLiteral("lblCount"));
    const auto names = [view] {
        QStringList shown;
        for (const XmlNode& row : view->rows())
            shown.append(row.attribute(u"name"));
        return shown;
    };
    // Runs one pick and returns the names once the list has settled. The account details are
    // requested after the listing, so a new request for them together with a hidden overlay marks
    // the end.
    const auto listed = [&](const std::function<void()>& pick) {
        const int asked = served(QStringLiteral("getAccountDetailsX.do"));
        pick();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return served(QStringLiteral("getAccountDetailsX.do")) > asked && !BusyOverlay::instance().isShown();
        }));
        return names();
    };

    const QString localCount = count->text();
    // Delaying the account details by one second, once, opens a gap in which the rows are already
    // shown but the count is not. The next checks look into that gap.
    ASSERT_EQ(server.control(QStringLiteral("stall?endpoint=getAccountDetailsX.do&times=1&ms=1000")), "ok");
    view->openOnlineDocsList();
    // Three rows: "Plan" from SetUp and the two uploaded here.
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->rows().size() == 3; }));
    EXPECT_EQ(count->text(), localCount) << "the count waits for the account details";
    EXPECT_TRUE(BusyOverlay::instance().isShown());
    ASSERT_TRUE(QTest::qWaitFor([count] { return count->text() == u"Total Docs:  3"; }));
    EXPECT_FALSE(BusyOverlay::instance().isShown());
    EXPECT_EQ(names(), (QStringList{"Zed", "Alpha", "Plan"})) << "newest first";

    auto* filter = view->findChild<CustomDropDown*>(QStringLiteral("onlineFilter"));
    ASSERT_TRUE(filter);
    EXPECT_EQ(listed([filter] {
        Q_EMIT filter->customDropDownSelected(QVariantMap{{QStringLiteral("data"), QStringLiteral("sharedByMe")}});
    }),
        (QStringList{"Zed", "Alpha", "Plan"}))
        << "a filter pick lists newest first again";
    // The list stands at newest first, so picking the date turns it round to oldest first.
    EXPECT_EQ(listed([view] { view->sortDocs(DocListView::SORT_BY_DATE); }), (QStringList{"Plan", "Alpha", "Zed"}));
    // The tap selects the row the delete acts on. The names expected are Plan, Zed, still oldest
    // first. A return to the default order would give Zed, Plan.
    EXPECT_EQ(listed([view] {
        for (DocumentListItemRender* row : view->rowViews()) {
            if (row->data().attribute(u"name") == u"Alpha")
                Q_EMIT row->tapped(row);
        }
        view->runAction(DocListView::ACTION_DELETE);
    }),
        (QStringList{"Plan", "Zed"}))
        << "a delete lists again in the order shown";
    EXPECT_EQ(count->text(), QStringLiteral("Total Docs:  2"));
}

// Creates a mockup locally, saves it online under a name, and expects the application to join the
// collaboration for the id that the save brought. The document uploaded in SetUp is not opened
// here.
TEST_F(OnlineSaves, ANewDocumentSavedOnlineJoinsItsCollaborationWithTheIdItReceived)
{
    signIn();
    CreateLayout::instance().commands().menu_New({}, true);
    ASSERT_TRUE(QTest::qWaitFor([] { return WFControlModel::instance().isDocumentRendered(); }));
    ASSERT_TRUE(QTest::qWaitFor([] { return !BusyOverlay::instance().isShown(); }));
    const DocCollabrations& collab = DocCollabrations::instance();
    EXPECT_FALSE(collab.isConnected()) << "a document without an id has no one to work with";

    CreateLayout::instance().commands().menu_SaveOnline();
    QLineEdit* name = nullptr;
    // The dialog appears some time after the command, so the field is searched for again on every
    // poll and counts only once it is visible. The pointer is kept for typing the name.
    ASSERT_TRUE(QTest::qWaitFor([this, &name] {
        name = app->window().findChild<QLineEdit*>(QStringLiteral("txtName"));
        return name && name->isVisible();
    }));
    name->setText(QStringLiteral("Shared plan"));
    QMetaObject::invokeMethod(app->window().findChild<QAbstractButton*>(QStringLiteral("btnDone")), "click");
    ASSERT_TRUE(QTest::qWaitFor([] { return WFControlModel::instance().isWebEnabled; }, 20000));

    // Checked without a further wait: by the time the document counts as an online one, the
    // collaboration must already be joined.
    ASSERT_TRUE(collab.isConnected()) << "its owner must see and reach whoever it is shared with";
    EXPECT_EQ(collab.connectedDocId(), ManageModel::instance().strDocId);
}

#endif
