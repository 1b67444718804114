/*
 * Checks when the running application joins and leaves collaboration on an online document. State
 * lives in process-wide singletons, so the tests set the switches they depend on and then report
 * that drawing is complete, which is the moment a connection is made. The last test instead starts
 * the application with a configuration of its own and follows the public account from it into
 * collaboration and the comments toolbar.
 */
#include "base/ManageModel.h"
#include "collab/DocCollabrations.h"
#include "editor/Editor.h"
#include "IsolatedHome.h"
#include "model/WFControlModel.h"
#include "operations/OperationCanvas.h"
#include "shell/CreateLayout.h"
#include "shell/PlandraAndroid.h"
#include "shell/ScreenStack.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/share/ShareConstants.h"

#include <QFile>

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

/// An application with an online document drawn; its messaging channel leads nowhere.
class CollaborationHooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.start();
        // Start-up may finish later in the event loop. The session's fields are filled in after
        // it, so it cannot overwrite them.
        ASSERT_TRUE(QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }));
        ManageModel& session = ManageModel::instance();
        session.strUserName = QStringLiteral("me@example.org");
        session.strDocId = QStringLiteral("D1");
        session.arrChannels = {{QStringLiteral("stream"), QStringLiteral("ws://127.0.0.1:9/messaging/stream")}};
        WFControlModel::instance().isDocOpen = true;
    }

    // Members are built in this order: home is in place before the application is constructed, and
    // collab is fetched once the application exists.
    IsolatedHome home;
    PlandraAndroid app;
    DocCollabrations& collab = DocCollabrations::instance();
};

} // namespace

TEST_F(CollaborationHooks, AnOnlineDocumentDrawnWithTheNetworkUpConnectsUntilItIsLeft)
{
    EXPECT_EQ(OperationServices::instance().publisher, &collab) << "operations publish through collaboration";
    // Each pair turns one of the two switches off, which shows that a drawn document needs both to
    // connect.
    const std::pair<bool, bool> offline[] = {{false, true}, {true, false}};
    for (const auto& [online, network] : offline) {
        WFControlModel::instance().isWebEnabled = online;
        ManageModel::instance().isNetStatus = network;
        Editor::instance().host().documentRenderingComplete();
        EXPECT_FALSE(collab.isConnected());
    }

    using Leave = std::function<void()>;
    const std::pair<const char*, Leave> ways[] = {
        {"closing the document", [] { CreateLayout::instance().commands().menu_Close(true); }},
        {"signing out", [] { CreateLayout::instance().logoutUser(); }},
    };
    for (const auto& [what, leave] : ways) {
        // The previous way of leaving may have cleared any of these, so each round sets the whole
        // state again.
        WFControlModel::instance().isDocOpen = true;
        WFControlModel::instance().isWebEnabled = true;
        ManageModel::instance().isNetStatus = true;
        ManageModel::instance().strDocId = QStringLiteral("D1");
        Editor::instance().host().documentRenderingComplete();
        // Checked without a wait: the call itself must leave collaboration connected, whether or
        // not the channel's socket ever opens.
        ASSERT_TRUE(collab.isConnected());
        EXPECT_EQ(collab.connectedDocId(), u"D1");
        // Set by hand so that the check after leave() shows that leaving clears it.
        collab.boolLiveUpdate = true;

        leave();
        EXPECT_FALSE(collab.isConnected()) << what << " sends DocClose and ends the connection";
        EXPECT_FALSE(collab.boolLiveUpdate) << what;
    }
}

TEST_F(CollaborationHooks, SigningInAgainInTheEditorCarriesTheConnectionOverToTheNewSession)
{
    WFControlModel::instance().isWebEnabled = true;
    ManageModel& session = ManageModel::instance();
    session.isNetStatus = true;
    session.strSessionId = QStringLiteral("S1");
    Editor::instance().host().documentRenderingComplete();
    ASSERT_EQ(collab.connectedSession(), u"S1");

    // The editor is on screen before the sign-in is reported, so the handler meets a document at
    // work. The connection then moves from S1 to S2 and stays on D1.
    CreateLayout::instance().screens().editor()->show();
    session.strSessionId = QStringLiteral("S2");
    CreateLayout::instance().loginSuccessHandler();
    EXPECT_EQ(collab.connectedSession(), u"S2") << "the server no longer knows the session the connection had";
    EXPECT_EQ(collab.connectedDocId(), u"D1");
}

TEST(CollaborationSettings, ThePublicAccountOfTheConfigurationReachesCollaborationAndTheCommentsToolbar)
{
    IsolatedHome home;
    const QString config = home.path() + QStringLiteral("/config.xml");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<tessaroot><appurl></appurl><resourceversion>1.0</resourceversion>"
               "<publicuser>anyone@example.org</publicuser></tessaroot>");
    file.close();
    const QByteArray saved = qgetenv("PLANDRA_CONFIG");
    // STR_USER_PUBLIC_ID is static and outlives the application, so its value is kept, like the
    // variable's, and put back at the end; otherwise later tests in the process would see the
    // account used here.
    const QString shippedPublicUser = ShareConstants::STR_USER_PUBLIC_ID;
    qputenv("PLANDRA_CONFIG", config.toUtf8());
    {
        // The block ends the application before the variable and the static are restored, so it
        // does not see them change while it runs.
        PlandraAndroid app;
        app.start();
        ASSERT_TRUE(QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }));
        EXPECT_EQ(DocCollabrations::instance().strPublicUserId, u"anyone@example.org");
        EXPECT_EQ(CommentsToolBar::instance().publicUserId(), u"anyone@example.org");
        // The address matches the configured public account, which is why the toolbar must keep no
        // user for it.
        CommentsToolBar::instance().setUserMailID(QStringLiteral("anyone@example.org"));
        EXPECT_TRUE(CommentsToolBar::instance().userMailID().isEmpty()) << "the public account comments as nobody";
    }
    ShareConstants::STR_USER_PUBLIC_ID = shippedPublicUser;
    if (saved.isEmpty())
        qunsetenv("PLANDRA_CONFIG");
    else
        qputenv("PLANDRA_CONFIG", saved);
}
