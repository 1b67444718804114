/*
 * Checks geometric shapes, stamps and the horizontal rule against the pieces and pictures their
 * skins end up with. Elements are written as text inside a small page and shown; shapes and stamps
 * are then changed through their properties and laid out again with validateNow() before sizes and
 * pieces are read. The stretched stamps are judged by the ink they really draw, the rule by the
 * style attributes left in its XML.
 */
#include "ControlFixture.h"

#include "controls/core/IconPart.h"
#include "controls/forms/ShapeKinds.h"
#include "controls/forms/ShapeSkins.h"
#include "skinning/ThemePiece.h"

namespace {

using ShapeKinds = ControlFixture;

// The control is returned from within a page's controls element, so it has a parent; parsed alone,
// it would be the root.
XmlNode inPage(const QString& control)
{
    XmlNode page = parseControl(u"<page><controls>"_qs + control + u"</controls></page>"_qs);
    return page.firstElement(u"controls").firstElement();
}

// The texts go in with one arg() call, which fills the markers in a single pass, so a label
// holding a marker of its own stays as written. The markers take label, type and icon, an order
// that differs from the parameters'.
XmlNode shapeElement(const QString& type, const QString& label = {}, const QString& icon = {})
{
    return inPage(uR"(<control name="Geometric Shape" id="s"><data><label>%1</label></data><transform x="0" y="0" )"
                  uR"(width="120" height="80"/><text fontSize="12"/><style backgroundColor="0xFFFFFF" )"
                  uR"(borderColor="0x000000"/><advancedproperties shapeType="%2" icon="%3"/></control>)"_qs.arg(
                      label, type, icon));
}

TEST_F(ShapeKinds, EachShapeTypeShowsItsFillUnderItsOutline)
{
    // An empty word stands for a type without pictures: dottedRect and hexagon must give neither
    // fill nor border, though they still get a skin.
    const std::pair<QString, QString> cases[] = {{u"circle"_qs, u"Circle"_qs}, {u"rectangle"_qs, u"Rectangle"_qs},
        {u"roundedRectangle"_qs, u"RoundedRectangle"_qs}, {u"diamond"_qs, u"Diamond"_qs}, {u"star"_qs, u"Star"_qs},
        {u"parallelogram"_qs, u"Parallelogram"_qs}, {u"triangle"_qs, u"Triangle"_qs}, {u"dottedRect"_qs, {}},
        {u"hexagon"_qs, {}}};
    for (const auto& [type, word] : cases) {
        scene.clear();
        auto* shape = show<WFShape>(shapeElement(type));
        ASSERT_NE(shape, nullptr);
        auto* skin = dynamic_cast<WFShapeSkin*>(shape->skin());
        ASSERT_NE(skin, nullptr);
        if (word.isEmpty()) {
            EXPECT_EQ(skin->fillPiece(), nullptr) << qPrintable(type);
            EXPECT_EQ(skin->borderPiece(), nullptr) << qPrintable(type);
            continue;
        }
        for (ThemePiece* piece : {skin->fillPiece(), skin->borderPiece()}) {
            ASSERT_NE(piece, nullptr) << qPrintable(type);
            EXPECT_TRUE(piece->isResolved()) << qPrintable(piece->pictureName());
            EXPECT_EQ(QSizeF(piece->width(), piece->height()), QSizeF(120, 80)) << qPrintable(type);
        }
        EXPECT_TRUE(skin->fillPiece()->pictureName().endsWith(u"Skin"_qs + word + u"Fill"_qs));
        // Later children are painted over earlier ones, so this order keeps the outline visible on
        // the fill and the label on both.
        EXPECT_LT(skin->childIndex(skin->fillPiece()), skin->childIndex(skin->borderPiece()));
        EXPECT_LT(skin->childIndex(skin->borderPiece()), skin->childIndex(skin->labelDisplay()));
    }
}

TEST_F(ShapeKinds, NaturalWidthIsThePaddingsAroundTheLabelAndTheIcon)
{
    auto* shape = show<WFShape>(shapeElement(u"rectangle"_qs, u"Word"_qs));
    ASSERT_NE(shape, nullptr);
    // With autosize on, the width follows the content instead of the 120 in the element.
    shape->setWFProperty(u"isAutoSize"_qs, true);
    shape->validateNow();
    const double label = shape->labelDisplay()->textLineWidth();
    EXPECT_GT(label, 0);
    // The sum is cut down to a whole number, not rounded: a label 30.7 wide gives int(40.7) = 40.
    EXPECT_EQ(shape->width(), int(5 + label + 5));
    const double textHeight = shape->height();

    shape->setWFAdvancedProperty(u"icon"_qs, u"HeartIcon"_qs);
    shape->validateNow();
    auto* skin = dynamic_cast<WFShapeSkin*>(shape->skin());
    ASSERT_NE(skin->iconSkin(), nullptr);
    EXPECT_EQ(skin->iconSkin()->width(), 16);
    // The icon and the gap after it, so that the label keeps its whole width.
    EXPECT_EQ(shape->width(), int(5 + 16 + 5 + label + 5));
    EXPECT_EQ(shape->labelDisplay()->textLineWidth(), label);
    // Icon and text stand side by side, so the taller of the two sets the height.
    EXPECT_EQ(shape->height(), std::max(textHeight, 16.0));
    EXPECT_EQ(skin->iconSkin()->x(), 5);
    // The label starts after the icon and its gap.
    EXPECT_EQ(skin->labelDisplay()->x(), 5 + 16 + 5);

    // An empty name takes the icon away together with its gap, and the width falls by 16 + 5 = 21.
    // The skin pointer from before is read again, so the change must not replace the skin.
    shape->setWFAdvancedProperty(u"icon"_qs, QString());
    shape->validateNow();
    EXPECT_EQ(skin->iconSkin(), nullptr);
    EXPECT_EQ(shape->width(), int(5 + label + 5));
}

TEST_F(ShapeKinds, AStampShowsThePictureOfItsType)
{
    auto* stamp = show<WFStamp>(inPage(uR"(<control name="Stamp" id="st"><transform x="0" y="0" width="200" )"
                                       uR"(height="80"/><advancedproperties stampType="draft"/></control>)"_qs));
    ASSERT_NE(stamp, nullptr);
    auto* skin = dynamic_cast<WFStampSkin*>(stamp->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->picture()->pictureName(), u"wf_stamp_draft");
    EXPECT_TRUE(skin->picture()->isResolved());
    EXPECT_EQ(QSizeF(skin->picture()->width(), skin->picture()->height()), QSizeF(200, 80));
    // Selected before the type changes, because the question is whether a tint that already shows
    // outlives the new picture.
    stamp->setIsTransformSelected(true);
    stamp->setWFAdvancedProperty(u"stampType"_qs, u"rejected"_qs);
    stamp->validateNow();
    EXPECT_EQ(skin->picture()->pictureName(), u"wf_stamp_rejected");
    // Only the picture is replaced: the selection tint stays.
    EXPECT_TRUE(skin->isShowingSelection());
}

TEST_F(ShapeKinds, AStampStretchedAnyWayKeepsItsTurnedFrameInsideItsBox)
{
    const QSize sizes[]
        = {{200, 80}, {400, 40}, {60, 160}, {600, 300}, {10, 200}, {8, 2000}, {200, 10}, {2000, 8}, {6, 6}};
    for (const QSize& size : sizes) {
        scene.clear();
        // With aspectratio off the box may take any proportions, which the size check after it
        // relies on.
        auto* stamp = show<WFStamp>(inPage(uR"(<control name="Stamp" id="st"><transform x="0" y="0" width="%1" )"
                                           uR"(height="%2" aspectratio="false"/><advancedproperties )"
                                           uR"(stampType="approved"/></control>)"_qs.arg(size.width())
                                               .arg(size.height())));
        ASSERT_NE(stamp, nullptr);
        EXPECT_EQ(QSizeF(stamp->width(), stamp->height()), QSizeF(size));
        EXPECT_EQ(inkOutsideBounds(stamp), 0) << size.width() << "x" << size.height();
        // Turned less when it is long or tall, the frame still spans its box along its longer side.
        const QRect ink = inkBox(rendered(stamp->sceneBoundingRect()));
        // A lower limit for the drawn frame: at 2000 x 8 the ink must span at least 1200. Without
        // it, a stamp that drew next to nothing would pass the bounds check.
        EXPECT_GE(std::max(ink.width(), ink.height()), 0.6 * std::max(size.width(), size.height()))
            << size.width() << "x" << size.height();
    }
}

TEST_F(ShapeKinds, AHorizontalRuleTurnsAStoredBackgroundIntoItsLineColour)
{
    // The flag tells whether green ends up as the line colour. Where a background was stored,
    // green replaces the black in borderColor; where none was, the style gains neither attribute.
    const std::pair<QString, bool> cases[]
        = {{uR"(<style backgroundColor="0x00ff00" borderColor="0x000000"/>)"_qs, true}, {u"<style/>"_qs, false}};
    for (const auto& [style, moved] : cases) {
        auto* rule = show(inPage(uR"(<control name="Horizontal Rule" id="r"><transform x="0" y="0" width="150" )"
                                 uR"(height="10"/>%1</control>)"_qs.arg(style)));
        ASSERT_NE(rule, nullptr);
        rule->setStyle(u"backgroundColor"_qs, u"0x00ff00"_qs);
        const XmlNode stored = rule->xmlData().firstElement(u"style");
        EXPECT_FALSE(stored.hasAttribute(u"backgroundColor")) << qPrintable(style);
        // Compared as a colour number, so the spelling of the stored value does not matter.
        EXPECT_EQ(SkinUtil::colorValue(stored.attribute(u"borderColor")) == 0x00ff00, moved) << qPrintable(style);
    }
}

} // namespace
