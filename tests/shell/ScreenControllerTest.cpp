/*
 * Exercises CreateLayout, which creates, stacks and removes the full-window screens and owns the
 * dialog, the busy overlay and the replies to server answers. The fixture starts the application
 * first and then swaps the factories of the on-demand screens for plain widgets, so a test can
 * count creations without building real screens. Most checks compare the screen registered for a
 * kind, or the topmost one, before and after a command. The session, document and login objects
 * are shared singletons that the tests set directly to choose a situation.
 */
#include "base/ManageModel.h"
#include "components/BusyOverlay.h"
#include "components/PopupDialog.h"
#include "components/UserAlerts.h"
#include "components/UserAlertsController.h"
#include "IsolatedHome.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "shell/CreateLayout.h"
#include "shell/PlandraAndroid.h"
#include "shell/ShellPreview.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/ValidateLogin.h"
#include "ui/FullScreenView.h"
#include "ui/popups/PopupNameEditor.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A started application whose on-demand screens are plain widgets that count how often they are made.
class ScreenController : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.start();
        ASSERT_TRUE(QTest::qWaitFor([] { return CreateLayout::instance().hasStarted(); }));
        // The factories are replaced after start-up has finished. The document list is left out,
        // so it is still made by its real factory.
        for (ScreenKind kind : {ScreenKind::SignIn, ScreenKind::Register, ScreenKind::Share, ScreenKind::Help,
                 ScreenKind::FileBrowser, ScreenKind::Preview}) {
            // The kind is captured by value because the loop variable is gone by the time the
            // factory runs.
            layout().screens().setFactory(kind, [this, kind] {
                ++made[kind];
                return new QWidget;
            });
        }
    }

    static CreateLayout& layout() { return CreateLayout::instance(); }
    static QWidget* screen(ScreenKind kind) { return layout().screens().screen(kind); }

    IsolatedHome home;
    PlandraAndroid app;
    std::map<ScreenKind, int> made;
};

} // namespace

TEST_F(ScreenController, ShowingAScreenAgainReusesItAndBringsItOnTop)
{
    // Start-up has already put the document list in place, so the pointer kept here can prove that
    // showing it again creates no second one.
    QWidget* list = screen(ScreenKind::DocList);
    ASSERT_NE(list, nullptr);
    layout().createPreviewView();
    EXPECT_EQ(layout().screens().top(), screen(ScreenKind::Preview));

    layout().createDocListView();
    EXPECT_EQ(screen(ScreenKind::DocList), list);
    EXPECT_EQ(layout().screens().top(), list);
    EXPECT_EQ(list->geometry(), app.window().rect());
}

TEST_F(ScreenController, TheDocumentListReplacesAccountShareAndBrowserScreensOnly)
{
    // The create functions without arguments share one signature, so they can be called through
    // member pointers. The file browser takes arguments and is called separately.
    for (auto create : {&CreateLayout::createPreviewView, &CreateLayout::createSignInView,
             &CreateLayout::createRegisterView, &CreateLayout::createShareView})
        (layout().*create)();
    layout().createFileBrowserView(QString(), {});
    layout().createHelpView();

    layout().createDocListView();
    for (ScreenKind gone : {ScreenKind::SignIn, ScreenKind::Register, ScreenKind::Share, ScreenKind::FileBrowser})
        EXPECT_EQ(screen(gone), nullptr) << screenName(gone).toStdString();
    EXPECT_NE(screen(ScreenKind::Preview), nullptr);
    // Whether the help screen exists depends on the help content: it is expected exactly when
    // xmlHelp is not null. Comparing the two conditions keeps the test valid in both situations.
    EXPECT_EQ(screen(ScreenKind::Help) != nullptr, !WFModel::instance().xmlHelp.isNull());

    // The share screen went away with the list's arrival, so this also covers removing a screen
    // that does not exist.
    layout().removeShareView();
    layout().removeDocListView();
    EXPECT_EQ(screen(ScreenKind::DocList), nullptr);
}

TEST_F(ScreenController, SigningInWithADocumentOpenStaysInTheEditor)
{
    QWidget editor;
    layout().setEditorView(&editor);
    // The list from start-up is removed first, so that its later presence or absence can be put
    // down to the login handler alone.
    layout().removeDocListView();
    layout().createSignInView();
    editor.show();

    // The editor is visible, so a successful login removes the sign-in screen and leaves the user
    // in the document.
    layout().loginSuccessHandler();
    EXPECT_EQ(screen(ScreenKind::DocList), nullptr);
    EXPECT_EQ(screen(ScreenKind::SignIn), nullptr);

    // With the editor hidden, the same login has nowhere to return to and brings up the document
    // list.
    editor.hide();
    layout().createSignInView();
    layout().loginSuccessHandler();
    EXPECT_NE(screen(ScreenKind::DocList), nullptr);
    EXPECT_EQ(screen(ScreenKind::SignIn), nullptr);
    // The editor lives on the stack, so it must not remain the child of a widget that would delete
    // it.
    editor.setParent(nullptr);
}

TEST_F(ScreenController, ShareNeedsBothTheDocumentIdAndName)
{
    layout().showShare(QString(), QStringLiteral("Shop"));
    layout().showShare(QStringLiteral("42"), QString());
    // Reading a missing key of the map inserts a zero, so this holds even when the factory has not
    // run at all.
    EXPECT_EQ(made[ScreenKind::Share], 0);
    layout().showShare(QStringLiteral("42"), QStringLiteral("Shop"));
    EXPECT_EQ(made[ScreenKind::Share], 1);
}

TEST_F(ScreenController, EditingNeedsAnOpenDocumentAndOnlineTheEditRight)
{
    ManageModel& session = ManageModel::instance();
    WFControlModel& document = WFControlModel::instance();
    // Each row gives the three inputs and the expected answer. Without an open document the right
    // does not help. Offline, an open document can be edited even though the right is false, and
    // online the right decides.
    struct Case {
        bool open, online, right, editable;
    };
    const Case cases[] = {
        {false, false, true, false},
        {true, false, false, true},
        {true, true, false, false},
        {true, true, true, true},
    };
    for (const Case& c : cases) {
        document.isDocOpen = c.open;
        session.isWebPlanEnabled = c.online;
        DocPermissionEnforcer::instance().isEdit = c.right;
        // The three streamed values print as digits, so a failure message such as 110 names the
        // row: open, online, no right.
        EXPECT_EQ(layout().isEditPermission(), c.editable) << c.open << c.online << c.right;
    }
}

TEST_F(ScreenController, AFailedReplyClosesTheDialogAndHidesTheOverlayWhateverItShows)
{
    ManageModel::instance().isNetStatus = true;
    layout().setPopup(new PopupDialog, 300, 200);
    layout().showProgressBar(QStringLiteral("Saving..."));

    // An empty first argument with an HTML body stands for a reply that is not a recognised
    // failure. The call returns false and raises no toast, but the dialog and the overlay still
    // have to go, or the user would stay blocked.
    EXPECT_FALSE(layout().checkValidateResponse(QString(), QStringLiteral("<html>proxy</html>")));
    EXPECT_FALSE(layout().isPopupOpen());
    EXPECT_FALSE(BusyOverlay::instance().isShown());
    EXPECT_EQ(UserAlertsController::instance().toast(), nullptr);

    // The code arrives in mixed case while the texts are looked up in lower case, so matching
    // titles show that the case of the code makes no difference.
    EXPECT_TRUE(layout().checkValidateResponse(QStringLiteral("serverFailure"), QString()));
    UserAlerts* toast = UserAlertsController::instance().toast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->title(), UserAlertsController::instance().getAlertTitle(QStringLiteral("serverfailure")));
    EXPECT_EQ(toast->message(), UserAlertsController::instance().getAlertMessage(QStringLiteral("serverfailure")));
}

TEST_F(ScreenController, LoginAfterATimeOutRunsStartUpAgainWithTheOnlineSwitchOn)
{
    ManageModel& session = ManageModel::instance();
    // Switched off beforehand, so that finding it on after the toast's action proves that the
    // action set it.
    session.isWebPlanEnabled = false;
    ASSERT_TRUE(layout().checkValidateResponse(QStringLiteral("sessionTimeOut"), QStringLiteral("Expired")));
    UserAlerts* toast = UserAlertsController::instance().toast();
    ASSERT_NE(toast, nullptr);
    ASSERT_EQ(toast->options().size(), 1);
    EXPECT_EQ(toast->options()[0].label, QStringLiteral("Login"));
    // Removing the list here makes its return at the end evidence that start-up ran again.
    layout().removeDocListView();

    // Calling the option's function directly does what choosing Login in the toast would do. The
    // switch and the overlay are checked before any events run, since the end of start-up changes
    // both.
    toast->options()[0].func();
    EXPECT_TRUE(session.isWebPlanEnabled);
    ASSERT_TRUE(BusyOverlay::instance().isShown());
    EXPECT_EQ(BusyOverlay::instance().view()->message(), QStringLiteral("Connecting to server..."));

    // Start-up finds no network, so the switch goes off again and the document list comes back.
    ASSERT_TRUE(QTest::qWaitFor([] { return !BusyOverlay::instance().isShown(); }));
    EXPECT_FALSE(session.isWebPlanEnabled);
    EXPECT_NE(screen(ScreenKind::DocList), nullptr);
}

TEST_F(ScreenController, LoginAfterATimeOutKeepsTheOpenDocumentAndItsChanges)
{
    layout().commands().menu_New({}, true);
    // The document has to be rendered before the session expires, otherwise the test would not
    // cover a login over an open editor.
    ASSERT_TRUE(QTest::qWaitFor([] { return WFControlModel::instance().isDocumentRendered(); }));
    ASSERT_TRUE(layout().checkValidateResponse(QStringLiteral("sessionTimeOut"), QStringLiteral("Expired")));
    UserAlertsController::instance().toast()->options()[0].func();
    ASSERT_TRUE(QTest::qWaitFor([] { return !BusyOverlay::instance().isShown(); }));

    EXPECT_TRUE(WFControlModel::instance().isDocOpen);
    EXPECT_TRUE(WFControlModel::instance().hasDocChanges);
    // Unlike the case without a document, start-up must not bring back the list here, because it
    // would cover the editor and the unsaved changes.
    EXPECT_EQ(screen(ScreenKind::DocList), nullptr);
    EXPECT_EQ(layout().screens().top(), layout().screens().editor());
}

TEST_F(ScreenController, RemovingAScreenRunsItsCleanUpOnce)
{
    // Screens that also derive from FullScreenView get removeAllItems called when they are
    // removed. The counter lives outside the widget, so it can still be read after the widget has
    // been deleted.
    struct CleanedScreen : QWidget, FullScreenView {
        int* cleanups;
        explicit CleanedScreen(int* count)
            : cleanups(count)
        {
        }
        void removeAllItems() override { ++*cleanups; }
    };
    int cleanups = 0;
    layout().screens().setFactory(ScreenKind::Share, [&cleanups] { return new CleanedScreen(&cleanups); });
    layout().createShareView();
    // QPointer turns null when the widget is destroyed, which makes the deletion itself
    // observable.
    QPointer<QWidget> shown = screen(ScreenKind::Share);
    ASSERT_TRUE(shown);

    layout().removeShareView();
    // The second removal finds no screen and must neither fail nor run the clean-up again.
    layout().removeShareView();
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(screen(ScreenKind::Share), nullptr);
    // Deferred deletions are carried out when control returns to the event loop, which this test
    // does not run, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);
}

TEST_F(ScreenController, ADialogLiesAboveEveryScreenAndBlocksThem)
{
    layout().createPreviewView();
    auto* dialog = new PopupDialog;
    layout().setPopup(dialog, 300, 200);
    const QPoint centre = app.window().rect().center();
    // childAt returns the deepest widget at the point, which may be a part inside the dialog,
    // hence the test for an ancestor as well. Looking up the widget at a position shows what a
    // click there would reach.
    QWidget* hit = app.window().childAt(centre);
    EXPECT_TRUE(hit == dialog || dialog->isAncestorOf(hit));
    EXPECT_EQ(dialog->geometry().center(), centre);

    layout().closePopup();
    EXPECT_FALSE(layout().isPopupOpen());
    // The same point has to lead to the preview again once the dialog is closed, which proves that
    // nothing invisible is left on top.
    QWidget* below = app.window().childAt(centre);
    EXPECT_TRUE(below == screen(ScreenKind::Preview) || screen(ScreenKind::Preview)->isAncestorOf(below));
}

TEST_F(ScreenController, SigningOutOfflineEndsAtOnceAndLetsInputThrough)
{
    ValidateLogin::instance().isLoggedIn = true;
    // Without a network there is no server to wait for, so signing out has to complete locally and
    // take down the progress bar raised below.
    ManageModel::instance().isNetStatus = false;
    layout().showProgressBar(QStringLiteral("Signing out from server..."));
    layout().logoutUser();
    ASSERT_TRUE(QTest::qWaitFor([] { return !ValidateLogin::instance().isLoggedIn; }));
    EXPECT_FALSE(BusyOverlay::instance().isShown());
}

TEST_F(ScreenController, TheNameEditorCoversTheWholeStageUnscaled)
{
    // The start value is neither empty nor the proposed name, so a call to the callback with
    // either a text or no value would be noticed.
    std::optional<QString> answer = QStringLiteral("untouched");
    layout().showNameEditor(QStringLiteral("Name your mockup"), QStringLiteral("Shop"), QString(), true,
        [&answer](const std::optional<QString>& text) { answer = text; });
    ASSERT_TRUE(layout().isPopupOpen());
    auto* editor = qobject_cast<PopupNameEditor*>(layout().dialogs().popup());
    ASSERT_NE(editor, nullptr);
    // The editor takes the full window rectangle, whereas a dialog passed to setPopup is given its
    // own width and height.
    EXPECT_EQ(editor->geometry(), app.window().rect());

    layout().closePopup();
    EXPECT_EQ(answer, QStringLiteral("untouched")) << "closing from outside drops the callback";
}

namespace {

/// Counts the calls that the operations make of the canvas beyond showing and selecting.
class CountingCanvas final : public OperationCanvas {
public:
    void showScreen(int, bool, bool) override { }
    void select(const QStringList&) override { }
    void controlsChanged(int, const ControlChanges&) override { }
    void screenChanged(int) override { }
    ScreenViewPtr createScreenView(const XmlNode&) override { return {}; }
    void releaseScreen(ScreenView*) override { }
    void screensChanged() override { }
    void operationComplete(bool) override { }
    void notify(const QString&) override { }
    // The four calls below append a name each, so the list records both how often and in which
    // order they arrive.
    void closeCommentsPanel() override { calls.append(u"comments"_qs); }
    void refreshLockStatus() override { calls.append(u"lock"_qs); }
    void mastersChanged() override { calls.append(u"masters"_qs); }
    void pushOpenScopes() override { calls.append(u"push"_qs); }

    QStringList calls;
};

} // namespace

TEST_F(ScreenController, TheOperationsReachTheEditorCanvasThroughThePreviewAwareOne)
{
    CountingCanvas editorCanvas;
    // The wrapper gets the editor's canvas and the preview commands. No preview is opened in this
    // test, so each call has to pass through to the editor's canvas.
    PreviewAwareCanvas canvas(editorCanvas, layout().previewCommands());
    canvas.closeCommentsPanel();
    canvas.refreshLockStatus();
    canvas.mastersChanged();
    canvas.pushOpenScopes();
    // Comparing whole lists also catches a call that is forwarded twice or to the wrong function.
    EXPECT_EQ(editorCanvas.calls, (QStringList{u"comments"_qs, u"lock"_qs, u"masters"_qs, u"push"_qs}));
}
