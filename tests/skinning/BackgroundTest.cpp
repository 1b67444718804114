/*
 * Checks how backgrounds are filled and how the styles behind them are read. The fixture's view
 * carries a base set of styles, a test overrides the few it is about, and SkinUtil either returns
 * the values and brush or paints into a small image whose pixels are inspected. Later tests cover
 * the painter state that drawing must leave alone and the kept style values that must follow every
 * change. The last ones check the colour and style helpers without the fixture.
 */
#include "base/Services.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "toolkit/StyleManager.h"
#include "toolkit/UIComponent.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Holds the styles the tests start from. The services are declared before the view, so they exist
// before it is built and outlive it.
class Background : public ::testing::Test {
protected:
    Background()
    {
        WFControlModel::instance().xmlThemes = WFModel::getXML(WFModel::tableData(u"themes.xml"_qs));
        // Colours are given both as numbers and as "0x" text, so both forms have to be read.
        view.setStyle(u"backgroundColor"_qs, double(0xFFFFFF));
        view.setStyle(u"rollOverColor"_qs, u"0xCDDEF5"_qs);
        view.setStyle(u"selectionColor"_qs, u"0x97B9E5"_qs);
        // Half opacity comes out as alpha 128 in the brush: 0.5 x 255 = 127.5, rounded up.
        view.setStyle(u"backgroundAlpha"_qs, 0.5);
        view.setStyle(u"headerColor"_qs, u"0xE4E4E4"_qs);
    }
    Services services;
    UIComponent view;
};

TEST_F(Background, FillsByState)
{
    // Hovering wins over selection, so "overAndSelected" takes the roll-over colour. The other
    // selected states and "down" take the selection colour, even when disabled, and a plain
    // "disabled" keeps the background colour.
    const std::pair<QString, QRgb> cases[] = {{u"overAndSelected"_qs, 0xCDDEF5}, {u"over"_qs, 0xCDDEF5},
        {u"downAndSelected"_qs, 0x97B9E5}, {u"upAndSelected"_qs, 0x97B9E5}, {u"disabledAndSelected"_qs, 0x97B9E5},
        {u"down"_qs, 0x97B9E5}, {u"disabled"_qs, 0xFFFFFF}, {u"normal"_qs, 0xFFFFFF}, {u""_qs, 0xFFFFFF}};
    const BGValues values = SkinUtil::getBGValues(&view);
    for (const auto& [state, rgb] : cases) {
        const QBrush brush = SkinUtil::stateBrush(values, state, QRectF(0, 0, 10, 10));
        // A QRgb holds alpha in its top byte, so the mask leaves only the colour to compare.
        EXPECT_EQ(brush.color().rgb() & 0xFFFFFF, rgb) << qPrintable(state);
        EXPECT_EQ(brush.color().alpha(), 128) << qPrintable(state);
    }
}

TEST_F(Background, GradientOnlyForTheExactFillStyleAndTurnedByTheAngle)
{
    view.setStyle(u"gradientColors"_qs, u"0xFF0000,0x0000FF"_qs);
    view.setStyle(u"gradientAlphas"_qs, u"1,1"_qs);
    view.setStyle(u"gradientRatios"_qs, u"0,255"_qs);
    view.setStyle(u"bgFillStyle"_qs, u"gradient"_qs);
    // The fill style is matched with its case: "gradient" in lower case still gives a solid brush,
    // although all the gradient styles are set.
    EXPECT_EQ(
        SkinUtil::stateBrush(SkinUtil::getBGValues(&view), u"up"_qs, QRectF(0, 0, 100, 20)).style(), Qt::SolidPattern);

    view.setStyle(u"bgFillStyle"_qs, u"Gradient"_qs);
    // At 0 degrees the colours run from left to right, at 90 from top to bottom. The samples lie a
    // few pixels inside the two ends of that axis, halfway along the other.
    for (const auto& [angle, horizontal] : {std::pair{0.0, true}, std::pair{90.0, false}}) {
        view.setStyle(u"gradientAngle"_qs, angle);
        QImage image(100, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        SkinUtil::drawComponentBG(painter, &view, u"up"_qs, QRectF(0, 0, 100, 20));
        painter.end();
        const QColor first = image.pixelColor(horizontal ? 3 : 50, horizontal ? 10 : 2);
        const QColor last = image.pixelColor(horizontal ? 96 : 50, horizontal ? 10 : 17);
        // Only which colour dominates is compared, because a sample inside the edge is already
        // slightly blended.
        EXPECT_GT(first.red(), first.blue()) << angle;
        EXPECT_GT(last.blue(), last.red()) << angle;
    }
}

TEST_F(Background, HeaderBandIsOpaqueAndTakesItsRadiiWhole)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The first two radii are the top corners, the last two the bottom ones. With a radius of 6
    // the arc's centre is (6, 6), and even the inner corner of pixel (0, 0), at (1, 1), is about
    // 7.07 away, so that pixel stays fully transparent.
    SkinUtil::drawHeaderBG(painter, &view, nullptr, QRectF(0, 0, 40, 20), 6, 6, 0, 0);
    painter.end();
    // The expected colour has full alpha, so this also shows that the view's backgroundAlpha of
    // 0.5 does not reach the header.
    EXPECT_EQ(image.pixelColor(20, 10), QColor(0xE4, 0xE4, 0xE4));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "a rounded top corner";
    EXPECT_EQ(image.pixelColor(0, 19).alpha(), 255) << "a square bottom corner";
}

// A rounded corner stays rounded at half size and above; at a smaller scale one that rounds off less than a device
// pixel or so is filled square.
TEST_F(Background, RoundsItsCornersAtHalfSizeAndAbove)
{
    view.setStyle(u"cornerRadius"_qs, 6);
    // With an opaque fill, an alpha below 255 in the corner pixel can only come from the rounding.
    view.setStyle(u"backgroundAlpha"_qs, 1);
    // Gives the alpha of the top left device pixel, which drops as the curve cuts more of it away.
    const auto cornerAlpha = [&](double scale) {
        QImage image(60, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        SkinUtil::drawComponentBG(painter, &view, u"up"_qs, QRectF(0, 0, 40, 20));
        painter.end();
        return qAlpha(image.pixel(0, 0));
    };
    for (const double scale : {0.5, 1.0, 2.0})
        EXPECT_LT(cornerAlpha(scale), 250) << scale;
    // At 0.32 the 40 by 20 box covers 12.8 by 6.4 device pixels, and a square fill covers its
    // first pixel whole.
    EXPECT_EQ(cornerAlpha(0.32), 255);
}

// Filled square at a small scale, a background gives the pixels of a rectangle drawn with its fill and no pen,
// wherever it falls between device pixels.
TEST_F(Background, FillsSquareAsARectangleWithoutAPenDoes)
{
    view.setStyle(u"cornerRadius"_qs, 2);
    view.setStyle(u"backgroundColor"_qs, u"0x3D7AC7"_qs);
    const auto filled = [](double scale, QPointF offset, const std::function<void(QPainter&)>& fill) {
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Translating before scaling keeps the offset in device pixels, the same at both scales.
        painter.translate(offset);
        painter.scale(scale, scale);
        fill(painter);
        return image;
    };
    // The fractions make the edges fall inside pixels: at scale 0.32 with no offset, the box runs
    // from 0.16 to 15.2 across and from 0.4 to 7.76 down. Partly covered edge pixels are therefore
    // compared too.
    const QRectF rect(0.5, 1.25, 47, 23);
    for (const double scale : {0.32, 0.38}) {
        for (const QPointF offset : {QPointF(0, 0), QPointF(0.13, 0.37), QPointF(3.5, 2.25), QPointF(7.81, 0.94)}) {
            const QImage drawn
                = filled(scale, offset, [&](QPainter& p) { SkinUtil::drawComponentBG(p, &view, u"up"_qs, rect); });
            const QImage expected = filled(scale, offset, [&](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                // The alpha repeats the fixture's backgroundAlpha; the images must match exactly,
                // with no tolerance.
                p.setBrush(ColorUtil::toQColor(0x3D7AC7, 0.5));
                p.drawRect(rect);
            });
            EXPECT_EQ(drawn, expected) << scale << " at " << offset.x() << ", " << offset.y();
        }
    }
}

// What is drawn after a background, the control's border and label, is drawn with the painter as it was given, with
// or without antialiasing, square corners or round.
TEST_F(Background, LeavesThePaintersPenBrushAndHintsAsTheyWere)
{
    for (const bool antialiased : {false, true}) {
        for (const double radius : {0.0, 6.0}) {
            view.setStyle(u"cornerRadius"_qs, radius);
            QImage image(60, 30, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
            // A wide red pen and a patterned green brush are unlike anything the background sets,
            // so a leftover would show.
            const QPen pen(Qt::red, 3);
            const QBrush brush(Qt::green, Qt::Dense4Pattern);
            painter.setPen(pen);
            painter.setBrush(brush);
            SkinUtil::drawComponentBG(painter, &view, u"up"_qs, QRectF(0, 0, 40, 20));
            EXPECT_EQ(painter.pen(), pen) << antialiased << radius;
            EXPECT_EQ(painter.brush(), brush) << antialiased << radius;
            EXPECT_EQ(painter.testRenderHint(QPainter::Antialiasing), antialiased) << radius;
        }
    }
}

// The values are kept while no style changes; each change that can change what a component's styles read as
// reads them anew.
TEST_F(Background, KeptValuesFollowEveryChangeOfTheStylesTheyWereReadFrom)
{
    StyleManager& styles = StyleManager::instance();
    // The using declaration makes setStyleHost callable from the test.
    struct Skin : UIComponent {
        using UIComponent::setStyleHost;
    } skin;
    skin.setStyleHost(&view);
    UIComponent other;
    other.setStyle(u"backgroundColor"_qs, double(0x00FF00));
    const auto colour = [&skin] { return SkinUtil::getBGValues(&skin).backgroundColor; };
    // The rows build on one another and must keep their order. Clearing the skin's own colour, for
    // example, gives 0x112233 only because the first row set that on the host.
    const struct {
        const char* what;
        std::function<void()> change;
        quint32 reads;
    } changes[] = {
        {"the host's own style", [&] { view.setStyle(u"backgroundColor"_qs, u"0x112233"_qs); }, 0x112233},
        {"the skin's own style", [&] { skin.setStyle(u"backgroundColor"_qs, double(0x445566)); }, 0x445566},
        {"the skin's own style cleared", [&] { skin.clearStyle(u"backgroundColor"_qs); }, 0x112233},
        {"another host", [&] { skin.setStyleHost(&other); }, 0x00FF00},
        {"no host, a global declaration",
            [&] {
                // The host has to go first, or its own colour would still be the one read instead
                // of the global one.
                skin.setStyleHost(nullptr);
                styles.setStyle(u"global"_qs, u"backgroundColor"_qs, double(0x778899));
            },
            0x778899},
        {"a declaration of its style name",
            [&] {
                styles.setStyle(u".tinted"_qs, u"backgroundColor"_qs, double(0xAABBCC));
                // The style name "tinted" picks up the ".tinted" declaration, which wins over the
                // global one.
                skin.setStyleName(u"tinted"_qs);
            },
            0xAABBCC},
        {"that declaration changed", [&] { styles.setStyle(u".tinted"_qs, u"backgroundColor"_qs, double(0xDDEEFF)); },
            0xDDEEFF},
    };
    for (const auto& c : changes) {
        // Reads once before the change, so that there are kept values which the change has to make
        // stale.
        colour();
        c.change();
        EXPECT_EQ(colour(), c.reads) << c.what;
    }

    // A component made where a read one was deleted reads its own styles.
    auto* gone = new UIComponent;
    gone->setStyle(u"backgroundColor"_qs, double(0x010203));
    EXPECT_EQ(SkinUtil::getBGValues(gone).backgroundColor, 0x010203u);
    // The next component may be given the same address, so values kept for the deleted one must
    // not be found for it.
    delete gone;
    auto* made = new UIComponent;
    // The global declaration from the table above is still in force, and this component has no
    // style of its own.
    EXPECT_EQ(SkinUtil::getBGValues(made).backgroundColor, 0x778899u) << "the global declaration";
    delete made;
}

TEST(ColorUtil, LabelColourFollowsPerceivedBrightness)
{
    // The label turns from white to black at a brightness of 60: 0x99 is 153, and 153 / 255 is 60
    // percent, while 0x98 gives about 59.6. Pure green stays below the limit and yellow lies above
    // it.
    const std::pair<quint32, quint32> cases[]
        = {{0x999999, 0}, {0x989898, 0xFFFFFF}, {0x00FF00, 0xFFFFFF}, {0xFFFF00, 0}, {0x000080, 0xFFFFFF}};
    for (const auto& [background, label] : cases)
        EXPECT_EQ(ColorUtil::getLabelColorBasedOnBackground(background), label) << std::hex << background;
    EXPECT_DOUBLE_EQ(ColorUtil::getPerceivedBrightness(0x999999), 60);
}

TEST(ColorUtil, RecolouringTakesValidColoursAndCountsAMissingAlphaAsOne)
{
    EXPECT_EQ(ColorUtil::colorTransform(u"0x97B9E5"_qs, 0.5), (ColorTransform{0x97B9E5, 0.5}));
    EXPECT_EQ(ColorUtil::colorTransform(u""_qs, qQNaN()), (ColorTransform{0, 1}));
    // "blue" is not a valid colour here, so the third argument is used in its place.
    EXPECT_EQ(ColorUtil::colorTransform(u"blue"_qs, 1, 0x123456), (ColorTransform{0x123456, 1}));
}

TEST(SkinUtil, ClassifiesStylesAndColours)
{
    EXPECT_TRUE(SkinUtil::isThemeStyleChange(u"gradientAngle"_qs));
    EXPECT_FALSE(SkinUtil::isThemeStyleChange(u"borderAlpha"_qs));
    EXPECT_FALSE(SkinUtil::isTextStyleChange(u""_qs));
    for (const QVariant& valid : {QVariant(u""_qs), QVariant(u"0xFFFFFF"_qs), QVariant(255)})
        EXPECT_TRUE(SkinUtil::isColorValid(valid)) << qPrintable(valid.toString());
    // Colour names and other words do not count as colours, nor do NaN or an unset value.
    for (const QVariant& invalid : {QVariant(u"abc"_qs), QVariant(qQNaN()), QVariant()})
        EXPECT_FALSE(SkinUtil::isColorValid(invalid)) << qPrintable(invalid.toString());
    const std::pair<QString, int> sizes[] = {{u"medium"_qs, 32}, {u""_qs, 16}, {u"huge"_qs, 48}};
    // A known name has its own size, as "medium" has 32; an unknown one such as "huge" gets the
    // size passed as second argument.
    for (const auto& [name, pixels] : sizes)
        EXPECT_EQ(SkinUtil::getIconSize(name, 48), pixels) << qPrintable(name);
}

} // namespace
