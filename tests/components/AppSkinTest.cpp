/*
 * Paints buttons straight through AppSkin::paintButton() onto transparent images, without widgets,
 * and reads pixels back. Because the canvas starts empty, a pixel's alpha tells how opaque the
 * look itself is. The tests cover looks by state, style overrides, dimmed icons and the place of
 * the drop-down arrow.
 */
#include "components/AppSkin.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Passes empty content, so only the look itself is drawn.
QImage paint(const char* style, AppSkin::State state, const AppSkin::Styles& styles = {}, QSize size = {60, 40})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    AppSkin::paintButton(painter, QRectF(QPointF(), QSizeF(size)), QString::fromLatin1(style), state, {}, styles);
    return image;
}

// Samples the middle column four rows above the bottom edge, not the true centre: for 60 by 40
// that is the pixel 30, 36.
QColor centre(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() - 4);
}

} // namespace

TEST(AppSkin, PaintsEachStateOfALookFromItsRow)
{
    using S = AppSkin::State;
    struct Row {
        const char* style;
        S state;
        QRgb colour;
        int alpha;
    };
    const Row rows[] = {
        {"IconButton", S::Up, 0, 0},
        {"IconButton", S::Down, 0xEFEFEF, 255},
        {"IconButton", S::Disabled, AppSkin::Colors::disabledGrey, 153},
        {"IconButtonBarButton", S::UpSelected, AppSkin::Colors::appNormalBlue, 255},
        {"PropEditToggleButton", S::Up, 0, 0},
        {"PropEditToggleButton", S::DownSelected, AppSkin::Colors::appDarkBlue, 255},
        {"PropEditToggleButton", S::DisabledSelected, 0, 0},
        {"toolbarDropDown", S::Up, 0x5A94DF, 255},
        {"SignInButton", S::Disabled, 0x3270C3, 255},
        {"", S::Disabled, AppSkin::Colors::disabledGrey, 255},
    };
    for (const Row& row : rows) {
        const QColor got = centre(paint(row.style, row.state));
        EXPECT_EQ(got.alpha(), row.alpha) << row.style << int(row.state);
        // Colour is compared for opaque pixels only. Premultiplied storage rounds the colour of a
        // translucent pixel and loses it altogether at alpha 0.
        if (row.alpha == 255) {
            EXPECT_EQ(got.rgb() & 0xFFFFFF, row.colour) << row.style << int(row.state);
        }
    }
}

TEST(AppSkin, StylesOverrideTheLooksDefaults)
{
    const QColor plain = centre(paint("PropEditIconButton", AppSkin::State::Up));
    // An opacity of 0.4 gives 0.4 * 255 = 102; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(plain.alpha(), 102, 1);

    const AppSkin::Styles styles{.backgroundColor = QColor::fromRgb(0x184B8F), .backgroundAlpha = 0};
    EXPECT_EQ(centre(paint("PropEditIconButton", AppSkin::State::Up, styles)).alpha(), 0);
    // Pressed, it is opaque whatever "backgroundAlpha" says.
    EXPECT_EQ(centre(paint("PropEditIconButton", AppSkin::State::Down, styles)).rgba(), qRgb(0x18, 0x4B, 0x8F));
}

TEST(AppSkin, ADisabledIconButtonOnATransparentBarShowsItsIconDimmed)
{
    // A white square for an icon, on the transparent bars that the screens give these buttons: without the
    // dimming a button that cannot be tapped looks like one that can.
    const AppSkin::Content content{
        .icon = {.size = {20, 20}, .draw = [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::white); }}};
    const std::pair<const char*, AppSkin::Styles> looks[] = {
        {"PropEditIconButton", {.backgroundColor = QColor::fromRgb(0x184B8F), .backgroundAlpha = 0}},
        {"DocListIconButton", {}},
    };
    for (const auto& [style, styles] : looks) {
        const auto iconLight = [&, style = style, styles = styles](AppSkin::State state) {
            QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            AppSkin::paintButton(painter, QRectF(0, 0, 60, 60), QString::fromLatin1(style), state, content, styles);
            // Painting has to be finished before the pixels are read.
            painter.end();
            // The brightest premultiplied pixel: the white icon, whatever dark shadow lies under it.
            int most = 0;
            // pixel() returns the colour with premultiplication undone, so the red is scaled by
            // alpha again: white at alpha 153 counts as 153.
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    most = std::max(most, qRed(image.pixel(x, y)) * qAlpha(image.pixel(x, y)) / 255);
            }
            return most;
        };
        const int enabled = iconLight(AppSkin::State::Up);
        EXPECT_EQ(enabled, 255) << style;
        // With 255 for the enabled icon the limit is 255 * 3 / 4 = 191. The check after it makes
        // sure that the dimmed icon has not vanished.
        EXPECT_LT(iconLight(AppSkin::State::Disabled), enabled * 3 / 4) << style;
        EXPECT_GT(iconLight(AppSkin::State::Disabled), 0) << style;
    }
}

TEST(AppSkin, DropDownArrowSitsAtTheRightEdge)
{
    // At factor 1 the arrow of a 200 wide button starts at 200 - 2 * 8 - 1 and is 8 wide.
    const QImage image = paint("DropDownToggleButton", AppSkin::State::Up, {}, {200, 40});
    // The arrow covers x from 183 up to 191, so 186 lies on it, while 180 and 194 fall on the
    // button to its left and right.
    const int y = 40 / 2 - 1;
    EXPECT_EQ(image.pixelColor(186, y).rgb() & 0xFFFFFF, 0u);
    EXPECT_NE(image.pixelColor(180, y).rgb() & 0xFFFFFF, 0u);
    EXPECT_NE(image.pixelColor(194, y).rgb() & 0xFFFFFF, 0u);
}
