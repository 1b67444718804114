/*
 * Checks the registry of named pictures by rendering them and looking at the pixels, with no
 * reference images to compare against. The tests cover that declared names can be drawn and seen,
 * that unknown names fail quietly, and that pixmaps follow the requested size, pixel ratio and
 * tint. They also cover the cache behind the pixmaps: equal requests share one rendering, and
 * replacing a picture drops the old one. Each test creates its Services before it asks for the
 * registry instance.
 */
#include "skinning/PictureRegistry.h"
#include "skinning/ApplicationPictures.h"

#include "base/Services.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Joins the three lists of declarations, so a name added to one of them is tested without a change
// here.
QStringList everyDeclaredName()
{
    return ApplicationPictures::iconDeclarations() + ApplicationPictures::gestureHelpDeclarations()
        + ApplicationPictures::otherDeclarations();
}

/// Pixels that stand out from the surface the picture is drawn on.
int standingOut(const QImage& image, const QColor& surface)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // Compares grey values, so a hue of similar brightness does not count. On white (255),
            // pure red has grey 87 and differs by 168, which counts; pure yellow has 215 and
            // differs by only 40, which does not.
            if (std::abs(qGray(px) - qGray(surface.rgb())) > 70)
                ++count;
        }
    }
    return count;
}

} // namespace

TEST(PictureRegistry, EveryDeclaredNameHasADrawing)
{
    Services services;
    const PictureRegistry& registry = PictureRegistry::instance();
    // These totals are pinned, so adding or removing an icon or gesture declaration means changing
    // the number here too.
    EXPECT_EQ(ApplicationPictures::iconDeclarations().size(), 207);
    EXPECT_EQ(ApplicationPictures::gestureHelpDeclarations().size(), 24);
    for (const QString& name : everyDeclaredName()) {
        SCOPED_TRACE(name.toStdString());
        // Fatal on purpose: the picture found below is dereferenced without a null check, which
        // relies on the name being present.
        ASSERT_TRUE(registry.contains(name));
        const QSizeF natural = registry.naturalSize(name);
        ASSERT_FALSE(natural.isEmpty());
        // Drawn on the surface it is made for, it must show, not vanish into it.
        const Picture* picture = registry.find(name);
        // A picture that names no surface is judged on white.
        const QColor surface = picture->surface.isValid() ? picture->surface : QColor(Qt::white);
        QImage image(natural.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(surface);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            ASSERT_TRUE(registry.paint(name, painter, QRectF(QPointF(0, 0), natural)));
        }
        // At least one pixel in 80 must stand out, and never fewer than 6. A 55 by 24 picture
        // needs 1320 / 80 = 16; a 16 by 16 one would need 3, so the floor of 6 applies.
        EXPECT_GE(standingOut(image, surface), std::max(6, int(natural.width() * natural.height() / 80)));
    }
}

TEST(PictureRegistry, UnknownNamesFindNothing)
{
    Services services;
    const PictureRegistry& registry = PictureRegistry::instance();
    EXPECT_EQ(registry.find(u"no_such_picture"_qs), nullptr);
    EXPECT_TRUE(registry.naturalSize(u"no_such_picture"_qs).isEmpty());
    EXPECT_TRUE(registry.pixmap(u"no_such_picture"_qs).isNull());
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    EXPECT_FALSE(registry.paint(u"no_such_picture"_qs, painter, QRectF(0, 0, 4, 4)));
    // Names are exact.
    EXPECT_EQ(registry.find(u"Save_Icon"_qs), nullptr);
}

TEST(PictureRegistry, RendersSharpAtThePixelRatioAndTintsOnRequest)
{
    Services services;
    const PictureRegistry& registry = PictureRegistry::instance();
    const QString name = u"prop_edit_undo"_qs;
    const QSizeF natural = registry.naturalSize(name);

    const QPixmap once = registry.pixmap(name, {}, 2.0);
    EXPECT_EQ(once.size(), (natural * 2).toSize());
    EXPECT_DOUBLE_EQ(once.devicePixelRatio(), 2.0);
    // Equal cache keys show that the second request returned the same pixmap instead of rendering
    // it again.
    EXPECT_EQ(once.cacheKey(), registry.pixmap(name, {}, 2.0).cacheKey());
    // An explicit size replaces the natural one, and device pixels round up: 10 x 1.5 = 15, and 15
    // x 1.5 = 22.5 becomes 23.
    EXPECT_EQ(registry.pixmap(name, QSizeF(10, 15), 1.5).size(), QSize(15, 23));

    const QColor tint(0x12, 0x80, 0x40);
    const QImage tinted = registry.pixmap(name, {}, 1.0, tint).toImage();
    int painted = 0;
    for (int y = 0; y < tinted.height(); ++y) {
        for (int x = 0; x < tinted.width(); ++x) {
            const QColor px = tinted.pixelColor(x, y);
            // Soft edges are skipped, because premultiplied storage rounds their colour. For the
            // rest, rgb() ignores the alpha, so a pixel with alpha 252 can still equal the tint.
            if (px.alpha() < 250)
                continue;
            ++painted;
            EXPECT_EQ(px.rgb(), tint.rgb());
        }
    }
    // Without this count, an empty pixmap would pass the loop above with nothing compared.
    EXPECT_GT(painted, 10);
}

TEST(PictureRegistry, HigherLayersAddAndReplacePictures)
{
    Services services;
    PictureRegistry& registry = PictureRegistry::instance();
    // The colour is captured by value, because the paint function is kept in the registry and runs
    // long after this lambda has returned.
    const auto solid = [](QColor color) {
        return Picture{
            .naturalSize = QSizeF(2, 2), .paint = [color](QPainter& p, const QRectF& r) { p.fillRect(r, color); }};
    };
    registry.add(u"SkinTest"_qs, solid(Qt::red));
    EXPECT_EQ(registry.pixmap(u"SkinTest"_qs).toImage().pixelColor(0, 0), QColor(Qt::red));
    // Replacing a picture must not leave the old rendering in the cache.
    registry.add(u"SkinTest"_qs, solid(Qt::blue));
    EXPECT_EQ(registry.pixmap(u"SkinTest"_qs).toImage().pixelColor(0, 0), QColor(Qt::blue));
}

TEST(PictureRegistry, PreviewMarkersShowOnWhiteAndOnBlackScreens)
{
    Services services;
    const PictureRegistry& registry = PictureRegistry::instance();
    for (const QString& name : {u"preview_comment"_qs, u"preview_event"_qs}) {
        for (const QColor& screen : {QColor(Qt::white), QColor(Qt::black)}) {
            QImage image(27, 27, QImage::Format_ARGB32);
            image.fill(screen);
            QPainter painter(&image);
            ASSERT_TRUE(registry.paint(name, painter, QRectF(0, 0, 27, 27))) << qPrintable(name);
            painter.end();
            // A good part of the marker stands out from the screen under it.
            int differing = 0;
            for (int y = 0; y < 27; ++y) {
                for (int x = 0; x < 27; ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Sums the differences of the three channels, so a pixel counts when it is off
                    // by more than 50 per channel on average.
                    if (std::abs(pixel.red() - screen.red()) + std::abs(pixel.green() - screen.green())
                            + std::abs(pixel.blue() - screen.blue())
                        > 150)
                        ++differing;
                }
            }
            // A quarter of the 729 pixels, rounded down to 182, must be exceeded on both screens.
            // A marker in a single dark or light tone would fail on one of them.
            EXPECT_GT(differing, 27 * 27 / 4) << qPrintable(name) << qPrintable(screen.name());
        }
    }
}

TEST(PictureRegistry, KeepsAHugePictureWithinItsPixelBoundAtItsLogicalSize)
{
    Services services;
    const PictureRegistry& registry = PictureRegistry::instance();
    // At ratio 2 this would take 32768 x 24000, about 786 million pixels, against a bound of some
    // 16.8 million. The pixmap therefore has to lower its ratio, to about 0.29, while still
    // reporting the requested logical size.
    const QPixmap huge = registry.pixmap(u"prop_edit_undo"_qs, QSizeF(16384, 12000), 2.0);
    // Rounding up to whole device pixels may add a row and a column.
    EXPECT_LE(qint64(huge.width()) * huge.height(), qint64(4097) * 4097);
    // One device pixel in logical units, which is the most that rounding to whole pixels may shift
    // the size.
    const double pixel = 1 / huge.devicePixelRatio();
    EXPECT_NEAR(huge.deviceIndependentSize().width(), 16384, pixel);
    EXPECT_NEAR(huge.deviceIndependentSize().height(), 12000, pixel);
}
