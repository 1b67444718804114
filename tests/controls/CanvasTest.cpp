#include "ControlFixture.h"

#include "controls/containers/ContainerKinds.h"

#include <QPainter>

namespace {

class Canvas : public ControlFixture { };

TEST_F(Canvas, NestedElementsAreKeptButNeitherBuiltNorShown)
{
    const XmlNode element = parseControl(
        u"<control name=\"Canvas\" id=\"c\" isContainer=\"true\"><transform x=\"0\" y=\"0\" width=\"200\" "
        "height=\"150\"/><components><control name=\"Button\" id=\"b0\"><transform x=\"1\" y=\"1\"/></control>"
        "<control name=\"Button\" id=\"b1\"><transform x=\"2\" y=\"2\"/></control></components></control>"_qs);
    auto* canvas = show<WFContainer>(element);
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(element.hasAttribute(u"isContainer"));
    ASSERT_TRUE(element.firstElement(u"components"));
    EXPECT_EQ(element.firstElement(u"components").elements().size(), 2);
    EXPECT_EQ(canvas->uiComponents()->numChildren(), 0);
    EXPECT_TRUE(canvas->getAllObjects().isEmpty());
}

TEST_F(Canvas, AnEmptyComponentsListGoes)
{
    const XmlNode element = parseControl(
        u"<control name=\"Canvas\" id=\"c\"><transform x=\"0\" y=\"0\" width=\"200\" height=\"150\"/></control>"_qs);
    ASSERT_TRUE(show<WFContainer>(element));
    EXPECT_FALSE(element.firstElement(u"components"));
    EXPECT_FALSE(element.hasAttribute(u"isContainer"));
}

TEST_F(Canvas, TheBorderFollowsItsStyle)
{
    const auto draw = [this](const QString& border) {
        auto* canvas = show<WFContainer>(
            parseControl(u"<control name=\"Canvas\" id=\"c\"><transform x=\"0\" y=\"0\" width=\"60\" height=\"40\"/>"
                         "<style backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\" borderColor=\"0x000000\" "
                         "borderAlpha=\"1\"/><advancedproperties borderStyle=\""_qs
                + border + u"\"/></control>"_qs));
        QImage image(60, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 60, 40), canvas->sceneBoundingRect());
        painter.end();
        scene.removeItem(canvas);
        delete canvas;
        return qGray(image.pixel(1, 20));
    };
    EXPECT_LT(draw(u"square"_qs), 128);
    EXPECT_GT(draw(u"none"_qs), 200);
}

} // namespace
