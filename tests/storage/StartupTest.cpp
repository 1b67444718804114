/*
 * Runs the start-up of AIRWebController on a made-up installation in the temporary folder and
 * checks what it announces, copies and opens. SetUp writes the installation and names it in two
 * environment variables; connect() then records the controller's signals as strings in one shared
 * list, and pass() runs a start-up and returns that list. The connections belong to one
 * controller, so a test that replaces it has to call connect() and name its document file again.
 */
#include "StorageFixture.h"

#include "base/XmlIO.h"
#include "storage/AIRWebConstants.h"

#include <QSignalSpy>

namespace {

// A failed ASSERT leaves only this helper, and the calling test goes on.
void writeFile(const QString& file, const QByteArray& bytes)
{
    // Opening a file for writing does not create its folders.
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

} // namespace

/// A start-up in its own installation folder, with the configuration of a shipped application.
class StartupTest : public StorageFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because it creates the controller that connect() needs.
        StorageFixture::SetUp();
        writeFile(path(QStringLiteral("install/config/config.xml")),
            "<?xml version=\"1.0\"?><tessaroot><appurl>http://server.invalid/</appurl>"
            "<resourceversion>1.0</resourceversion></tessaroot>");
        writeFile(path(QStringLiteral("install/projectResources/common/star.png")), "star");
        qputenv("PLANDRA_HOME", path(QStringLiteral("install")).toUtf8());
        qputenv("PLANDRA_CONFIG", path(QStringLiteral("install/config/config.xml")).toUtf8());
        connect();
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so a value left behind would reach the
        // tests that run later.
        qunsetenv("PLANDRA_HOME");
        qunsetenv("PLANDRA_CONFIG");
    }

    void connect()
    {
        QObject::connect(controller.get(), &AIRWebController::applicationInitComplete,
            [this](const QString& type) { events << QStringLiteral("init:") + type; });
        QObject::connect(
            controller.get(), &AIRWebController::docLoadInit, [this] { events << QStringLiteral("load"); });
    }

    /// Runs one pass and returns what it announced, in order.
    QStringList pass()
    {
        events.clear();
        // The wait counts only signals emitted while it runs, so the start-up has to finish from
        // the event loop and not inside initApplication().
        QSignalSpy done(controller.get(), &AIRWebController::applicationInitComplete);
        controller->initApplication();
        EXPECT_TRUE(done.wait(5000));
        return events;
    }

    QString resourceVersionStored() const
    {
        return AIRWebUtils::readXMLFile(path(QStringLiteral("private/appInfo.xml")))
            .root.firstElement(u"resourceVNo")
            .text();
    }

    QStringList events;
};

TEST_F(StartupTest, FirstStartCopiesResourcesThenRecordsTheirVersion)
{
    // A file where the copied folder belongs makes the copy fail: the version must not be recorded then.
    writeFile(path(QStringLiteral("private/projectResources")), "in the way");
    EXPECT_EQ(pass(), QStringList{"init:showSplashScreen"});
    EXPECT_FALSE(controller->isAppInfoStored());
    EXPECT_FALSE(ManageModel::instance().isNetStatus);
    EXPECT_EQ(ManageModel::instance().appBaseURL, u"http://server.invalid/");

    // With the obstacle gone, the same controller tries again: no version was recorded, so the
    // copy is still due. The version then stored is the "resourceversion" of the configuration.
    QFile::remove(path(QStringLiteral("private/projectResources")));
    EXPECT_EQ(pass(), QStringList{"init:showSplashScreen"});
    EXPECT_EQ(bytesOf(path(QStringLiteral("private/projectResources/common/star.png"))), "star");
    EXPECT_EQ(resourceVersionStored(), u"1.0");
}

TEST_F(StartupTest, AStartWithAFileOpensItAfterAnnouncingIt)
{
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Plan"), {}));
    writeFile(path(QStringLiteral("notes.txt")), "text");
    // Only an existing file with a document extension is opened. "Missing.wfp" has the extension
    // but no file, "notes.txt" is a file with another extension, and the empty name stands for a
    // start without a file; these three end at the splash screen.
    const std::pair<QString, QStringList> cases[] = {
        {documentPath(QStringLiteral("Plan.wfp")), {"init:initFileParam", "load"}},
        {path(QStringLiteral("Missing.wfp")), {"init:showSplashScreen"}},
        {path(QStringLiteral("notes.txt")), {"init:showSplashScreen"}},
        {QString(), {"init:showSplashScreen"}},
    };
    for (const auto& [file, expected] : cases) {
        // Each case is a start of its own, so it gets a controller that has not started yet.
        controller = std::make_unique<AIRWebController>();
        controller->setDocumentFile(QStringLiteral("content.xml"), QString());
        connect();
        controller->setStartArguments({file});
        EXPECT_EQ(pass(), expected) << file.toStdString();
    }
}

TEST_F(StartupTest, ALaterFileWaitsForTheUnsavedChangesAnswer)
{
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Plan"), {}));
    // The start-up has to be over first; a file handed over before it is kept for the start
    // itself, as the next test shows.
    pass();
    std::function<void()> proceed;
    // The gate only keeps the continuation, as an open question to the user would, so the test
    // decides when the answer comes.
    controller->setInvocationGate([&](std::function<void()> go) { proceed = std::move(go); });

    events.clear();
    controller->invoke({documentPath(QStringLiteral("Plan.wfp"))});
    EXPECT_TRUE(events.isEmpty());
    ASSERT_TRUE(proceed);
    // The file opens within this call, so no event loop is needed before the check.
    proceed();
    EXPECT_EQ(events, (QStringList{"init:initFileParam", "load"}));

    events.clear();
    // Without a file there is nothing to open: the empty type is announced at once, though the
    // continuation is not run here.
    controller->invoke({});
    EXPECT_EQ(events, QStringList{"init:"});
}

TEST_F(StartupTest, AFileHandedOverBeforeTheFirstStartWaitsOpensOnceAsItsOwn)
{
    ASSERT_TRUE(open().ok());
    ASSERT_TRUE(save(QStringLiteral("Plan"), {}));
    controller = std::make_unique<AIRWebController>();
    controller->setDocumentFile(QStringLiteral("content.xml"), QString());
    connect();

    events.clear();
    controller->invoke({documentPath(QStringLiteral("Plan.wfp"))});
    EXPECT_TRUE(events.isEmpty());
    // A single "load" shows that the waiting file is opened by the start and not a second time
    // afterwards.
    EXPECT_EQ(pass(), (QStringList{"init:initFileParam", "load"}));
}

TEST_F(StartupTest, OlderDocumentsMoveUnlessTheirNameIsTaken)
{
    QDir().mkpath(documents());
    // "A.wfp" is free in the documents folder and moves. "B.wfp" exists there already, so both
    // copies stay where they are with their own contents. "C.txt" has no document extension and is
    // left alone.
    writeFile(path(QStringLiteral("private/docs/A.wfp")), "a");
    writeFile(path(QStringLiteral("private/docs/B.wfp")), "new b");
    writeFile(path(QStringLiteral("private/docs/C.txt")), "c");
    writeFile(documentPath(QStringLiteral("B.wfp")), "old b");
    pass();
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("A.wfp"))), "a");
    EXPECT_EQ(bytesOf(documentPath(QStringLiteral("B.wfp"))), "old b");
    EXPECT_EQ(QDir(path(QStringLiteral("private/docs"))).entryList(QDir::Files), (QStringList{"B.wfp", "C.txt"}));
}

TEST_F(StartupTest, AnUnreadableConfigurationStopsThePass)
{
    // The elements are never closed, so the file is not well-formed XML.
    writeFile(path(QStringLiteral("install/config/config.xml")), "<tessaroot><appurl>");
    QSignalSpy failed(controller.get(), &AIRWebController::configurationFailed);
    controller->initApplication();
    ASSERT_TRUE(failed.wait(5000));
    // Neither a finished start nor a loaded document may have been announced by the time the
    // failure is.
    EXPECT_TRUE(events.isEmpty());
}
