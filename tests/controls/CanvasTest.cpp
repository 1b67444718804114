/*
 * Builds Canvas controls from XML text, shows them in the fixture's scene and checks them through
 * their properties, their stored XML and the pixels the scene draws. A test either parses a
 * complete element of its own or passes just the advanced properties to a helper that supplies the
 * transform and the style. Showing a view also validates it, so its first checks can follow at
 * once; a property set later needs a validateNow before the view is read again.
 */
#include "ControlFixture.h"

#include "controls/containers/ContainerKinds.h"

#include <QPainter>

namespace {

class Canvas : public ControlFixture {
protected:
    // `advanced` is pasted into the tag as raw attribute text, so it brings its own quotes, as in
    // borderStyle="square". It is filled in last, so a percent sign in it cannot be taken for one
    // of the other placeholders. Null when the view built is no WFContainer.
    WFContainer* canvas(const QString& advanced, int width = 200, int height = 100)
    {
        return show<WFContainer>(
            parseControl(u"<control name=\"Canvas\" id=\"c\"><transform x=\"0\" y=\"0\" width=\"%1\" height=\"%2\"/>"
                         "<style backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\" borderColor=\"0x000000\" "
                         "borderAlpha=\"1\" cornerRadius=\"12\"/><advancedproperties %3/></control>"_qs.arg(width)
                             .arg(height)
                             .arg(advanced)));
    }

    QImage render(WFContainer* view)
    {
        // One pixel to a unit, so pixel coordinates in the picture are also coordinates inside the
        // view.
        QImage image(int(view->width()), int(view->height()), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), view->sceneBoundingRect());
        return image;
    }
};

TEST_F(Canvas, NestedElementsAreKeptButNeitherBuiltNorShown)
{
    const XmlNode element = parseControl(
        u"<control name=\"Canvas\" id=\"c\" isContainer=\"true\"><transform x=\"0\" y=\"0\" width=\"200\" "
        "height=\"150\"/><components><control name=\"Button\" id=\"b0\"><transform x=\"1\" y=\"1\"/></control>"
        "<control name=\"Button\" id=\"b1\"><transform x=\"2\" y=\"2\"/></control></components></control>"_qs);
    auto* canvas = show<WFContainer>(element);
    ASSERT_TRUE(canvas);
    // The same node that was passed to show is read back: building the view edits the element,
    // dropping isContainer while the two nested buttons stay in it.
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
    // The element starts without a components child, and showing it must leave none behind.
    EXPECT_FALSE(element.firstElement(u"components"));
    EXPECT_FALSE(element.hasAttribute(u"isContainer"));
}

TEST_F(Canvas, TheBorderFollowsItsStyle)
{
    // Returns the grey, 0 for black to 255 for white, of one pixel on the left edge, halfway down
    // the 40 rows.
    const auto draw = [this](const QString& border) {
        auto* canvas = show<WFContainer>(
            parseControl(u"<control name=\"Canvas\" id=\"c\"><transform x=\"0\" y=\"0\" width=\"60\" height=\"40\"/>"
                         "<style backgroundColor=\"0xFFFFFF\" backgroundAlpha=\"1\" borderColor=\"0x000000\" "
                         "borderAlpha=\"1\"/><advancedproperties borderStyle=\""_qs
                + border + u"\"/></control>"_qs));
        QImage image(60, 40, QImage::Format_ARGB32);
        // A transparent pixel has a grey of 0, so the result above 200 for "none" also needs the
        // white background to be painted at that spot.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 60, 40), canvas->sceneBoundingRect());
        painter.end();
        // Taking the view out of the scene passes its ownership to the caller, hence the delete.
        // Left in, the first canvas would still be drawn at the same place as the second.
        scene.removeItem(canvas);
        delete canvas;
        return qGray(image.pixel(1, 20));
    };
    EXPECT_LT(draw(u"square"_qs), 128);
    EXPECT_GT(draw(u"none"_qs), 200);
}

TEST_F(Canvas, ItsScrollBarRunsTheWholeRightEdgeWhileSwitchedOn)
{
    auto* view = canvas(u"borderStyle=\"square\" vScrollBar=\"true\" vScrollBarPosition=\"40\""_qs);
    ASSERT_TRUE(view && view->scrollBar());
    WFVScrollBar* bar = view->scrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->position(), 40);
    EXPECT_EQ(bar->height(), 100);
    // Mapped into the view's coordinates, so that the bar's own placement counts: it has to start
    // at the top and end at 200, the canvas width, however wide it is.
    const QRectF shown = bar->mapRectToItem(view, QRectF(0, 0, bar->width(), bar->height()));
    EXPECT_GT(shown.width(), 0);
    EXPECT_EQ(shown.top(), 0);
    EXPECT_EQ(shown.right(), 200);

    view->setWFAdvancedProperty(u"vScrollBar"_qs, false);
    view->validateNow();
    // The view is asked for its bar again after each switch, because the pointer taken earlier
    // belongs to the bar that was switched off.
    EXPECT_FALSE(view->scrollBar());
    EXPECT_EQ(view->xmlData().firstElement(u"advancedproperties").attribute(u"vScrollBar"), u"false");
    view->setWFAdvancedProperty(u"vScrollBar"_qs, true);
    view->validateNow();
    ASSERT_TRUE(view->scrollBar());
    EXPECT_EQ(view->scrollBar()->height(), 100);

    auto* plain = canvas(u"borderStyle=\"square\""_qs);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->scrollBar());
}

TEST_F(Canvas, TheRoundedDottedBorderIsDashedFiveOnEight)
{
    auto* view = canvas(u"borderStyle=\"roundedDotted\""_qs, 300, 100);
    ASSERT_TRUE(view);
    const QImage image = render(view);
    // Along the middle of the top edge, away from the corners: runs of line and of gap.
    QList<int> dashes, gaps;
    int run = 0;
    bool inDash = false;
    // 220 columns at a period of 5 + 8 = 13 hold about 17 dashes and 17 gaps, well above the 10
    // asked for below.
    for (int x = 40; x < 260; ++x) {
        int darkest = 255;
        for (int y = 0; y < 4; ++y)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        const bool dark = darkest < 160;
        // A run is recorded when the shade flips. The test for run > 0 stops an empty gap from
        // being recorded when the first column is already dark; the run still open at the end is
        // dropped.
        if (dark != inDash && run > 0) {
            (inDash ? dashes : gaps).append(run);
            run = 0;
        }
        inDash = dark;
        ++run;
    }
    ASSERT_GE(dashes.size(), 10);
    ASSERT_GE(gaps.size(), 10);
    // The first run may be cut short by the starting column, and a median is not moved by one odd
    // value. The list comes by value, so sorting leaves the caller's order alone.
    const auto median = [](QList<int> runs) {
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    };
    EXPECT_NEAR(median(dashes), 5, 1);
    EXPECT_NEAR(median(gaps), 8, 1);
}

} // namespace
