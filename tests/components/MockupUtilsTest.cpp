/*
 * Tests helpers for text fields, a properties header and a striped bar. The field tests need a
 * window that is really active, because Qt delivers focus changes only there, and they record
 * callbacks in a list so that their order can be compared. The bar is painted into an image and
 * its stripes are counted from the pixels.
 */
#include "components/MockupUtils.h"

#include "StageFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

/// A surface that takes no focus, records presses and lets them travel on to its parent.
class Canvas : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onPress;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (onPress)
            onPress();
        // Ignoring the event makes Qt pass the press on to the parent widget.
        event->ignore();
    }
};

struct MockupUtilsTest : StageFixture {
    void SetUp() override
    {
        StageFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(MockupUtilsTest, FieldEditsAreSavedWhenTheUserLeavesOrPressesEnter)
{
    auto* field = new QLineEdit(window.get());
    field->setGeometry(200, 10, 100, 25);
    auto* other = new QLineEdit(window.get());
    other->setGeometry(200, 50, 100, 25);
    auto* canvas = new Canvas(window.get());
    canvas->setGeometry(200, 100, 200, 200);
    for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(other), static_cast<QWidget*>(canvas)})
        w->show();
    QStringList calls;
    MockupUtils::addTextFocusOutEvents(
        field, [&] { calls.append(QStringLiteral("save")); }, [&] { calls.append(QStringLiteral("enter")); });
    // Writes to the same list as the field's callbacks, so the list shows which came first.
    canvas->onPress = [&] { calls.append(QStringLiteral("canvas")); };

    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    // Enter alone does not save; "save" is added when the focus moves to the other field.
    other->setFocus();
    EXPECT_EQ(calls, (QStringList{"enter", "save"}));

    calls.clear();
    field->setFocus();
    // The canvas takes no focus, so the field would not lose it through this press. The edit must
    // be saved all the same, and before the canvas acts on the press.
    tapOn(canvas);
    EXPECT_EQ(calls, (QStringList{"save", "canvas"}));

    // With the handlers removed, the same change of focus must add nothing.
    MockupUtils::removeTextFocusOutEvents(field);
    calls.clear();
    field->setFocus();
    other->setFocus();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MockupUtilsTest, SingleLineTextAreaTakesNoLineBreaks)
{
    QPlainTextEdit* area = MockupUtils::createSingleLineTextArea(QStringLiteral("Name"), 200, 40, window.get());
    area->show();
    area->setFocus();
    QTest::keyClicks(area, QStringLiteral("ab"));
    // The typed line break is dropped without leaving a space, so "ab" and "c" join up.
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClicks(area, QStringLiteral("c"));
    // Pasted line breaks do become spaces, one for each, with \r\n counting as a single break: "x
    // y z".
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ny\r\nz"));
    area->paste();
    EXPECT_EQ(area->toPlainText(), QStringLiteral("abcx y z"));
    EXPECT_EQ(area->placeholderText(), QStringLiteral("Name"));
}

TEST_F(MockupUtilsTest, HeaderRunsOutInSpacedDashes)
{
    QLabel* header = MockupUtils::createPropertiesHeader(QStringLiteral("Events"), window.get());
    EXPECT_EQ(header->text(), QStringLiteral("Events ") + QStringLiteral("- ").repeated(33));
    // Six letters, one space and 33 pairs of a dash and a space: 6 + 1 + 66 = 73.
    EXPECT_EQ(header->text().size(), 6 + 67);
    EXPECT_EQ(header->parentWidget(), window.get());
}

TEST_F(MockupUtilsTest, AppBarHasAStripeEverySixPixels)
{
    // With a first stripe at x = 2, a width of 100 has stripes at 2, 8 and so on up to 98, which
    // makes 17. A width of 2 ends before the first one.
    const std::pair<int, int> cases[] = {{100, 17}, {60, 10}, {2, 0}};
    for (const auto& [width, stripes] : cases) {
        QImage bar(width, 10, QImage::Format_ARGB32);
        // The red fill differs from the bar's blue, so a spot left unpainted would be counted as a
        // stripe.
        bar.fill(Qt::red);
        {
            QPainter painter(&bar);
            MockupUtils::drawAppBar(painter, width, 10);
        }
        const QRgb blue = 0xFF3374C8;
        int runs = 0;
        bool inStripe = false;
        for (int x = 0; x < width; ++x) {
            const bool dark = bar.pixel(x, 5) != blue;
            // Only the step from blue to another colour counts, so a stripe several pixels wide
            // adds one.
            runs += dark && !inStripe;
            inStripe = dark;
        }
        EXPECT_EQ(runs, stripes) << width;
    }
}

} // namespace
