/*
 * Follows the application from its configuration file to the first screen, and checks the scale
 * factor derived from the device screen. The fixture points the PLANDRA_CONFIG variable at a file
 * in a temporary folder, and each test writes that file before it creates the application.
 * Start-up finishes later in the event loop, so the tests wait for hasStarted before they look at
 * screens or session values. Files handed over on the command line or while running must end up
 * open in the editor.
 */
#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppStage.h"
#include "components/BusyOverlay.h"
#include "components/CustomAlert.h"
#include "components/OverlayLayer.h"
#include "IsolatedHome.h"
#include "model/WFControlModel.h"
#include "shell/CreateLayout.h"
#include "shell/PlandraAndroid.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// Runs the application against a configuration file of the test's choosing.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv("PLANDRA_CONFIG", folder.filePath(QStringLiteral("config.xml")).toUtf8());
    }
    // The variable belongs to the whole process, so leaving it set would point later tests at a
    // folder that no longer exists.
    void TearDown() override { qunsetenv("PLANDRA_CONFIG"); }

    void writeConfig(const QByteArray& text)
    {
        QFile file(folder.filePath(QStringLiteral("config.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when the local object goes out of scope, so the text is
        // on disk before the application reads it.
        file.write(text);
    }

    /// Starts and runs until start-up has reported.
    PlandraAndroid& start()
    {
        app = std::make_unique<PlandraAndroid>();
        app->start();
        // The fatal ASSERT macros return without a value and therefore work only in void
        // functions. This one returns a reference, so it has to use EXPECT.
        EXPECT_TRUE(QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }));
        return *app;
    }

    /// A package named Garden.wfp in the test's folder, for handing over.
    QString gardenPackage()
    {
        const QString package = folder.filePath(QStringLiteral("Garden.wfp"));
        // QFile::copy does not overwrite, so this can succeed once per test folder.
        EXPECT_TRUE(QFile::copy(TestSupport::dataPath(QStringLiteral("packages/prototype.wfp")), package));
        return package;
    }

    /// Starts offline with a new, unchanged mockup open in the editor.
    void startWithNewMockup()
    {
        writeConfig(kOfflineConfig);
        start();
        CreateLayout::instance().commands().menu_New({}, true);
        ASSERT_TRUE(QTest::qWaitFor([] { return WFControlModel::instance().isDocumentRendered(); }));
        // The flag is cleared so that opening another file meets a document without unsaved
        // changes.
        WFControlModel::instance().hasDocChanges = false;
    }

    static constexpr const char* kOfflineConfig
        = "<tessaroot><appurl></appurl><resourceversion>1.0</resourceversion></tessaroot>";

    // The application is declared last and so destroyed first, while the folder and the home still
    // exist.
    IsolatedHome home;
    QTemporaryDir folder;
    std::unique_ptr<PlandraAndroid> app;
};

} // namespace

TEST_F(Startup, ReachesTheDocumentListOfflineAndDropsTheLoadingLabel)
{
    writeConfig(kOfflineConfig);
    app = std::make_unique<PlandraAndroid>();
    // The spy and the connection below are set up between construction and start, because the
    // signals they record are sent during start-up.
    QSignalSpy first(&CreateLayout::instance(), &CreateLayout::firstScreenShown);
    // Until start-up has reported, the busy overlay blocks input, without showing anything.
    QList<bool> blocking;
    QObject::connect(&BusyOverlay::instance(), &BusyOverlay::shownChanged, [&blocking](bool shown) {
        const OverlayLayer* layer = AppStage::instance().layer();
        // An entry is true only if the overlay is shown, is the topmost modal view and has its
        // indicator hidden. The expected list of true and false thus means that it blocked input
        // unseen once and was then taken away.
        blocking.append(shown && layer && layer->topModal() == BusyOverlay::instance().view()
            && !BusyOverlay::instance().view()->isIndicatorVisible());
    });
    app->start();
    ASSERT_TRUE(QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }));
    EXPECT_EQ(blocking, (QList<bool>{true, false}));

    CreateLayout& layout = CreateLayout::instance();
    ASSERT_NE(layout.screens().top(), nullptr);
    EXPECT_EQ(layout.screens().top()->objectName(), QStringLiteral("DocListView"));
    // The first screen is announced a single time, with its object name as the first argument.
    ASSERT_EQ(first.count(), 1);
    EXPECT_EQ(first.at(0).at(0).toString(), QStringLiteral("DocListView"));
    EXPECT_EQ(app->window().loadingLabel(), nullptr);

    const ManageModel& session = ManageModel::instance();
    EXPECT_TRUE(session.appBaseURL.isEmpty());
    EXPECT_FALSE(session.isNetStatus);
    EXPECT_FALSE(session.isWebPlanEnabled);
    EXPECT_EQ(session.strAppType, QStringLiteral("wfp"));
    EXPECT_EQ(session.arrDocFileExtensions, QStringList({"wfp", "bmml"}));

    // A second application-complete notice changes nothing.
    app->window().initApp();
    const AIRWebController* storage = app->window().airWebController();
    QStringList parts;
    for (const DocumentFileEntry& part : storage->documentFiles())
        parts.append(part.entryName());
    EXPECT_EQ(parts, QStringList({"content.xml", "comments.xml", "META-INF/manifest.xml"}));
    EXPECT_EQ(storage->resourceVersion(), QStringLiteral("1.0"));
}

TEST_F(Startup, APackageNamedOnTheCommandLineOpensInTheEditor)
{
    writeConfig(kOfflineConfig);
    const QString package = gardenPackage();
    app = std::make_unique<PlandraAndroid>(QStringList{package});
    app->start();
    ASSERT_TRUE(QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }));
    // Start-up may report before the package has been opened, so the editor view is waited for
    // separately.
    EXPECT_TRUE(QTest::qWaitFor([] {
        QWidget* top = CreateLayout::instance().screens().top();
        return top && top->objectName() == QStringLiteral("uiNormalView");
    }));
    EXPECT_EQ(ManageModel::instance().strDocName, QStringLiteral("Garden.wfp"));
}

TEST_F(Startup, AFileHandedOverWhilePreviewingLeavesThePreviewAndOpensInTheEditor)
{
    const QString package = gardenPackage();
    startWithNewMockup();
    CreateLayout& layout = CreateLayout::instance();
    ShellPreview& previews = layout.previewCommands();
    previews.showPreview(0);
    // The preview must really be up before the file arrives, or leaving it would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&previews] { return previews.isPreviewMode() && previews.preview(); }));

    app->window().airWebController()->invoke({package});
    // The editor view alone is not enough: the wait also needs the document to be rendered, so
    // that the checks below see the finished state.
    EXPECT_TRUE(QTest::qWaitFor([&layout] {
        QWidget* top = layout.screens().top();
        return top && top->objectName() == QStringLiteral("uiNormalView")
            && WFControlModel::instance().isDocumentRendered();
    }));
    EXPECT_EQ(ManageModel::instance().strDocName, QStringLiteral("Garden.wfp"));
    EXPECT_FALSE(previews.isPreviewMode());
    EXPECT_EQ(layout.screens().screen(ScreenKind::Preview), nullptr);
}

TEST_F(Startup, AFileHandedOverWaitsForTheWorkUnderWay)
{
    const QString package = gardenPackage();
    startWithNewMockup();
    CreateLayout& layout = CreateLayout::instance();

    bool ran = false;
    // The work passed to the progress bar runs later and hides the bar itself when it is done.
    // Until then the application counts as busy.
    layout.showProgressBar(QStringLiteral("Saving..."), [&ran, &layout] {
        ran = true;
        layout.hideProgressBar();
    });
    app->window().airWebController()->invoke({package});
    // Directly after the hand-over the document name is still empty, so the file has been put off
    // and not opened over the running work.
    EXPECT_TRUE(ManageModel::instance().strDocName.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([] {
        return ManageModel::instance().strDocName == QStringLiteral("Garden.wfp")
            && WFControlModel::instance().isDocumentRendered();
    }));
    EXPECT_TRUE(ran);
}

TEST_F(Startup, AnUnreadableConfigurationShowsWhyAndAWayToQuit)
{
    // An empty text means that no file is written at all. The second case breaks off in the middle
    // of an element, and the third is well-formed XML with the wrong root.
    const std::pair<const char*, QByteArray> cases[] = {
        {"missing", QByteArray()},
        {"not XML", "<tessaroot><appurl>"},
        {"another root", "<config><appurl/></config>"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // This removes the file of the previous case.
        QFile::remove(folder.filePath(QStringLiteral("config.xml")));
        if (!text.isEmpty())
            writeConfig(text);
        app = std::make_unique<PlandraAndroid>();
        QSignalSpy failed(&CreateLayout::instance(), &CreateLayout::startupFailed);
        app->start();
        // A failed start-up also counts as having started, so the wait ends here too. The failure
        // shows in the signal, the missing document list and the alert.
        ASSERT_TRUE(QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }));

        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(CreateLayout::instance().screens().screen(ScreenKind::DocList), nullptr);
        CustomAlert* box = CustomAlert::current();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->buttonFlags(), CustomAlert::OK);
        // The message has to name the file, so that the user can tell what to repair.
        EXPECT_TRUE(box->text().contains(QStringLiteral("config.xml")));
        // The application is destroyed before the next round. Otherwise make_unique would
        // construct the second one while the first was still alive.
        app.reset();
    }
}

TEST(ScaleFactor, FollowsTheLongerSideOfTheDeviceScreen)
{
    // The cases sit on both sides of the steps: a longer side of 1535 still gives 1 and 1536 gives
    // 2, while 2560 gives 3. The size 1000 by 1536 shows that the height counts when it is the
    // longer side.
    const std::pair<QSize, int> cases[]
        = {{{400, 300}, 1}, {{1024, 768}, 1}, {{1535, 900}, 1}, {{1000, 1536}, 2}, {{2560, 1600}, 3}};
    for (const auto& [screen, factor] : cases) {
        PlandraAndroid app;
        app.window().updateAppScaleFactor(screen);
        EXPECT_EQ(ManageModel::instance().appScaleFactor, factor) << screen.width() << "x" << screen.height();
        // The scaled sizes are static and outlive the application, so they are set back for
        // whatever runs next.
        Constants::applyScaleFactor(1);
    }
}

TEST(ScaleFactor, TwoDoublesLayoutSizesFontsAndTheLoadingLabel)
{
    PlandraAndroid app;
    // The longer side, 2048, lies between 1536 and 2560, so the factor is 2. Paddings and fonts
    // double accordingly: 10 becomes 20, 14 becomes 28 and 18 becomes 36.
    app.window().updateAppScaleFactor({2048, 1536});
    EXPECT_EQ(Constants::INT_PROP_BUTTON_SIZE, 80);
    EXPECT_EQ(Constants::INT_PAD_10, 20);
    EXPECT_EQ(Constants::INT_FONT_14, 28);
    EXPECT_EQ(Constants::INT_FONT_18, 36);
    // Start-up has not run in this test, so the loading label still exists and can be checked for
    // the new scale.
    ASSERT_NE(app.window().loadingLabel(), nullptr);
    EXPECT_EQ(app.window().loadingLabel()->height(), 60);
    EXPECT_EQ(app.window().loadingLabel()->font().pixelSize(), 36);
    Constants::applyScaleFactor(1);
}
