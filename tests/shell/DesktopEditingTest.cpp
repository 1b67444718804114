/*
 * Drives the editor's window with keys, clicks and mouse moves and reads the outcome from widgets
 * and singletons. The fixture starts the application without a server address, opens a new mockup
 * and waits until the window is active and the workspace has stopped sliding, so that input lands
 * where a test expects it. Sliding and the start-up sequence finish in the event loop, so the
 * tests wait for them before they check the result.
 */
#include "base/ManageModel.h"
#include "components/AppSkinButton.h"
#include "components/BusyOverlay.h"
#include "components/UserAlerts.h"
#include "components/UserAlertsController.h"
#include "editor/CanvasViewport.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorHelpBubble.h"
#include "IsolatedHome.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "NewMockup.h"
#include "shell/CreateLayout.h"
#include "shell/OnlineCommands.h"
#include "shell/PlandraAndroid.h"
#include "ui/workspace/DimensionsViewer.h"
#include "ui/workspace/MainMenu.h"
#include "ui/workspace/NormalView.h"
#include "ui/workspace/WorkspaceMenus.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The sum of the three channels, from 0 for black to 765 for white, which is enough to tell a
// shadowed pixel from the same one in the open.
int brightness(const QColor& colour)
{
    return colour.red() + colour.green() + colour.blue();
}

/// The running application, offline, with a new mockup open in the editor and the window active.
class DesktopEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QString config = folder.filePath(QStringLiteral("config.xml"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<tessaroot><appurl></appurl><resourceversion>1.0</resourceversion></tessaroot>");
        file.close();
        // Set before the application is built, so that start-up finds this configuration; its
        // empty appurl is what keeps the tests offline.
        qputenv("PLANDRA_CONFIG", config.toUtf8());
        app = std::make_unique<PlandraAndroid>();
        ASSERT_TRUE(startWithNewMockup(*app));
        app->window().activateWindow();
        // Qt's shortcuts and keyboard focus need an active window, so keys sent before this could
        // go unheard.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !workspace().isSliding(); }));
    }
    void TearDown() override { qunsetenv("PLANDRA_CONFIG"); }

    static NormalView& workspace() { return *NormalView::instance(); }
    static Editor& editor() { return Editor::instance(); }

    /// Adds a button to the shown screen as a tap with the library's Button picked does.
    void addButton(const QPointF& at)
    {
        for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
            for (const XmlNode& kind : category.elements()) {
                if (kind.attribute(u"name") == u"Button") {
                    // A deep copy goes to the canvas, so changes to the placed control leave the
                    // library's entry as it was.
                    editor().buildControlSource(kind.deepCopy(), at);
                    return;
                }
            }
        }
        FAIL() << "no Button in the library";
    }

    void key(QKeySequence::StandardKey standard)
    {
        // Takes the first chord of the platform's primary binding, so no test fixes a key such as
        // Ctrl+C. The event goes to the window and not to a chosen widget, so shortcuts and
        // keyboard focus decide who gets it.
        const QKeyCombination combination = QKeySequence(standard)[0];
        QTest::keyClick(app->window().windowHandle(), combination.key(), combination.keyboardModifiers());
    }

    /// The texts of the notification on screen.
    static std::pair<QString, QString> toast()
    {
        const UserAlerts* shown = UserAlertsController::instance().toast();
        // Two empty texts stand for no notification, so a comparison fails with a readable message
        // instead of following a null pointer.
        return shown ? std::pair{shown->title(), shown->message()} : std::pair<QString, QString>{};
    }

    IsolatedHome home;
    QTemporaryDir folder;
    // Declared last and so destroyed first, while the home and the folder with its configuration
    // still exist.
    std::unique_ptr<PlandraAndroid> app;
};

} // namespace

TEST_F(DesktopEditing, TheStandardKeysRunTheToolbarsCommandsUnlessTextIsBeingTyped)
{
    addButton({40, 40});
    ASSERT_EQ(editor().controlViews().size(), 1);
    // Gives the new button the transform tool and with it the selection, which is what Copy works
    // on.
    editor().showTransformTool(editor().controlViews());

    // The number of controls runs 1, 2 after the paste, 1 after the undo, 2 after the redo, 0
    // after both are cut, and 2 again after the last paste.
    key(QKeySequence::Copy);
    key(QKeySequence::Paste);
    EXPECT_EQ(editor().controlViews().size(), 2);
    key(QKeySequence::Undo);
    EXPECT_EQ(editor().controlViews().size(), 1);
    key(QKeySequence::Redo);
    EXPECT_EQ(editor().controlViews().size(), 2);
    key(QKeySequence::SelectAll);
    EXPECT_EQ(editor().getSelectedAssets().size(), 2);
    key(QKeySequence::Cut);
    EXPECT_EQ(editor().controlViews().size(), 0);
    key(QKeySequence::Paste);
    ASSERT_EQ(editor().controlViews().size(), 2);

    // The keys of a field that has the keyboard are the field's.
    editor().showTransformTool({editor().controlViews().first()});
    QLineEdit* title = workspace().mainMenu()->txtDocName;
    title->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([title] { return title->hasFocus(); }));
    // With one of two controls selected, each of these keys would leave a trace if the editor
    // heard it: Delete and Undo would change the count of 2, SelectAll the selection of 1.
    for (const QKeySequence::StandardKey each : {QKeySequence::Delete, QKeySequence::SelectAll, QKeySequence::Undo})
        key(each);
    EXPECT_EQ(editor().controlViews().size(), 2);
    EXPECT_EQ(editor().getSelectedAssets().size(), 1);

    // The selection is still the one control, so the same Delete that the field took before now
    // removes it, from 2 to 1.
    title->clearFocus();
    key(QKeySequence::Delete);
    EXPECT_EQ(editor().controlViews().size(), 1);

    // Under another screen the editor hears nothing.
    CreateLayout::instance().createHelpView();
    ASSERT_NE(CreateLayout::instance().screens().top(), &workspace());
    // Had the editor heard this, the deleted control would be back and the count would be 2.
    key(QKeySequence::Undo);
    EXPECT_EQ(editor().controlViews().size(), 1);
}

TEST_F(DesktopEditing, SketchModeShowsTheGesturesWhateverTheHelpSwitchWhichGovernsTheBubble)
{
    for (const bool help : {false, true}) {
        workspace().mainMenu()->openViewMenu(true);
        AppSkinButton* row = workspace().mainMenu()->viewMenu()->row(MainMenuViewHide::Row::Help);
        // A click toggles the row, so it is pressed only when its state differs from the one this
        // round needs.
        if (row->isChecked() != help)
            row->click();
        workspace().mainMenu()->openViewMenu(false);
        ASSERT_EQ(WFModel::instance().showGesturesHelp, help);

        workspace().mainMenu()->btnSketchMode->click();
        ASSERT_TRUE(QTest::qWaitFor([] { return !workspace().isSliding(); }));
        EXPECT_TRUE(editor().sketchMode());
        EXPECT_TRUE(workspace().isGesturesHelpListVisible()) << help;
        EXPECT_EQ(editor().helpBubble().isVisible(), help);

        // The same button leaves sketch mode again, so that the next round starts from the
        // ordinary view.
        workspace().mainMenu()->btnSketchMode->click();
        ASSERT_TRUE(QTest::qWaitFor([] { return !workspace().isSliding(); }));
        EXPECT_FALSE(workspace().isGesturesHelpListVisible());
    }
}

TEST_F(DesktopEditing, SaveOnlineOfflineConnectsFirstAndThenSaysThereIsNoConnection)
{
    ManageModel& session = ManageModel::instance();
    ASSERT_FALSE(session.isWebPlanEnabled);
    workspace().mainMenu()->btnFileMenu->click();
    auto* saveOnline = app->window().findChild<AppSkinButton*>(QStringLiteral("btnSaveOnline"));
    ASSERT_NE(saveOnline, nullptr);
    ASSERT_TRUE(saveOnline->isVisible());
    saveOnline->click();
    // The switch goes on and the start-up sequence runs again behind the overlay.
    EXPECT_TRUE(session.isWebPlanEnabled);
    ASSERT_NE(BusyOverlay::instance().view(), nullptr);
    EXPECT_EQ(BusyOverlay::instance().view()->message(), QStringLiteral("Connecting to server..."));

    // Without a server address the sequence has to fail. The notification marks that failure, so
    // the overlay and the switch are checked only once it has appeared.
    ASSERT_TRUE(QTest::qWaitFor([] { return UserAlertsController::instance().toast() != nullptr; }));
    EXPECT_EQ(toast(),
        std::pair(QStringLiteral("Connection failure"), QStringLiteral("Please check your internet connection")));
    EXPECT_FALSE(BusyOverlay::instance().isShown());
    // Still no account, so the switch is off again; the document stays open and unsaved.
    EXPECT_FALSE(session.isWebPlanEnabled);
    EXPECT_TRUE(WFControlModel::instance().isDocOpen);
    EXPECT_EQ(CreateLayout::instance().screens().top(), &workspace());

    // With the switch on and still no server, it says so at once.
    session.isWebPlanEnabled = true;
    // Removes the first notification, so that the text read below can come only from the second
    // call. No wait follows that call, as the answer must be there when it returns.
    UserAlertsController::instance().forceClose();
    CreateLayout::instance().online()->menu_SaveOnline();
    EXPECT_EQ(toast().first, QStringLiteral("Connection failure"));
    EXPECT_FALSE(BusyOverlay::instance().isShown());
}

TEST_F(DesktopEditing, TheDragReadoutShowsThePositionWhileAControlIsDragged)
{
    addButton({200, 200});
    // The position is read from the document, because the editor may place the control elsewhere
    // than at the point asked for.
    const XmlNode transform = WFControlModel::instance().xmlPages.descendants(u"transform").value(0);
    ASSERT_FALSE(transform.isNull());
    const QPoint at(transform.attribute(u"x").toInt(), transform.attribute(u"y").toInt());
    QWidget* surface = editor().canvas()->viewport();
    const CanvasViewport& viewport = editor().viewport();
    // Ten units inside the control's corner, so that the press hits it. Mouse events use the
    // canvas's coordinates, so the point goes from the page to the holder and on to the canvas.
    const QPoint start = viewport.holderToCanvas(viewport.pageToHolder(at + QPoint(10, 10))).toPoint();
    auto* readout = workspace().findChild<DimensionsViewer*>(QStringLiteral("uiDimensionsViewer"));
    ASSERT_NE(readout, nullptr);

    // Four moves of 10 by 6 end 40 to the right and 24 down. A control at 200, 200 would then read
    // x: 240 and y: 224, which relies on one canvas pixel being one page unit.
    QTest::mousePress(surface, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(surface, start + QPoint(10 * step, 6 * step));
    ASSERT_TRUE(readout->isVisible());
    EXPECT_EQ(readout->textDimensions(), QStringLiteral("x: %1    |    y: %2").arg(at.x() + 40).arg(at.y() + 24));
    // Centred over the canvas, at its top.
    const QRect canvas(editor().canvas()->mapTo(&workspace(), QPoint(0, 0)), editor().canvas()->size());
    EXPECT_NEAR(readout->geometry().center().x(), canvas.center().x(), 1);
    EXPECT_EQ(readout->y(), canvas.y());
    // Released where the last move ended, so that letting go adds no movement of its own.
    QTest::mouseRelease(surface, Qt::LeftButton, {}, start + QPoint(40, 24));
    EXPECT_FALSE(readout->isVisible());
}

TEST_F(DesktopEditing, TheHintBubblesShadowFallsUpAndToTheLeft)
{
    EditorHelpBubble& bubble = editor().helpBubble();
    // Grabbed before and after the bubble appears, so that each pixel is compared with itself and
    // the background under it does not matter.
    const QImage hidden = app->window().grab().toImage();
    workspace().selectControlListItem(QStringLiteral("Button"));
    ASSERT_TRUE(bubble.isVisible());
    const QImage shown = app->window().grab().toImage();
    const QRect box(bubble.mapTo(&app->window(), QPoint(0, 0)), bubble.size());
    const QPoint above = QPoint(box.center().x(), box.top() - 1);
    // QRect::right() is the last column inside the box, so + 2 is the second column outside it.
    // That pixel must not change at all, while the one just above the top edge must get darker.
    const QPoint right = QPoint(box.right() + 2, box.center().y());
    EXPECT_LT(brightness(shown.pixelColor(above)), brightness(hidden.pixelColor(above)));
    EXPECT_EQ(shown.pixelColor(right), hidden.pixelColor(right));
}
