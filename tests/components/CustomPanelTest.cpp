/*
 * Tests how a panel is moved by its title strip and resized by its corner grip, and how its
 * buttons are painted. The fixture opens a 400 by 300 panel through a dialog host, and drag()
 * sends a whole press, move and release gesture to the window. The limits matter as much as the
 * movement: part of the strip has to stay within reach, and the panel may become neither too small
 * nor larger than the window. The button test needs no window and paints straight into an image.
 */
#include "components/CustomPanel.h"

#include "components/CustomPanelButton.h"
#include "components/DialogHost.h"

#include "StageFixture.h"
#include "support/TestSupport.h"

#include <QPainter>

namespace {

struct CustomPanelTest : StageFixture {
    void SetUp() override
    {
        StageFixture::SetUp();
        panel = new CustomPanel;
        panel->setTitle(QStringLiteral("Export"));
        // The panel is created without a parent; the host places it in the window at the given
        // size.
        host.setPopup(panel, 400, 300);
    }

    // The points are absolute window positions, not steps. The list must not be empty, because the
    // release happens at its last point.
    void drag(QPoint from, QList<QPoint> through)
    {
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
        for (QPoint point : through)
            QTest::mouseMove(window->windowHandle(), point);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, through.last());
    }

    DialogHost host;
    CustomPanel* panel = nullptr;
};

TEST_F(CustomPanelTest, FollowsTheFingerByItsTitleStrip)
{
    const QPoint start = panel->pos();
    const QPoint strip = start + QPoint(100, 20);
    // The second point lies at (-60, 40) from the press, and the panel ends at exactly that
    // offset. Movement is therefore measured from the press; adding up the offsets would give
    // (-50, 45).
    drag(strip, {strip + QPoint(10, 5), strip + QPoint(-60, 40)});
    EXPECT_EQ(panel->pos(), start + QPoint(-60, 40));

    // A press in the content area moves nothing.
    const QPoint content = panel->pos() + QPoint(100, 200);
    drag(content, {content + QPoint(30, 30)});
    EXPECT_EQ(panel->pos(), start + QPoint(-60, 40));
}

TEST_F(CustomPanelTest, CanAlwaysBeTakenBackByAPieceOfItsStripLeftInTheWindow)
{
    const QWidget* strip = panel->findChild<QWidget*>(QStringLiteral("panelDragStrip"));
    ASSERT_TRUE(strip);
    // The part of the strip inside the window, worked out anew on each call because the panel
    // moves between calls.
    const auto shownStrip
        = [&] { return QRect(strip->mapTo(window.get(), QPoint(0, 0)), strip->size()).intersected(window->rect()); };
    // A finger far outside the window still moves the panel it pressed.
    const TestSupport::ExpectQtWarning outside(QStringLiteral("occurs outside target window"));
    // Each round starts where the last one left the panel, so the strip is pressed at the centre
    // of what still shows.
    for (const QPoint far : {QPoint(5000, 5000), QPoint(-5000, -5000), QPoint(5000, -5000)}) {
        const QPoint from = shownStrip().center();
        drag(from, {from + QPoint(10, 5), far});
        const QRect shown = shownStrip();
        // At least 20 pixels of the strip's width and its full height must remain visible, or
        // there would be too little to press.
        ASSERT_GE(shown.width(), 20) << far.x() << "," << far.y();
        EXPECT_EQ(shown.height(), strip->height());

        const QPoint back = shown.center();
        const QPoint before = panel->pos();
        // A short drag from the remaining piece shows that it still responds and is not merely
        // visible.
        drag(back, {back + QPoint(-5, 5), back + QPoint(-10, 10)});
        EXPECT_NE(panel->pos(), before);
    }
}

TEST_F(CustomPanelTest, GripResizesButNeverBelowTheMinimum)
{
    panel->setResizeable(true);
    // Eight pixels in from the corner, which is on the grip.
    const QPoint corner = panel->geometry().bottomRight() - QPoint(8, 8);
    // The corner follows the finger from the press: a single move counts whole.
    drag(corner, {corner + QPoint(60, 25)});
    EXPECT_EQ(panel->size(), QSize(460, 325));

    const QPoint grown = panel->geometry().bottomRight() - QPoint(8, 8);
    // Offsets count from the size at the press, 460 by 325. The second point asks for 250 by 270:
    // the width is refused and stays 450 while the height is taken, so each side is checked on its
    // own. The third asks for 160 by 125, and both are refused.
    drag(grown, {grown + QPoint(-10, -5), grown + QPoint(-210, -55), grown + QPoint(-300, -200)});
    // 450 x 320, then a width below 300 with a height of 270, then both below their minimums, which leaves
    // the last size above them.
    EXPECT_EQ(panel->size(), QSize(450, 270));

    panel->setResizeable(false);
    const QSize fixed = panel->size();
    drag(corner, {corner + QPoint(1, 1), corner + QPoint(40, 40)});
    EXPECT_EQ(panel->size(), fixed);
}

TEST_F(CustomPanelTest, GripNeverGrowsThePanelPastTheWindow)
{
    panel->setResizeable(true);
    const QPoint corner = panel->geometry().bottomRight() - QPoint(8, 8);
    const TestSupport::ExpectQtWarning outside(QStringLiteral("occurs outside target window"));
    drag(corner, {corner + QPoint(1, 1), corner + QPoint(3000, 3000)});
    // QRect::right() is the last column inside the rectangle, hence the width minus one.
    EXPECT_LE(panel->geometry().right(), window->width() - 1);
    EXPECT_LE(panel->width(), window->width());
    EXPECT_LE(panel->geometry().bottom(), window->height() - 1);
    const QWidget* grip = panel->findChild<QWidget*>(QStringLiteral("panelResizeGrip"));
    ASSERT_TRUE(grip);
    // The grip has to stay in the window as well, or the panel could not be made smaller again.
    EXPECT_TRUE(window->rect().contains(grip->mapTo(window.get(), grip->rect().center())));

    // Half out of the window on the left, it grows no wider than the window.
    panel->move(-panel->width() / 2, 10);
    const QPoint corner2 = panel->geometry().bottomRight() - QPoint(8, 8);
    drag(corner2, {corner2 + QPoint(1, 1), corner2 + QPoint(3000, 0)});
    EXPECT_LE(panel->width(), window->width());
}

TEST(CustomPanelButtonLook, FaceFollowsLookPressAndEnabledState)
{
    // The disabled rows share one pair of greys, whether blue and pressed are set or not: the
    // disabled state overrides both.
    const struct {
        bool blue;
        bool pressed;
        bool enabled;
        QRgb top;
        QRgb bottom;
    } cases[] = {
        {false, false, true, 0x45474A, 0x27282B},
        {false, true, true, 0x4C4C4D, 0x37383A},
        {true, false, true, 0x0688C7, 0x0766B3},
        {true, true, true, 0x0766B3, 0x065595},
        {true, true, false, 0xBDBBBB, 0x8E8989},
        {false, false, false, 0xBDBBBB, 0x8E8989},
    };
    for (const auto& c : cases) {
        QImage image(60, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter, so painting is finished before the pixels are
            // read.
            QPainter painter(&image);
            CustomPanelButton::paintLook(painter, image.rect(), {}, c.blue, c.pressed, c.enabled);
        }
        // Just inside the face, near its top and its bottom.
        const QColor top = image.pixelColor(30, 6);
        const QColor bottom = image.pixelColor(30, 32);
        // Adds up the differences of the three channels and allows up to 29, since the samples lie
        // a little inside the shaded face and not at its ends. fromRgb() ignores alpha, so the
        // table can leave it out.
        const auto near = [](const QColor& seen, QRgb expected) {
            const QColor e = QColor::fromRgb(expected);
            return std::abs(seen.red() - e.red()) + std::abs(seen.green() - e.green())
                + std::abs(seen.blue() - e.blue())
                < 30;
        };
        EXPECT_TRUE(near(top, c.top)) << c.blue << c.pressed << c.enabled << " top " << top.name().toStdString();
        EXPECT_TRUE(near(bottom, c.bottom))
            << c.blue << c.pressed << c.enabled << " bottom " << bottom.name().toStdString();
    }
}

} // namespace
