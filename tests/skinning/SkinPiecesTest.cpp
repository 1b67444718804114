#include "base/Services.h"
#include "skinning/SkinUtil.h"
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

    ThemePiece* missing = SkinUtil::applySkin(&skin, nullptr, u"SkinNoSuchPiece"_qs, 0);
    EXPECT_FALSE(missing->isResolved());
    EXPECT_EQ(skin.childIndex(missing), 0) << "index 0 goes under every other child";
    EXPECT_EQ(skin.childIndex(border), 1);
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
        const QColor pixel = image.pixelColor(x, 12);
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
    const std::unique_ptr<ThemePiece> map(SkinUtil::addIcon(nullptr, u"wf_map"_qs, false));
    const std::unique_ptr<ThemePiece> phone(SkinUtil::getIcon(u"wf_iphone"_qs));
    EXPECT_EQ(map->pictureName(), u"wf_map");
    EXPECT_EQ(phone->pictureName(), u"wf_iphone_sketchtheme");
}

} // namespace
