/*
 * Asks the main window to close while the document has unsaved changes, and checks what follows
 * from each answer to the prompt. close() returns false every time, because the prompt is answered
 * only afterwards. A decision to quit shows as quitRequested from the web controller, so each test
 * sets up its signal spy before it closes the window. "No" quits and "Cancel" stays, while "Yes"
 * saves first and must stay if the save fails.
 */
#include "base/ManageModel.h"
#include "components/BusyOverlay.h"
#include "components/CustomAlert.h"
#include "IsolatedHome.h"
#include "model/WFControlModel.h"
#include "NewMockup.h"
#include "platform/Folders.h"
#include "shell/CreateLayout.h"
#include "shell/PlandraAndroid.h"

#include <QAbstractButton>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A started application with a new document open in the editor, which counts as changed until saved.
class WindowClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startWithNewMockup(app));
        ASSERT_TRUE(WFControlModel::instance().hasDocChanges);
    }

    /// Presses the prompt's button of that label.
    static void answer(const QString& label)
    {
        CustomAlert* prompt = CustomAlert::current();
        ASSERT_NE(prompt, nullptr);
        for (QAbstractButton* button : prompt->findChildren<QAbstractButton*>()) {
            if (button->text() == label) {
                // click() emits clicked() before it returns, so the tests can check the outcome
                // right after answer().
                button->click();
                return;
            }
        }
        FAIL() << "no " << label.toStdString() << " on the prompt";
    }

    // Declared before app, so it is constructed first and destroyed last.
    IsolatedHome home;
    PlandraAndroid app;
};

} // namespace

TEST_F(WindowClose, AChangedDocumentKeepsTheWindowOnCancelAndQuitsOnNo)
{
    QSignalSpy quit(CreateLayout::instance().airWebController(), &AIRWebController::quitRequested);
    EXPECT_FALSE(app.window().close());
    answer(QStringLiteral("Cancel"));
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_EQ(quit.count(), 0);

    EXPECT_FALSE(app.window().close());
    answer(QStringLiteral("No"));
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(WindowClose, ClosingWhilePreviewingLeavesThePreviewBeforeTheDocumentGoes)
{
    ShellPreview& previews = CreateLayout::instance().previewCommands();
    previews.showPreview(0);
    // The preview is waited for, since closing before it is up would test only the plain editor.
    ASSERT_TRUE(QTest::qWaitFor([&previews] { return previews.isPreviewMode() && previews.preview(); }));
    QSignalSpy quit(CreateLayout::instance().airWebController(), &AIRWebController::quitRequested);

    EXPECT_FALSE(app.window().close());
    answer(QStringLiteral("No"));
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(previews.isPreviewMode());
    EXPECT_EQ(CreateLayout::instance().screens().screen(ScreenKind::Preview), nullptr);
    EXPECT_FALSE(WFControlModel::instance().isDocOpen);
}

TEST_F(WindowClose, ASaveThatFailsKeepsTheWindowAndTheChanges)
{
    // A folder where the package should go makes the write fail.
    const QString documents = Folders::userDocuments() + u'/' + QLatin1String(Folders::kDocumentsFolderName);
    ASSERT_TRUE(QDir().mkpath(documents + QStringLiteral("/Shop.wfp/blocked")));
    // The name leads the save to Shop.wfp, which the folder made above already occupies.
    ManageModel::instance().strDocName = QStringLiteral("Shop");
    QSignalSpy quit(CreateLayout::instance().airWebController(), &AIRWebController::quitRequested);

    EXPECT_FALSE(app.window().close());
    answer(QStringLiteral("Yes"));
    BusyOverlay& busy = BusyOverlay::instance();
    ASSERT_TRUE(busy.isShown());
    // Both conditions are needed: the checks below mean something only once the save has been
    // tried and the overlay is gone.
    ASSERT_TRUE(QTest::qWaitFor([&busy] { return !busy.isShown() && !busy.hasPendingTask(); }));
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_TRUE(WFControlModel::instance().hasDocChanges);
    EXPECT_TRUE(QDir(documents + QStringLiteral("/Shop.wfp")).exists());
}
