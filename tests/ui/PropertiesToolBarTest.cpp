/*
 * Exercises the editing toolbar and the page list toolbar by clicking their buttons. For the
 * editing toolbar a small host closes the circle: a click changes the document or selection in the
 * editor, the editor calls the host, and the host updates the buttons and bubbles that the tests
 * then inspect. The bar has to exist before the host is attached, because the host forwards to it
 * without checking the pointer.
 */
#include "editor/DocumentFixture.h"

#include "components/AppSkinButton.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "operations/UndoRedoManager.h"
#include "ui/props/ModeScreen.h"
#include "ui/props/PageListToolbar.h"
#include "ui/props/PopupVisualAid.h"
#include "ui/props/PropertiesToolBar.h"

namespace {

using Button = PropertiesToolBar::Button;

/// Hands the canvas's selection changes to the bar, as the workspace does.
class ToolbarHost final : public EditorHost {
public:
    void updatePropToolBar(const QList<UIComponent*>& targets) override
    {
        // Three situations reach the bar as two flags: controls give (true, true), an empty
        // selection (false, true) and the screen itself (false, false). The first target alone
        // decides whether it is the screen.
        const bool screen = !targets.isEmpty() && dynamic_cast<ScreenView*>(targets.first());
        bar->refresh(!targets.isEmpty() && !screen, !screen);
    }
    void updateLockStatus() override { bar->updateLockStatus(); }
    void enablePaste(bool enabled) override { bar->enablePasteProperty(enabled); }
    void enableModeProperty(bool multiple) override { bar->enableModeProperty(multiple); }

    PropertiesToolBar* bar = nullptr;
};

/// One shown screen with two buttons, the bar along the bottom of a window beside the canvas.
class EditToolbar : public ControlFixture {
protected:
    EditToolbar()
    {
        openRendered(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"
                     u"<control name=\"Button\" id=\"a\"><data><label>A</label></data>"
                     u"<transform x=\"10\" y=\"20\" width=\"80\" height=\"30\" isAutoSize=\"false\"/>"
                     u"</control><control name=\"Button\" id=\"b\"><data><label>B</label></data>"
                     u"<transform x=\"200\" y=\"100\" width=\"60\" height=\"40\" isAutoSize=\"false\"/>"
                     u"</control></controls><style backgroundColor=\"0xffffff\"/></page></pages>"
                     u"<masterComponents/></wfcontent>"_qs);
        editor().widget()->resize(800, 600);
        editor().changeViewPage(0, std::nullopt, true);
        window.resize(1000, 700);
        bar = new PropertiesToolBar(&window);
        // The window has no layout, so the bar is placed by hand with its lower edge on the
        // window's.
        bar->setGeometry(
            0, 700 - Constants::INT_PROPERTIES_TOOLBAR_HEIGHT, 1000, Constants::INT_PROPERTIES_TOOLBAR_HEIGHT);
        window.show();
        // The order matters: once the editor knows the host, any selection change may call through
        // this pointer.
        host.bar = bar;
        editor().setHost(&host);
    }
    // The body of a destructor runs before the members are destroyed, so the editor lets go of the
    // host while it still exists.
    ~EditToolbar() override { editor().setHost(nullptr); }

    Editor& editor() { return Editor::instance(); }
    void select(const QStringList& ids) { editor().showTransformTool(editor().controlViewsById(ids)); }
    AppSkinButton* button(Button which) const { return bar->button(which); }
    // Asks whether the bubble would show inside the window, which does not depend on the window
    // itself being on screen.
    bool shown(const PopupVisualAid* bubble) const { return bubble->isVisibleTo(&window); }

    QWidget window;
    PropertiesToolBar* bar = nullptr;
    ToolbarHost host;
};

// One button serves both directions: its object name and checked state tell which one it offers.
// The bubble is a second way to ungroup.
TEST_F(EditToolbar, GroupTurnsIntoUngroupWithItsBubbleAndTheBubbleUngroups)
{
    EXPECT_FALSE(button(Button::Group)->isEnabled());
    select({u"a"_qs});
    EXPECT_FALSE(button(Button::Group)->isEnabled()) << "one plain control cannot be grouped";
    EXPECT_TRUE(button(Button::CreateMaster)->isEnabled());
    select({u"a"_qs, u"b"_qs});
    ASSERT_TRUE(button(Button::Group)->isEnabled());
    EXPECT_FALSE(button(Button::Group)->isChecked());

    button(Button::Group)->click();
    // Two selected controls have become one, the group, and it stays selected so that it can be
    // ungrouped at once.
    ASSERT_EQ(editor().getSelectedAssets().size(), 1);
    EXPECT_EQ(button(Button::Group)->objectName(), u"btnUnGroup"_qs);
    EXPECT_TRUE(button(Button::Group)->isChecked());
    EXPECT_TRUE(shown(bar->groupBubble()));

    QTest::mouseClick(bar->groupBubble(), Qt::LeftButton);
    EXPECT_TRUE(editor().getSelectedAssets().isEmpty());
    // Back to the two buttons: the group's own element is gone and its members are still there.
    EXPECT_EQ(WFControlModel::instance().xmlPages.descendants(u"control").size(), 2);
    EXPECT_FALSE(button(Button::Group)->isEnabled());
    EXPECT_FALSE(shown(bar->groupBubble())) << "nothing selected leaves no bubble";
}

// A single locked control stays selected so that it can be unlocked, whereas locking two clears
// the selection, which leaves the bubble nothing to act on.
TEST_F(EditToolbar, LockingOneControlOffersUnlockAndLockingTwoDropsThem)
{
    select({u"a"_qs});
    button(Button::Lock)->click();
    EXPECT_EQ(button(Button::Lock)->objectName(), u"btnUnLock"_qs);
    EXPECT_TRUE(button(Button::Lock)->isChecked());
    EXPECT_TRUE(shown(bar->lockBubble()));
    QTest::mouseClick(bar->lockBubble(), Qt::LeftButton);
    EXPECT_EQ(button(Button::Lock)->objectName(), u"btnLock"_qs);
    EXPECT_FALSE(shown(bar->lockBubble()));

    select({u"a"_qs, u"b"_qs});
    button(Button::Lock)->click();
    EXPECT_TRUE(editor().getSelectedAssets().isEmpty()) << "locked controls leave a selection of two";
    EXPECT_FALSE(shown(bar->lockBubble()));
    // Three undos for three operations: locking "a", unlocking it through the bubble, and locking
    // both controls together as one. The empty stack proves that the pair was not recorded twice.
    UndoRedoManager::instance().undo();
    UndoRedoManager::instance().undo();
    UndoRedoManager::instance().undo();
    EXPECT_TRUE(UndoRedoManager::instance().arrUndoStack().empty());
}

TEST_F(EditToolbar, PasteFollowsTheClipboard)
{
    EXPECT_FALSE(button(Button::Paste)->isEnabled());
    select({u"a"_qs});
    button(Button::Copy)->click();
    EXPECT_TRUE(button(Button::Paste)->isEnabled());
    button(Button::Duplicate)->click();
    EXPECT_FALSE(button(Button::Paste)->isEnabled()) << "a duplicate empties the clipboard";
    // The two original controls and the duplicate; copying added none.
    EXPECT_EQ(WFControlModel::instance().xmlPages.descendants(u"control").size(), 3);
}

TEST_F(EditToolbar, TheModeMenusShadowFallsUpAndToTheLeftAwayFromTheToolbar)
{
    button(Button::SelectionMode)->click();
    ASSERT_TRUE(bar->modeMenu());
    const QRect menu = bar->modeMenu()->geometry();
    const QRect shadow = bar->modeMenu()->popupShadow().area(menu);
    // The shadow's area reaches further beyond the menu at the top than at the bottom, and further
    // at the left than at the right.
    EXPECT_GT(menu.top() - shadow.top(), shadow.bottom() - menu.bottom());
    EXPECT_GT(menu.left() - shadow.left(), shadow.right() - menu.right());
}

// Follows the menu, the toggle and the bubble through a full round. The bubble marks multiple
// selection while the menu is closed, and a click on it returns to normal editing.
TEST_F(EditToolbar, TheModeMenuSwitchesMultipleSelectionAndTheBubbleSwitchesItBack)
{
    button(Button::SelectionMode)->click();
    ASSERT_TRUE(bar->modeMenu());
    EXPECT_TRUE(button(Button::SelectionMode)->isChecked());
    bar->modeMenu()->multipleToggle()->click();
    EXPECT_FALSE(bar->modeMenu()) << "a row closes the menu";
    EXPECT_FALSE(button(Button::SelectionMode)->isChecked());
    EXPECT_EQ(editor().selectionMode(), QString::fromLatin1(Constants::MODE_MULTIPLE_SELECTION));
    EXPECT_TRUE(shown(bar->modeBubble()));

    button(Button::SelectionMode)->click();
    EXPECT_FALSE(shown(bar->modeBubble())) << "the bubble hides while the menu is open";
    button(Button::SelectionMode)->click();
    EXPECT_FALSE(bar->modeMenu()) << "pressing the toggle again closes the menu";
    EXPECT_TRUE(shown(bar->modeBubble()));

    QTest::mouseClick(bar->modeBubble(), Qt::LeftButton);
    EXPECT_EQ(editor().selectionMode(), QString::fromLatin1(Constants::MODE_NORMAL_EDIT));
    EXPECT_FALSE(shown(bar->modeBubble()));
}

// The window shrinks to 560 and the bar is set again by hand before the menu opens, so the bubble
// is positioned against the new width.
TEST_F(EditToolbar, TheModeBubbleStaysInsideANarrowWorkspace)
{
    window.resize(560, 700);
    bar->setGeometry(0, 700 - Constants::INT_PROPERTIES_TOOLBAR_HEIGHT, 560, Constants::INT_PROPERTIES_TOOLBAR_HEIGHT);
    button(Button::SelectionMode)->click();
    ASSERT_TRUE(bar->modeMenu());
    bar->modeMenu()->multipleToggle()->click();
    ASSERT_TRUE(shown(bar->modeBubble()));
    EXPECT_TRUE(window.rect().contains(bar->modeBubble()->geometry())) << "its text is cut at the edge otherwise";
    // The bubble's lower edge may reach into the bar by the padding at most, so moving it sideways
    // to fit must not push it down over the buttons.
    EXPECT_LE(bar->modeBubble()->geometry().bottom(), bar->geometry().top() + Constants::INT_PAD_1)
        << "it still stands on the bar";
}

// The first flag belongs to deletion, which is switched off here. Qt gives no mouse clicks to a
// disabled widget, so three clicks yield two options, in the order clicked.
TEST(PageListToolbar, OnlyEnabledButtonsReportTheirOption)
{
    PageListToolbar bar;
    QStringList options;
    QObject::connect(&bar, &PageListToolbar::optionEdit, &bar, [&](const QString& option) { options.append(option); });
    bar.enableOptions(false, true, true);
    bar.resize(Constants::INT_PAGES_TAB_WIDTH, Constants::INT_PROPERTIES_TOOLBAR_HEIGHT);
    bar.show();
    for (AppSkinButton* button : {bar.deleteButton(), bar.renameButton(), bar.duplicateButton()})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(options, (QStringList{u"Rename"_qs, u"Duplicate"_qs}));
}

} // namespace
