/*
 * Checks the pieces that skins are built from: how a short name becomes the name of a registered
 * picture under the current theme, where a piece lands among the skin's children, and what it
 * paints. The last test goes through the registry directly and paints every piece of the theme
 * into a painter with unusual settings, with stroke caching on and off, to see that no setting is
 * left changed.
 */
#include "base/Services.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"
#include "skinning/StrokeCache.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UIComponent.h"

#include <QImage>
#include <QPainter>

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(SkinPieces, ThemePiecesResolveUnderTheCurrentThemeAndUnknownOnesDrawNothing)
{
    Services services;
    UIComponent skin;
    skin.setSize(55, 24);
    ThemePiece* border = SkinUtil::applySkin(&skin, nullptr, u"SkinNormalBorder"_qs);
    EXPECT_EQ(border->pictureName(), u"plandra.wfcomponents.skins.sketchtheme.SkinNormalBorder");
    EXPECT_TRUE(border->isResolved());

    // A name without a picture still gives a piece, never null, so callers can place it and paint
    // it like any other.
    ThemePiece* missing = SkinUtil::applySkin(&skin, nullptr, u"SkinNoSuchPiece"_qs, 0);
    EXPECT_FALSE(missing->isResolved());
    EXPECT_EQ(skin.childIndex(missing), 0) << "index 0 goes under every other child";
    EXPECT_EQ(skin.childIndex(border), 1);
    // The skin is in no scene here, so the test validates it by hand and calls paint on the pieces
    // itself.
    skin.validateNow();

    // The border is drawn in its colour; the placeholder adds nothing.
    QImage image(55, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    border->setColorTransform(ColorUtil::colorTransform(u"0xFF0000"_qs));
    QPainter painter(&image);
    border->paint(&painter, nullptr, nullptr);
    missing->paint(&painter, nullptr, nullptr);
    painter.end();
    int red = 0;
    for (int x = 0; x < 55; ++x) {
        // Row 12 is half way down the 24 rows, so it crosses only the left and right sides of the
        // border. That is why two red pixels are enough.
        const QColor pixel = image.pixelColor(x, 12);
        // Leaves room for soft edges: red over white passes once it covers a little more than half
        // of the pixel, as green then falls below 120.
        if (pixel.red() > 200 && pixel.green() < 120)
            ++red;
        EXPECT_FALSE(pixel.red() < 100 && pixel.green() < 100) << "no black stroke at " << x;
    }
    EXPECT_GE(red, 2) << "both sides of the border";

    // A rebuild replaces the piece it is given.
    ThemePiece* again = SkinUtil::applySkin(&skin, border, u"SkinNormalBorder"_qs, -1);
    EXPECT_EQ(skin.numChildren(), 2);
    EXPECT_EQ(skin.childIndex(again), 1);
}

TEST(SkinPieces, IconsAreThemedOnlyWhenAsked)
{
    Services services;
    // With no parent given, nothing else owns these pieces, so the test holds them itself.
    const std::unique_ptr<ThemePiece> map(SkinUtil::addIcon(nullptr, u"wf_map"_qs, false));
    const std::unique_ptr<ThemePiece> phone(SkinUtil::getIcon(u"wf_iphone"_qs));
    EXPECT_EQ(map->pictureName(), u"wf_map");
    EXPECT_EQ(phone->pictureName(), u"wf_iphone_sketchtheme");
}

} // namespace

// The theme's pieces are painted without the painter's state saved around them: each sets back whatever it changes,
// drawn large or small, from kept pictures or directly, into a painter in a state of its own.
TEST(SkinPieces, EveryThemePieceLeavesThePainterAsItFoundIt)
{
    Services services;
    const PictureRegistry& registry = PictureRegistry::instance();
    QStringList pieces;
    for (const QString& name : registry.names())
        if (name.startsWith(u"plandra.wfcomponents.skins.sketchtheme."))
            pieces.append(name);
    // Guards against an empty loop: if the prefix matched no names, everything below would pass
    // without painting anything.
    ASSERT_GE(pieces.size(), 10);
    const QPen pen(Qt::red, 3, Qt::DashLine);
    const QBrush brush(Qt::green, Qt::Dense4Pattern);
    for (const bool kept : {true, false}) {
        StrokeCache::setEnabled(kept);
        for (const double scale : {0.32, 1.0, 2.0}) {
            for (const QString& name : pieces) {
                SCOPED_TRACE(testing::Message() << name.toStdString() << " at " << scale << (kept ? "" : " unkept"));
                QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.translate(3.37, 5.81);
                painter.scale(scale, scale);
                // Antialiasing is on at scale 1 and off at the other two, so a piece that forces
                // either setting and leaves it so is caught.
                painter.setRenderHint(QPainter::Antialiasing, scale == 1.0);
                // Hints and transform are read back instead of written down, as they combine the
                // painter's defaults with what was set above.
                const QPainter::RenderHints hints = painter.renderHints();
                const QTransform world = painter.worldTransform();
                painter.setPen(pen);
                painter.setBrush(brush);
                painter.setOpacity(0.75);
                // The clip is larger than the 70 by 25 piece. It is there as a state that must
                // survive, not to cut the drawing.
                painter.setClipRect(QRectF(0, 0, 150, 80));
                const QPainterPath clip = painter.clipPath();
                // Two rounds, because an outline gets its kept picture at the second stroke, which
                // so takes a different path from the first.
                for (int time = 0; time < 2; ++time)
                    ASSERT_TRUE(registry.paint(name, painter, QRectF(0, 0, 70, 25)));
                EXPECT_EQ(painter.worldTransform(), world);
                EXPECT_EQ(painter.pen(), pen);
                EXPECT_EQ(painter.brush(), brush);
                EXPECT_EQ(painter.opacity(), 0.75);
                EXPECT_EQ(painter.renderHints(), hints);
                EXPECT_TRUE(painter.hasClipping());
                EXPECT_EQ(painter.clipPath(), clip);
                EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
            }
        }
    }
    // The switch applies to the whole process, so it is turned on again for the tests that follow.
    StrokeCache::setEnabled(true);
}
