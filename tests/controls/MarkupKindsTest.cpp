/*
 * Tests the annotation controls (arrow, tool tip, vertical brace, comment and callout) for
 * geometry, text room and drawn pixels. markup builds the XML element for a control and show puts
 * it in the scene. From there, some tests read positions from the skin and label, and others
 * render the view and count coloured or inked pixels. Properties are changed on the live control,
 * followed by validateNow where the new layout is read. The first test needs no scene, as it
 * checks a static calculation.
 */
#include "ControlFixture.h"

#include "controls/markup/MarkupKinds.h"
#include "controls/markup/MarkupSkins.h"
#include "model/vocab/WFConstants.h"
#include "skinning/ThemePiece.h"

#include <QImage>
#include <QPainter>

namespace {

using MarkupKinds = ControlFixture;

// size and advanced are pasted in as raw attribute text and rest as raw XML, so callers must pass
// well-formed pieces; size may carry isAutoSize too. The result is the inner markup element, still
// within its page.
XmlNode markup(const QString& kind, const QString& size, const QString& advanced, const QString& rest = {})
{
    return parseControl(u"<page><controls><markup name=\""_qs + kind
        + u"\" id=\"m\"><data><label>Some text"
          "</label></data><transform x=\"0\" y=\"0\" "_qs
        + size + u"/><text fontSize=\"12\"/><style/><advancedproperties "_qs + advanced + u"/>"_qs + rest
        + u"</markup></controls></page>"_qs)
        .firstElement(u"controls")
        .firstElement();
}

// Draws the view at its own scale with a margin of 2 on each side, so a view of 150 x 100 gives an
// image of 154 x 104 and view point (0, 0) lands on pixel (2, 2).
QImage render(QGraphicsScene& scene, UIComponent* view)
{
    QImage image(QSize(int(view->width()) + 4, int(view->height()) + 4), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), view->sceneBoundingRect().adjusted(-2, -2, 2, 2));
    return image;
}

/// Counts pixels by how they lean: reddish (red well above green and blue) and dark grey or black.
struct Ink {
    int red = 0;
    int dark = 0;
};

Ink inkOf(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red is tested first, so a dark red such as (110, 40, 40) counts as red although all
            // its channels are under 120. A faint edge such as (255, 200, 200) leads by only 55
            // and counts as neither, and so does white.
            if (c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                ++ink.red;
            else if (c.red() < 120 && c.green() < 120 && c.blue() < 120)
                ++ink.dark;
        }
    }
    return ink;
}

TEST(ArrowLine, EndsAndBendFollowDirectionCurvatureAndTheTenPixelInsets)
{
    struct Case {
        double width, height;
        const char* direction;
        const char* curvature;
        QPointF start, end, control;
    };
    // "top" runs from the top left to the bottom right, "bottom" from the top right to the bottom
    // left, and an unknown direction is treated as "top". A side of 10 puts both ends on its
    // middle, at 5. In the 100 x 100 box, bending moves the control point 20 each way from the
    // centre: (50, 50) becomes (70, 30) for concave and (30, 70) for convex.
    const Case cases[] = {
        {100, 100, "top", "concave", {0, 0}, {100, 100}, {70, 30}},
        {100, 100, "top", "convex", {0, 0}, {100, 100}, {30, 70}},
        {100, 100, "top", "straight", {0, 0}, {100, 100}, {50, 50}},
        {100, 100, "bottom", "concave", {100, 0}, {0, 100}, {30, 30}},
        {10, 80, "top", "straight", {5, 0}, {5, 80}, {5, 40}},
        {120, 10, "bottom", "straight", {120, 5}, {0, 5}, {60, 5}},
        // Bent off a vertical line, the control point is held inside the box.
        {10, 80, "top", "concave", {5, 0}, {5, 80}, {10, 40}},
        {100, 60, "sideways", "straight", {0, 0}, {100, 60}, {50, 30}},
    };
    for (const Case& c : cases) {
        const ArrowLine line
            = WFArrowSkin::line(c.width, c.height, QString::fromLatin1(c.direction), QString::fromLatin1(c.curvature));
        EXPECT_EQ(line.start, c.start) << c.direction << " " << c.curvature;
        EXPECT_EQ(line.end, c.end) << c.direction << " " << c.curvature;
        EXPECT_EQ(line.control, c.control) << c.direction << " " << c.curvature << " " << c.width;
    }
}

// In a 10 x 10 box both ends fall on (5, 5), so the line has no length and no pixel may be
// coloured. The other boxes must show red, with or without heads.
TEST_F(MarkupKinds, AnArrowIsDrawnInItsOwnColourEvenWhenShorterThanItsHead)
{
    struct Case {
        const char* size;
        const char* advanced;
        bool inked;
    };
    const Case cases[] = {
        {R"(width="150" height="100")", R"(leftArrow="true" rightArrow="true")", true},
        // 12 x 10: shorter than the 15-pixel head, a plain line, still red.
        {R"(width="12" height="10")", R"(leftArrow="false" rightArrow="true")", true},
        {R"(width="150" height="100")", R"(leftArrow="false" rightArrow="false")", true},
        // Its ends meet: nothing to draw.
        {R"(width="10" height="10")", R"(rightArrow="true")", false},
    };
    for (const Case& c : cases) {
        const QString advanced = QString::fromLatin1(c.advanced) + u" arrowColor=\"0xFF0000\" arrowAlpha=\"1\""_qs;
        auto* arrow = show<WFArrow>(markup(u"Arrow"_qs, QString::fromLatin1(c.size), advanced));
        ASSERT_TRUE(arrow);
        const Ink ink = inkOf(render(scene, arrow));
        EXPECT_EQ(ink.red > 0, c.inked) << c.size << " " << c.advanced;
        // No dark pixel may appear either, which would mean that some part ignored the arrow's
        // colour.
        EXPECT_EQ(ink.dark, 0) << c.size << " " << c.advanced;
        // removeItem hands the item back to the caller, so the delete is needed, and the next case
        // draws on a scene without this arrow.
        scene.removeItem(arrow);
        delete arrow;
    }
}

/// Whether the outline has a head at the tip: a point 10 back from the tip towards the control point and
/// 2.5 off the axis lies inside a head, and outside the 2-pixel shaft.
bool hasHeadAt(const QPainterPath& outline, const ArrowLine& line, bool atEnd)
{
    const QPointF tip = atEnd ? line.end : line.start;
    // A curve leaves its end towards its control point, so this line follows the shaft near the
    // tip.
    QLineF axis(tip, line.control);
    axis.setLength(10);
    // The normal has the same length as the axis, 10, so dividing by 10 and multiplying by 2.5
    // steps 2.5 sideways. On the axis itself the shaft would contain the point even without a
    // head.
    const QLineF across = axis.normalVector();
    return outline.contains(axis.p2() + (across.p2() - across.p1()) / 10 * 2.5);
}

TEST_F(MarkupKinds, SwitchingAHeadOffRemovesOnlyThatHead)
{
    auto* arrow = show<WFArrow>(markup(u"Arrow"_qs, u"width=\"150\" height=\"100\""_qs, u""_qs));
    ASSERT_TRUE(arrow);
    auto* skin = dynamic_cast<WFArrowSkin*>(arrow->skin());
    ASSERT_TRUE(skin);
    // The line is worked out again for the size given above and for concave, the bend that a new
    // arrow has. If either differed from the shown arrow, the probe points would miss its heads.
    const auto lineFor = [](const char* direction) {
        return WFArrowSkin::line(150, 100, QString::fromLatin1(direction), u"concave"_qs);
    };
    // A new arrow has both heads.
    EXPECT_TRUE(hasHeadAt(skin->heads(), lineFor("top"), true));
    EXPECT_TRUE(hasHeadAt(skin->heads(), lineFor("top"), false));

    // In this direction the line starts at the left, so the left head is the one at the start.
    arrow->setWFAdvancedProperty(u"leftArrow"_qs, u"false"_qs);
    arrow->validateNow();
    EXPECT_EQ(arrow->xmlData().firstElement(u"advancedproperties").attribute(u"leftArrow"), u"false");
    EXPECT_TRUE(hasHeadAt(skin->heads(), lineFor("top"), true));
    EXPECT_FALSE(hasHeadAt(skin->heads(), lineFor("top"), false));

    // "Top" in the panel stores "bottom": the arrow runs from the top right to the bottom left, and the right
    // head stays at the right-hand end, now its start.
    arrow->setWFAdvancedProperty(u"direction"_qs, u"bottom"_qs, u"style"_qs);
    arrow->validateNow();
    EXPECT_TRUE(hasHeadAt(skin->heads(), lineFor("bottom"), false));
    EXPECT_FALSE(hasHeadAt(skin->heads(), lineFor("bottom"), true));
}

// The label keeps clear of the pointer, which is at the top for NW and NE and at the bottom for SW
// and SE. In a tip 50 high this leaves 50 - 15 - 2 = 33 for the label in the first pair and 50 - 4
// - 14 = 32 in the second.
TEST_F(MarkupKinds, ToolTipTextLeavesRoomForThePointerOnItsSide)
{
    struct Case {
        const char* direction;
        double top, bottom;
    };
    const Case cases[] = {{"NW", 15, 2}, {"NE", 15, 2}, {"SW", 4, 14}, {"SE", 4, 14}};
    XmlNode element = markup(u"Tool tip"_qs, u"width=\"120\" height=\"50\""_qs, u"tooltipDirection=\"NW\""_qs);
    auto* tip = show<WFToolTip>(element);
    ASSERT_TRUE(tip);
    auto* skin = dynamic_cast<WFToolTipSkin*>(tip->skin());
    ASSERT_TRUE(skin);
    for (const Case& c : cases) {
        tip->setWFAdvancedProperty(u"tooltipDirection"_qs, QString::fromLatin1(c.direction));
        // The pictures of the new corner are in place at once, before any pass.
        ASSERT_TRUE(skin->fillPiece());
        EXPECT_TRUE(skin->fillPiece()->pictureName().endsWith(u"SkinToolTip"_qs + QString::fromLatin1(c.direction)));
        EXPECT_TRUE(skin->fillPiece()->isResolved());
        tip->validateNow();
        const CustomLabel* label = tip->labelDisplay();
        EXPECT_EQ(label->y(), c.top) << c.direction;
        EXPECT_EQ(50 - label->y() - label->height(), c.bottom) << c.direction;
    }
}

// Runs every corner with every size, 20 tips in all. Auto sizing is off, since a tip that fitted
// itself to its text would never be this small.
TEST_F(MarkupKinds, AToolTipSqueezedAnyWayKeepsItsPointerOnItsBody)
{
    const QSize sizes[] = {{6, 6}, {8, 2000}, {10, 200}, {2000, 8}, {12, 40}};
    for (const char* direction : {"NW", "NE", "SW", "SE"}) {
        for (const QSize& size : sizes) {
            scene.clear();
            auto* tip = show<WFToolTip>(markup(u"Tool tip"_qs,
                u"width=\"%1\" height=\"%2\" isAutoSize=\"false\""_qs.arg(size.width()).arg(size.height()),
                u"tooltipDirection=\"%1\""_qs.arg(QString::fromLatin1(direction))));
            ASSERT_TRUE(tip);
            ASSERT_EQ(QSizeF(tip->width(), tip->height()), QSizeF(size));
            EXPECT_EQ(inkOutsideBounds(tip), 0) << direction << " " << size.width() << "x" << size.height();
            EXPECT_EQ(inkPastSketchReach(tip), 0) << direction << " " << size.width() << "x" << size.height();
        }
    }
}

// The padding of 15 belongs to the side where the brace stands and changes sides with it; the
// other side then drops to 2.
TEST_F(MarkupKinds, AVerticalBraceKeepsItsWideSidePaddingOnTheBracesSide)
{
    auto* brace = show<WFVCurlyBrace>(markup(
        u"Vertical Curly Brace"_qs, u"width=\"180\" height=\"60\""_qs, u"curlyDirection=\"left\" braceColor=\"0\""_qs));
    ASSERT_TRUE(brace);
    EXPECT_EQ(brace->paddings().left, 15);
    EXPECT_EQ(brace->labelDisplay()->x(), 15);
    brace->setWFAdvancedProperty(u"curlyDirection"_qs, u"right"_qs, u"style"_qs);
    brace->validateNow();
    EXPECT_EQ(brace->paddings().left, 2);
    EXPECT_EQ(brace->paddings().right, 15);
    auto* skin = dynamic_cast<WFVCurlyBraceSkin*>(brace->skin());
    ASSERT_TRUE(skin && skin->brace());
    // Turned about its middle to stand on the right edge.
    EXPECT_EQ(skin->brace()->rotation(), 180);
    // After the half turn the brace's own origin lies on the view's right edge, at 180. The
    // tolerance takes up rounding in the rotation.
    EXPECT_NEAR(skin->brace()->mapToParent(QPointF(0, 0)).x(), 180, 0.01);
}

// A comment never goes below 120 x 150 here, so the stored 50 x 50 is raised, and a long text
// makes it taller. A callout has no such floor in view and takes its text plus 20 in each
// direction.
TEST_F(MarkupKinds, NotesAndCalloutsTakeTheSizeOfTheirText)
{
    auto* comment
        = show<WFComment>(markup(u"Comment"_qs, u"width=\"50\" height=\"50\" isAutoSize=\"true\""_qs, u""_qs));
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->width(), 120);
    EXPECT_EQ(comment->height(), 150);
    QString lines;
    // Twelve lines and the closing "last" make 13, meant to need more than the minimum height.
    for (int i = 0; i < 12; ++i)
        lines += u"line\n"_qs;
    comment->setWFProperty(u"label"_qs, QString(lines + u"last"_qs));
    comment->validateNow();
    comment->validateNow();
    const double text = comment->labelDisplay()->measuredHeight();
    // Makes sure the text really outgrows the minimum of 150; only then does the next check test
    // growth. A text 182.4 high gives 227.4, rounded down to 227.
    ASSERT_GT(text + 45, 150);
    EXPECT_EQ(comment->height(), std::floor(text + 45));
    EXPECT_EQ(comment->xmlData().firstElement(u"transform").attribute(u"height"), Numbers::format(comment->height()));

    auto* callout = show<WFCallout>(markup(u"Callout"_qs, u"width=\"5\" height=\"5\" isAutoSize=\"true\""_qs, u""_qs));
    ASSERT_TRUE(callout);
    const CustomLabel* label = callout->labelDisplay();
    // The 20 is 10 on each side, which the label's y of 10 confirms. The sum is cut to a whole
    // number: 51.6 gives 71.
    EXPECT_EQ(callout->width(), int(label->measuredWidth() + 20));
    EXPECT_EQ(callout->height(), int(label->measuredHeight() + 20));
    EXPECT_EQ(label->y(), 10);
}

TEST_F(MarkupKinds, ACommentsTapeShrinksWithANoteTooSmallToHoldIt)
{
    // Every call empties the scene and so deletes the note before it; a pointer from an earlier
    // call must not be used afterwards.
    const auto comment = [this](const QSize& size) {
        scene.clear();
        return show<WFComment>(markup(u"Comment"_qs,
            u"width=\"%1\" height=\"%2\" isAutoSize=\"false\""_qs.arg(size.width()).arg(size.height()), u""_qs));
    };
    const QSize sizes[] = {{120, 150}, {30, 60}, {10, 200}, {200, 10}, {6, 6}};
    for (const QSize& size : sizes) {
        auto* note = comment(size);
        ASSERT_TRUE(note);
        ASSERT_EQ(QSizeF(note->width(), note->height()), QSizeF(size));
        EXPECT_EQ(inkOutsideBox(note), 0) << size.width() << "x" << size.height();
    }
    // A note that can hold the tape keeps it at its own width above the note's top edge.
    auto* note = comment({120, 150});
    ASSERT_TRUE(note);
    const QImage image = render(scene, note);
    // Counts the columns with any pixel that is not white in picture rows 2 to 19, just inside the
    // margin that render adds at the top.
    int inkedColumns = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        for (int y = 2; y < 20 && !inked; ++y)
            inked = image.pixel(x, y) != qRgb(255, 255, 255);
        inkedColumns += inked;
    }
    // The range allows some play at the tape's edges, yet a tape stretched towards the note's full
    // 120 would exceed it and a shrunken one would fall short.
    EXPECT_GE(inkedColumns, 48);
    EXPECT_LE(inkedColumns, 58);
}

} // namespace
