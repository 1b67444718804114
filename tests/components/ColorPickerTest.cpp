/*
 * Tests the colour swatch and the popup it opens, from placement to the ways of committing or
 * dropping a colour. SwatchFixture opens the popup with a real click on the window, and the tests
 * then work its palette, hex field, alpha stepper and colour area, watching the swatch's colour,
 * its signals and whether popup() is still set. A closed popup is deleted later, so tests that
 * need it gone call settle() first.
 */
#include "base/Services.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/AppSkinTabBar.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/OverlayLayer.h"
#include "components/StandardColorPicker.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

/// A window with the overlay layer and one armed swatch at (300, 500), 40 by 40.
struct SwatchFixture : ::testing::Test {
    // The swatch and the layer are raw pointers owned by the window as its children. The window
    // must be exposed before a test runs, because open() clicks through its native window handle.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        swatch = new CustomColorPicker(window.get());
        swatch->setGeometry(300, 500, 40, 40);
        swatch->align = QStringLiteral("leftTop");
        swatch->addEvents();
        layer = new OverlayLayer(window.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    ColorPickerBox* open(quint32 color, double alpha = 1)
    {
        // Colour and alpha are set before the click, so the popup opens with them. The setters
        // emit no colorChanged, so the spies count only what happens in the popup.
        swatch->setSelectedColor(color);
        swatch->setSelectedAlpha(alpha);
        // The centre of the swatch: 300 + 20 and 500 + 20. Clicking the window and not the swatch
        // lets Qt find the target, as it does for a user.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(320, 520));
        return swatch->popup();
    }

    /// Lets the deferred deletion of a closed popup happen.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared ahead of the window, so it is built first and destroyed after the widgets.
    Services services;
    std::unique_ptr<QWidget> window;
    CustomColorPicker* swatch = nullptr;
    OverlayLayer* layer = nullptr;
};

} // namespace

TEST(ColorPickerPlacement, OpensOnItsSideAndStaysInsideTheBound)
{
    Services services;
    const QSize popup(260, 415);
    const QRect swatch(300, 500, 40, 40);
    // Left of the swatch with a gap of 2: x is 300 - 260 - 2 = 38. The popup's lower edge ends 2
    // above the swatch's, so y is 540 - 415 - 2 = 123.
    EXPECT_EQ(CustomColorPicker::placement(swatch, popup, "leftTop", {}), QPoint(38, 123));
    // On the right the popup starts 2 past the swatch's edge, 300 + 40 + 2 = 342, and lines up
    // with its top.
    EXPECT_EQ(CustomColorPicker::placement(swatch, popup, "rightBottom", {}), QPoint(342, 500));
    // An unknown alignment gives the origin.
    EXPECT_EQ(CustomColorPicker::placement(swatch, popup, "middle", {}), QPoint(0, 0));
    const QRect left(100, 100, 40, 40);
    // Unbounded, x would be 100 - 260 - 2 = -162; the bound moves it to 5 inside the left edge.
    EXPECT_EQ(CustomColorPicker::placement(left, popup, "leftBottom", QRect(0, 0, 1280, 800)).x(), 5);
    // A bound narrower than the popup keeps its right edge 5 inside and lets the left stick out.
    EXPECT_EQ(CustomColorPicker::placement(left, popup, "leftBottom", QRect(50, 0, 200, 800)).x(), 50 + 200 - 260 - 5);
}

TEST_F(SwatchFixture, OpensWithTheSwatchsColourAndAlpha)
{
    ColorPickerBox* box = open(0x00FF00, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pos(), QPoint(38, 123));
    // The hex text drops leading zeros, so 0x00FF00 reads FF00 and black reads 0.
    EXPECT_EQ(box->hexField()->text(), "FF00");
    EXPECT_EQ(box->preview()->color(), 0x00FF00u);
    EXPECT_DOUBLE_EQ(box->alphaStepper()->value(), 0);
    EXPECT_TRUE(box->alphaStepper()->isVisible());
    // The setting reaches a popup that is already open.
    swatch->setShowOpacity(false);
    EXPECT_FALSE(box->alphaStepper()->isVisible());
    // Disarming the swatch also closes its popup. The pending events and the deferred deletion
    // have to run before popup() is checked.
    swatch->removeEvents();
    QCoreApplication::processEvents();
    settle();
    EXPECT_EQ(swatch->popup(), nullptr);

    // Armed again, since the click in open() has no effect on a disarmed swatch.
    swatch->addEvents();
    // An alpha that is not a number is shown as 1.
    box = open(0x000000, std::nan(""));
    EXPECT_EQ(box->hexField()->text(), "0");
    EXPECT_DOUBLE_EQ(box->alphaStepper()->value(), 1);
}

TEST_F(SwatchFixture, PaletteAppliesOnlyANewColour)
{
    QSignalSpy changed(swatch, &CustomColorPicker::colorChanged);
    ColorPickerBox* box = open(0xFF9900);
    // Item 7 holds the colour the swatch already has, so nothing is announced and the popup stays.
    // Item 10 differs, so it is applied and the popup closes.
    QTest::mouseClick(box->palette()->item(7), Qt::LeftButton);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(swatch->popup(), box);

    QTest::mouseClick(box->palette()->item(10), Qt::LeftButton);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(swatch->selectedColor(), 0x2B78E4u);
    EXPECT_EQ(swatch->popup(), nullptr);
}

TEST_F(SwatchFixture, HexEntryTakesSixHexDigitsAndCommitsOnEnter)
{
    QSignalSpy changed(swatch, &CustomColorPicker::colorChanged);
    ColorPickerBox* box = open(0x123456);
    AppSkinTextInput* hex = box->hexField();
    hex->clear();
    // The x and the g are refused, the letters become capitals and the 4 is dropped as a seventh
    // digit, which leaves 12AB3C. The preview follows the typing, but the swatch waits for Enter.
    QTest::keyClicks(hex, "x1g2ab3c4");
    EXPECT_EQ(hex->text(), "12AB3C");
    EXPECT_EQ(box->preview()->color(), 0x12AB3Cu);
    EXPECT_EQ(changed.size(), 0);

    hex->selectAll();
    // Short input is read as a plain number and not as web shorthand: F00 gives 0x000F00, not
    // 0xFF0000.
    QTest::keyClicks(hex, "F00");
    QTest::keyClick(hex, Qt::Key_Return);
    EXPECT_EQ(swatch->selectedColor(), 0x000F00u);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(swatch->popup(), nullptr);

    // Committing an empty field applies black.
    box = open(0x000F00);
    box->hexField()->clear();
    // Key_Enter is the keypad's key; it commits just as Key_Return does.
    QTest::keyClick(box->hexField(), Qt::Key_Enter);
    EXPECT_EQ(swatch->selectedColor(), 0u);
    EXPECT_EQ(changed.size(), 2);

    // Committing the colour already shown closes without a change.
    box = open(0x00FF00);
    QTest::keyClick(box->hexField(), Qt::Key_Return);
    EXPECT_EQ(swatch->popup(), nullptr);
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(SwatchFixture, AlphaStepperChangesAlphaAndStaysOpen)
{
    QSignalSpy alpha(swatch, &CustomColorPicker::alphaChanged);
    QSignalSpy changed(swatch, &CustomColorPicker::colorChanged);
    ColorPickerBox* box = open(0xFF0000, 0.5);
    AppSkinStepper* stepper = box->alphaStepper();
    // The lower right corner belongs to the button that steps down, from 0.5 to 0.4.
    QTest::mouseClick(stepper, Qt::LeftButton, {}, QPoint(stepper->width() - 5, stepper->height() - 5));
    EXPECT_DOUBLE_EQ(swatch->selectedAlpha(), 0.4);
    EXPECT_EQ(alpha.size(), 1);
    EXPECT_EQ(swatch->popup(), box);

    // Enter in the stepper commits the hex field's colour and closes.
    QTest::keyClick(stepper->findChild<QLineEdit*>(), Qt::Key_Return);
    EXPECT_EQ(swatch->popup(), nullptr);
    // The hex field still held the swatch's own colour, so committing it announced nothing.
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(SwatchFixture, EscapeAndAPressOutsideCloseWithoutApplying)
{
    QSignalSpy changed(swatch, &CustomColorPicker::colorChanged);
    ColorPickerBox* box = open(0x336699);
    box->hexField()->selectAll();
    // Typed but not committed, so Escape has to discard it.
    QTest::keyClicks(box->hexField(), "FF");
    QTest::keyClick(box->hexField(), Qt::Key_Escape);
    EXPECT_EQ(swatch->popup(), nullptr);

    open(0x336699);
    // The point lies right of the popup, which opens at x 38, and outside the swatch.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(900, 100));
    EXPECT_EQ(swatch->popup(), nullptr);
    EXPECT_EQ(swatch->selectedColor(), 0x336699u);
    // open() set the colour again after the Escape, so it is this count that shows the typed FF
    // was never applied.
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(SwatchFixture, MoreColorsAppliesAtTheEndOfADragAndStaysOpen)
{
    QSignalSpy changed(swatch, &CustomColorPicker::colorChanged);
    ColorPickerBox* box = open(0x0000FF);
    QTest::mouseClick(box->tabBar()->tab(1), Qt::LeftButton);
    ASSERT_NE(box->moreColors(), nullptr);
    // A click is a drag of no length: its release applies the colour.
    QTest::mouseClick(box->moreColors(), Qt::LeftButton, {}, QPoint(100, 59));
    EXPECT_EQ(swatch->selectedColor(), 0x6666CCu);
    EXPECT_EQ(box->hexField()->text(), "6666CC");
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(swatch->popup(), box);

    QTest::mouseClick(box->tabBar()->tab(0), Qt::LeftButton);
    EXPECT_FALSE(box->moreColors()->isVisible());
    EXPECT_TRUE(box->palette()->isVisible());

    // A double tap on the area applies the colour under it and closes.
    QTest::mouseClick(box->tabBar()->tab(1), Qt::LeftButton);
    QTest::mouseDClick(box->moreColors(), Qt::LeftButton, {}, QPoint(200, 0));
    EXPECT_EQ(swatch->popup(), nullptr);
    EXPECT_EQ(swatch->selectedColor(), 0x0000FFu);
    // The double tap holds two presses, yet it adds a single change to the earlier one.
    EXPECT_EQ(changed.size(), 2);
}

/// Where the field draws its cursor, after it placed its text.
int cursorX(QLineEdit* field)
{
    // QLineEdit works out its horizontal scroll while painting, so the cursor rectangle is out of
    // date until the field has been painted.
    field->repaint();
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

TEST_F(SwatchFixture, HexFieldShowsTheWidestDigitsWhole)
{
    for (const quint32 color : {0xFFFFFFu, 0x888888u, 0xDDDDDDu}) {
        AppSkinTextInput* hex = open(color)->hexField();
        const QString text = hex->text();
        // None of these colours has a leading zero to lose, so six digits must show.
        ASSERT_EQ(text.size(), 6);
        // A field too narrow scrolls its text to keep the cursor in view, which shortens the distance between
        // the cursor at the start and at the end below the width of the digits.
        hex->setCursorPosition(0);
        const int start = cursorX(hex);
        hex->setCursorPosition(6);
        const int end = cursorX(hex);
        EXPECT_EQ(end - start, hex->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        EXPECT_LE(cursorX(hex), hex->contentsRect().right()) << text.toStdString();
        // Closes the popup and has it deleted, so the next colour opens a fresh one.
        QTest::keyClick(hex, Qt::Key_Escape);
        settle();
    }
}
