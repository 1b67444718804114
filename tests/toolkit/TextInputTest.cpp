#include "base/Services.h"
#include "toolkit/SceneHost.h"
#include "toolkit/UIScene.h"
#include "toolkit/UITextInput.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TextInput : public ::testing::Test {
protected:
    TextInput()
        : host(&scene)
    {
        input = new UITextInput;
        input->setSize(200, 20);
        scene.addItem(input);
        host.resize(300, 100);
        host.show();
        host.activateWindow();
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
    EXPECT_EQ(edited.count(), 2);
    EXPECT_EQ(edited.last().at(0).toString(), "John");

    QTest::keyClick(host.viewport(), Qt::Key_Return);
    EXPECT_EQ(input->text(), "John") << "no line break in a single line";
    EXPECT_FALSE(input->hasInputFocus());
    EXPECT_EQ(finished.count(), 1);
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
    input->clearExplicitSize();
    input->validateNow();
    EXPECT_GT(wrapped, input->height());
    EXPECT_GT(input->width(), 200);
}

} // namespace
