/*
 * Tests a colour picker with an area for saturation and value and a bar for hue. The conversions
 * are checked on their own first, then the marker and handle positions for given colours, then
 * touches that go the other way, from position to colour. Saturation grows to the right, value
 * falls towards the bottom, and hue runs from 0 to 1 down the bar.
 */
#include "components/MoreColorPicker.h"
#include "base/Services.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// The panel at the popup's size, 240 by 305 at factor 1: an area of 200 by 295 and a bar of 30.
struct Panel {
    // Comes before the picker, so it is built first and destroyed last.
    Services services;
    MoreColorPicker picker;
    Panel() { picker.resize(240, 305); }
};

} // namespace

TEST(MoreColorPicker, EveryColourRoundTripsThroughHueSaturationAndValue)
{
    // The step changes all three channels at once and visits 254 colours from black up to nearly
    // white, a spread sample and not the full range.
    for (quint32 color = 0; color <= 0xFFFFFF; color += 0x010307) {
        const double r = ((color >> 16) & 255) / 255.0;
        const double g = ((color >> 8) & 255) / 255.0;
        const double b = (color & 255) / 255.0;
        const auto [h, s, v] = MoreColorPicker::rgb2hsl(r, g, b);
        const auto [r2, g2, b2] = MoreColorPicker::hsl2rgb(h, s, v);
        ASSERT_EQ(MoreColorPicker::rgb2int(r2, g2, b2), color);
    }
}

TEST(MoreColorPicker, PlacesMarkerAndHandlesForTheColour)
{
    Panel panel;
    struct Case {
        quint32 color;
        double hue;
        QPointF marker;
        double handleY;
    };
    // The marker is at saturation * 200 and (1 - value) * 295. For 0x808080 the value is 128 /
    // 255, which gives 146.9 and is rounded to 147. The handle's position, hue * 295, is not
    // rounded.
    const Case cases[] = {
        {0xFF0000, 0, {200, 0}, 0},
        {0x000000, 0, {0, 295}, 0},
        {0xFFFFFF, 0, {0, 0}, 0},
        {0x808080, 0, {0, 147}, 0},
        {0x0000FF, 2.0 / 3, {200, 0}, 295 * 2.0 / 3},
    };
    for (const Case& c : cases) {
        panel.picker.setColorRGB(c.color);
        EXPECT_DOUBLE_EQ(panel.picker.hue, c.hue) << c.color;
        EXPECT_EQ(panel.picker.markerPosition(), c.marker) << c.color;
        EXPECT_NEAR(panel.picker.handleY(), c.handleY, 1e-9) << c.color;
        EXPECT_EQ(panel.picker.getColorRGB(), c.color);
    }
}

TEST(MoreColorPicker, TouchesPickFromAreaAndBar)
{
    Panel panel;
    panel.picker.setColorRGB(0x0000FF);
    QSignalSpy changed(&panel.picker, &MoreColorPicker::moreColorItemChanged);
    QSignalSpy applied(&panel.picker, &MoreColorPicker::applyColorChange);

    // x = 100 is saturation 0.5 and y = 59 is value 1 - 59 / 295 = 0.8. With the blue hue kept,
    // blue becomes 204 (CC) and the other two 102 (66).
    QTest::mouseClick(&panel.picker, Qt::LeftButton, {}, QPoint(100, 59));
    EXPECT_EQ(panel.picker.getColorRGB(), 0x6666CCu);
    ASSERT_EQ(changed.size(), 2); // the press and the release
    EXPECT_EQ(changed.last().at(0).value<quint32>(), 0x6666CCu);
    // Every change is reported while touching, but the colour is applied once for the whole click.
    EXPECT_EQ(applied.size(), 1);

    // The bottom edge of the area is black whatever the hue.
    QTest::mouseClick(&panel.picker, Qt::LeftButton, {}, QPoint(150, 295));
    EXPECT_EQ(panel.picker.getColorRGB(), 0u);

    // The bottom end of the bar is hue 1, red again, while the handles stay at the bottom.
    panel.picker.setColorRGB(0x00FF00);
    QTest::mouseClick(&panel.picker, Qt::LeftButton, {}, QPoint(225, 295));
    // Hue 1 must not be folded back to 0, although both are red, or the handles would jump to the
    // top.
    EXPECT_DOUBLE_EQ(panel.picker.hue, 1);
    EXPECT_EQ(panel.picker.getColorRGB(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(panel.picker.handleY(), 295);
}

TEST(MoreColorPicker, DraggingTheBarOfAGreyKeepsTheGrey)
{
    Panel panel;
    panel.picker.setColorRGB(0x808080);
    // A grey has no saturation, so a new hue cannot alter the colour. The handle still has to
    // move, which shows that the hue is kept separately.
    QTest::mouseClick(&panel.picker, Qt::LeftButton, {}, QPoint(225, 100));
    EXPECT_EQ(panel.picker.getColorRGB(), 0x808080u);
    EXPECT_GT(panel.picker.handleY(), 0);
}

TEST(MoreColorPicker, DoubleTapOnTheAreaAsksToClose)
{
    Panel panel;
    QSignalSpy closed(&panel.picker, &MoreColorPicker::closed);
    QTest::mouseClick(&panel.picker, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(&panel.picker, Qt::LeftButton, {}, QPoint(10, 10));
    // Exactly one signal for the click and double click together, so a single tap does not ask to
    // close.
    EXPECT_EQ(closed.size(), 1);
}
