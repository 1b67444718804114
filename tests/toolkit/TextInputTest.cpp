/*
 * Checks a text input inside a real window: typing, ending an edit, wrapping, drawing and
 * scrolling. The fixture shows a host with one input and waits for the window to become active.
 * Tests that need the keyboard focus start the edit with beginInput or a click, then send keys to
 * the viewport, from where they reach the focused input. The geometry is read after validateNow.
 */
#include "base/Services.h"
#include "toolkit/SceneHost.h"
#include "toolkit/UIScene.h"
#include "toolkit/UITextInput.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TextInput : public ::testing::Test {
protected:
    TextInput()
        : host(&scene)
    {
        // The scene owns the input from addItem on, so the fixture does not delete it.
        input = new UITextInput;
        input->setSize(200, 20);
        scene.addItem(input);
        host.resize(300, 100);
        host.show();
        host.activateWindow();
        // Only recorded here, because a fatal assertion cannot be used in a constructor. Tests
        // that need the focus assert it first, so that a window that never became active is
        // reported as such and not as lost keys.
        windowActive = QTest::qWaitForWindowActive(&host);
        input->validateNow();
    }

    Services services;
    UIScene scene;
    SceneHost host;
    UITextInput* input;
    bool windowActive = false;
};

TEST_F(TextInput, TypingIsReportedAndEnterEndsASingleLine)
{
    ASSERT_TRUE(windowActive);
    input->setText("Jo");
    QSignalSpy edited(input, &UITextInput::textEdited);
    QSignalSpy finished(input, &UITextInput::editingFinished);
    input->setStyle("fontSize", 20);
    input->validateNow();
    EXPECT_EQ(edited.count(), 0) << "setting the text or the look is not an edit";

    input->beginInput();
    ASSERT_TRUE(input->hasInputFocus());
    QTest::keyClicks(host.viewport(), "hn");
    EXPECT_EQ(input->text(), "John");
    // One signal for each key, carrying the whole text and not just the letter typed.
    EXPECT_EQ(edited.count(), 2);
    EXPECT_EQ(edited.last().at(0).toString(), "John");

    QTest::keyClick(host.viewport(), Qt::Key_Return);
    EXPECT_EQ(input->text(), "John") << "no line break in a single line";
    EXPECT_FALSE(input->hasInputFocus());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(TextInput, TabEndsTheEditOfAnyInputAndIsNeverTyped)
{
    ASSERT_TRUE(windowActive);
    for (const bool singleLine : {true, false}) {
        input->setSingleLine(singleLine);
        input->setText("Product");
        // Made anew in each turn, so the count of 1 below belongs to this edit alone.
        QSignalSpy finished(input, &UITextInput::editingFinished);
        input->beginInput();
        ASSERT_TRUE(input->hasInputFocus());
        QTest::keyClick(host.viewport(), Qt::Key_Tab);
        EXPECT_EQ(input->text(), "Product") << singleLine;
        EXPECT_FALSE(input->hasInputFocus()) << singleLine;
        EXPECT_EQ(finished.count(), 1) << singleLine;
    }
}

TEST_F(TextInput, ASingleLineTurnsLineBreaksIntoSpacesAndSeveralLinesWrap)
{
    input->setText("first\nsecond");
    EXPECT_EQ(input->text(), "first second");

    input->setSingleLine(false);
    input->setText("A sentence long enough to need more than one line at two hundred pixels wide");
    input->validateNow();
    const double wrapped = input->height();
    input->setSingleLine(true);
    // Drops the 200 by 20 asked for in the fixture, so that the input can take its width from the
    // text, which on one line needs more than 200.
    input->clearExplicitSize();
    input->validateNow();
    EXPECT_GT(wrapped, input->height());
    EXPECT_GT(input->width(), 200);
}

TEST_F(TextInput, AFocusedInputDrawsNoFrameOfItsOwn)
{
    ASSERT_TRUE(windowActive);
    input->setSingleLine(false);
    input->setSize(200, 40);
    input->setText("Notes");
    input->validateNow();
    const auto inked = [&] {
        QImage image(240, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target have the same size, so one unit is one pixel. The source starts at
        // -10, which leaves a margin in which a frame just outside the 200 by 40 box would be
        // counted too.
        scene.render(&painter, QRectF(0, 0, 240, 80), QRectF(-10, -10, 240, 80));
        painter.end();
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y)
                count += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
        }
        return count;
    };
    const int idle = inked();
    // Without any dark pixels from the text, the comparison below would prove little.
    ASSERT_GT(idle, 0);
    input->beginInput();
    ASSERT_TRUE(input->hasInputFocus());
    // The text and at most the caret: no dashed frame around the text.
    EXPECT_LE(inked(), idle + 30);
}

TEST_F(TextInput, AFingerAnywhereOnAnEmptyInputStartsTyping)
{
    ASSERT_TRUE(windowActive);
    input->setText({});
    input->validateNow();
    // With no text in the input, the empty box itself has to take the click at (150, 10).
    QTest::mouseClick(host.viewport(), Qt::LeftButton, {}, host.mapFromScene(QPointF(150, 10)));
    ASSERT_TRUE(input->hasInputFocus());
    QTest::keyClicks(host.viewport(), "Ada");
    EXPECT_EQ(input->text(), "Ada");

    // A field that cannot be edited takes no focus.
    input->setEditable(false);
    QTest::mouseClick(host.viewport(), Qt::LeftButton, {}, host.mapFromScene(QPointF(150, 10)));
    // The input was in the middle of an edit, so it must also have given up the focus it had.
    EXPECT_FALSE(input->hasInputFocus());
}

TEST_F(TextInput, ALongSingleLineScrollsInsideItsBoxToTheCursor)
{
    ASSERT_TRUE(windowActive);
    input->setStyle("fontSize", 16);
    input->setSize(60, 24);
    input->setText("A text far longer than the sixty units of its box");
    input->validateNow();
    // Typing at the end keeps the cursor, and so the end of the text, inside the box.
    input->beginInput();
    QTest::keyClicks(host.viewport(), "!");
    input->validateNow();
    // The input's first child is the item that holds the text; its rectangle is mapped into the
    // input's coordinates to compare it with the box.
    const QRectF text = input->childItems().first()->mapRectToParent(input->childItems().first()->boundingRect());
    EXPECT_LT(text.left(), 0);
    // The end of the text sits at the right edge of the 60 wide box, so its start is pushed out to
    // the left.
    EXPECT_NEAR(text.right(), 60, 2);
    // The text item is wider than the box, and without clipping it would be drawn beyond both
    // edges.
    EXPECT_TRUE(input->flags() & QGraphicsItem::ItemClipsChildrenToShape);

    // Back at the start, the text shows from its first letter.
    QTest::keyClick(host.viewport(), Qt::Key_Backspace);
    QTest::keyClick(host.viewport(), Qt::Key_Home);
    input->validateNow();
    // With the cursor at the start the shift is taken back completely.
    EXPECT_EQ(input->childItems().first()->x(), 0);
}

} // namespace
