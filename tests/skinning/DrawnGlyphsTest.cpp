#include "skinning/IconLibraryPictures.h"
#include "skinning/PictureRegistry.h"

#include "base/Services.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

/// The icon library's picture drawn into a square of `side` pixels on white, through the registry as the icon
/// control draws it.
QImage drawnIcon(const QString& id, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    EXPECT_TRUE(PictureRegistry::instance().paint(id + u"_sketchtheme"_qs, painter, QRectF(0, 0, side, side)));
    return image;
}

/// Whether the point, in the 16-unit grid of the icon set, is inked in an image of any size.
bool inkedAt(const QImage& image, double x, double y)
{
    const double scale = image.width() / 16.0;
    return qGray(image.pixel(int(x * scale), int(y * scale))) < 128;
}

} // namespace

TEST(DrawnGlyphs, TheNetworkBadgeReadsThreeG)
{
    Services services;
    IconLibraryPictures::registerAll(PictureRegistry::instance());
    const QImage badge = drawnIcon(u"ThreeGIcon"_qs, 160);
    EXPECT_TRUE(inkedAt(badge, 0.5, 8)) << "the frame's left side";
    EXPECT_TRUE(inkedAt(badge, 15.5, 8)) << "the frame's right side";
    EXPECT_TRUE(inkedAt(badge, 8, 2.5)) << "the frame's top";
    EXPECT_TRUE(inkedAt(badge, 5.2, 5.6)) << "the top of the 3";
    EXPECT_FALSE(inkedAt(badge, 3.7, 7)) << "the 3 is open on its left, where an 8 or a B is closed";
    EXPECT_TRUE(inkedAt(badge, 4.6, 7.9)) << "the 3's tongue";
    EXPECT_TRUE(inkedAt(badge, 8.9, 8)) << "the G's back";
    EXPECT_FALSE(inkedAt(badge, 12.6, 7.2)) << "the G is open at its upper right, where a D is closed";
    EXPECT_TRUE(inkedAt(badge, 11.5, 8)) << "the G's bar";
    EXPECT_FALSE(inkedAt(badge, 8, 8)) << "the letters stand apart";
}

TEST(DrawnGlyphs, TheNetworkBadgeFillsItsSquareAtEveryIconSize)
{
    Services services;
    IconLibraryPictures::registerAll(PictureRegistry::instance());
    for (const int side : {16, 24, 32, 48}) {
        SCOPED_TRACE(side);
        const QImage badge = drawnIcon(u"ThreeGIcon"_qs, side);
        QRect ink;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (badge.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // The frame spans the whole width and the middle three quarters of the height, as the icon set's badges do.
        EXPECT_EQ(ink.left(), 0);
        EXPECT_EQ(ink.right(), side - 1);
        EXPECT_NEAR(ink.top(), side / 8.0, 1);
        EXPECT_NEAR(ink.bottom() + 1, side * 7 / 8.0, 1);
        EXPECT_TRUE(inkedAt(badge, 11.5, 8)) << "the G's bar";
    }
}
