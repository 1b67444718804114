/*
 * Drives the label editor end to end in a shown window: the fixture lays out a control with one
 * label, the tests open the editor through LabelEditorHook, type with simulated keys, and end the
 * edit by Return, by losing focus or by a close from the host. The listeners on the control write
 * each event into one list, so the tests can check the order of events as well as their content.
 * The last reported update is kept beside that list. Simulated keys need an active window, so each
 * test asserts that first.
 */
#include "skinning/wiki/LabelEditor.h"
#include "base/Services.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/CustomLabel.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/wiki/WikiText.h"
#include "toolkit/SceneHost.h"
#include "toolkit/UIScene.h"
#include "toolkit/UITextInput.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A control with a skin that holds one label part, as the controls lay them out.
class LabelEditing : public ::testing::Test {
protected:
    LabelEditing()
        : view(&scene)
    {
        control = new UIComponent;
        control->setSize(240, 60);
        skin = new UIComponent(control);
        skin->setSize(240, 60);
        label = new CustomLabel(skin);
        label->setStyle(u"fontSize"_qs, 16);
        label->setStyle(u"color"_qs, u"0x336699"_qs);
        label->setPos(10, 8);
        label->setSize(200, 24);
        // The control and the label must both exist by now, because showStored writes to the label
        // and then validates the control.
        showStored(u"Save *now* please"_qs);
        scene.addItem(control);
        view.resize(320, 120);
        view.show();
        view.activateWindow();
        // The outcome is only stored here, since a fatal gtest assertion cannot be used in a
        // constructor. Each test asserts it as its first step.
        windowActive = QTest::qWaitForWindowActive(&view);

        // One event type marks both ends of an edit; its boolean data is true at the start and
        // false at the end.
        control->addEventListener(WFControlEventConstants::EVENT_TEXT_EDIT,
            [this](UIEvent& event) { heard.append(event.data().toBool() ? u"edit on"_qs : u"edit off"_qs); });
        control->addEventListener(WFControlEventConstants::EVENT_LABEL_UPDATED, [this](UIEvent& event) {
            heard.append(u"updated"_qs);
            // Clearing the list of heard events does not clear this value, so it holds the latest
            // update until another one arrives.
            update = LabelUpdate::fromEvent(event);
        });
    }

    void showStored(const QString& stored)
    {
        // The label receives the stored markup and the formatted text side by side: the editor
        // opens on the first, while the label displays the second.
        const WikiTextHook::FormattedText shown = WikiText::format(stored);
        label->setLabel(stored, shown.text, shown.ranges);
        control->validateNow();
    }

    // Opens the editor as a host would and waits until its input shows, which does not happen
    // within the open call itself. Returns null if the control has no editor, so callers that use
    // the result must check it.
    LabelEditor* openOverLabel(const QString& property = u"title"_qs, bool singleLine = true)
    {
        LabelEditorHook::Request request;
        request.control = control;
        request.label = label;
        request.property = property;
        request.singleLine = singleLine;
        request.width = label->width();
        // Only the row is set. The update is expected to carry this 2 back, together with -1 for
        // the column that was left out.
        request.rowIndex = 2;
        LabelEditorHook::open(request);
        LabelEditor* editor = LabelEditor::of(control);
        if (editor) {
            EXPECT_TRUE(QTest::qWaitFor([editor] { return editor->isShown(); }));
        }
        return editor;
    }

    // The keys go to the view, which passes them to the item that has the focus. They reach the
    // input only while it holds the focus.
    void type(const QString& keys) { QTest::keyClicks(view.viewport(), keys); }

    Services services;
    UIScene scene;
    SceneHost view;
    UIComponent* control;
    UIComponent* skin;
    CustomLabel* label;
    bool windowActive = false;
    QStringList heard;
    std::optional<LabelUpdate> update;
};

} // namespace

TEST_F(LabelEditing, OpensWithTheStoredTextAndAnEditOfOneWordKeepsTheMarkup)
{
    ASSERT_TRUE(windowActive);
    LabelEditor* editor = openOverLabel();
    ASSERT_TRUE(editor);
    UITextInput* input = editor->input();
    EXPECT_EQ(input->text(), u"Save *now* please"_qs);
    EXPECT_TRUE(input->hasInputFocus());
    EXPECT_FALSE(label->isVisible()) << "the input stands in for the label";
    EXPECT_EQ(input->pos(), label->pos());
    EXPECT_EQ(input->width(), 200);
    // The input is 6 higher than the label: 24 + 6 = 30. The label of height 0 in the last test
    // gives 6 in the same way.
    EXPECT_EQ(input->height(), 30);
    EXPECT_EQ(input->styleText(u"color"_qs), u"0x336699"_qs);

    QTest::keyClick(view.viewport(), Qt::Key_End);
    // Six backspaces remove "please" and leave "Save *now* " with its trailing blank, so the
    // markup before it is never touched.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(view.viewport(), Qt::Key_Backspace);
    type(u"today"_qs);
    QTest::keyClick(view.viewport(), Qt::Key_Return);

    // The update must come before the end of the edit, so a listener that reacts to "edit off"
    // already has the new text.
    EXPECT_EQ(heard, (QStringList{u"edit on"_qs, u"updated"_qs, u"edit off"_qs}));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->text, u"Save *now* today"_qs);
    EXPECT_EQ(update->property, u"title"_qs);
    EXPECT_EQ(update->numRowIndex, 2);
    EXPECT_EQ(update->numColumnIndex, -1);
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(label->actualText(), u"Save *now* please"_qs) << "the text comes back through the text change";
}

TEST_F(LabelEditing, EveryEndCommitsButOnlyAChangedTextIsReported)
{
    ASSERT_TRUE(windowActive);
    // Closed by the host before the input showed.
    LabelEditorHook::Request request;
    request.control = control;
    request.label = label;
    LabelEditorHook::open(request);
    // Closing follows opening without a turn of the event loop, so the input has had no chance to
    // show. The label must come back all the same.
    LabelEditorHook::close(control);
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(LabelEditor::of(control)->isOpen());

    // Focus lost with the text unchanged; Escape cancels nothing.
    openOverLabel();
    QTest::keyClick(view.viewport(), Qt::Key_Escape);
    scene.setFocusItem(nullptr);
    // The first pair comes from the host's early close, the second from the lost focus. Neither
    // edit changed the text, so no "updated" stands between them.
    EXPECT_EQ(heard, (QStringList{u"edit on"_qs, u"edit off"_qs, u"edit on"_qs, u"edit off"_qs}));

    // Focus lost after typing: the typed text is committed.
    heard.clear();
    openOverLabel(u"message"_qs);
    // The committed text is "Gone" alone, so typing right after opening replaces the whole stored
    // text instead of adding to it.
    type(u"Gone"_qs);
    QTest::keyClick(view.viewport(), Qt::Key_Escape);
    scene.setFocusItem(nullptr);
    EXPECT_EQ(heard, (QStringList{u"edit on"_qs, u"updated"_qs, u"edit off"_qs}));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->text, u"Gone"_qs);
    EXPECT_EQ(update->property, u"message"_qs);

    // Closing with no editor open still says the edit is over.
    heard.clear();
    LabelEditorHook::close(control);
    EXPECT_EQ(heard, QStringList{u"edit off"_qs});
}

TEST_F(LabelEditing, SeveralLinesTakeEnterAsALineBreakAndTheInputIsNeverTiny)
{
    ASSERT_TRUE(windowActive);
    showStored(u"{color:FF0000}first{color}"_qs);
    LabelEditor* editor = openOverLabel(u"label"_qs, false);
    ASSERT_TRUE(editor);
    // End puts the cursor behind the closing colour tag, so the new line falls outside the
    // coloured part.
    QTest::keyClick(view.viewport(), Qt::Key_End);
    QTest::keyClick(view.viewport(), Qt::Key_Return);
    type(u"second"_qs);
    EXPECT_TRUE(editor->isOpen()) << "Enter does not end a several-line edit";
    LabelEditorHook::close(control);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->text, u"{color:FF0000}first{color}\nsecond"_qs);

    // An empty label of no size is the smallest case: the width must stop at kMinSide instead of
    // following the label down to 0.
    label->setSize(0, 0);
    showStored(QString());
    LabelEditorHook::Request request;
    request.control = control;
    request.label = label;
    LabelEditorHook::open(request);
    // The pointer dates from the first edit of this test, so reading the second edit through it
    // relies on the control keeping one editor.
    EXPECT_EQ(editor->input()->width(), LabelEditor::kMinSide);
    EXPECT_EQ(editor->input()->height(), 6);
    LabelEditorHook::close(control);
}
