/*
 * Checks how text is measured, wrapped, aligned and painted by TextBlock and by UITextLabel, which
 * holds such a block. Sizes are mostly compared with each other instead of with fixed pixel
 * numbers, so the tests depend little on the exact metrics of a font. The label tests change a
 * style or a size, run validateNow() and only then read the result, while a bare TextBlock is read
 * directly after its setters. The painting tests draw into a QImage and judge the pixels.
 */
#include "base/Services.h"
#include "toolkit/SceneHost.h"
#include "toolkit/TextBlock.h"
#include "toolkit/UIComponent.h"
#include "toolkit/UIScene.h"
#include "toolkit/UITextLabel.h"

#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class Text : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so this is constructed before a test
    // body runs and destroyed after it.
    Services services;
};

TEST_F(Text, MeasurementIgnoresTheViewsZoom)
{
    UIScene scene;
    auto* label = new UITextLabel;
    label->setStyle("fontFamily", "segoepr");
    label->setText("Forgot your password?");
    scene.addItem(label);
    SceneHost host(&scene);
    host.resize(640, 400);
    host.show();
    label->validateNow();
    const QSizeF atOne(label->width(), label->height());
    // With a width of zero the comparisons below could hold without any text having been measured.
    ASSERT_GT(atOne.width(), 0);

    for (double zoom : {0.3, 2.5, 4.0}) {
        host.setZoom(zoom, QPointF());
        // repaint() paints at once instead of queueing, so the text has been drawn at this zoom
        // before it is measured again.
        host.viewport()->repaint();
        // Setting a style to the value it already has invalidates nothing, so the size goes to 13
        // and back to 12 with a pass after each. That makes the label measure anew under the
        // current zoom. The comparison counts on 12 being the size that the baseline was taken
        // with.
        label->setStyle("fontSize", 13);
        label->validateNow();
        label->setStyle("fontSize", 12);
        label->validateNow();
        EXPECT_EQ(QSizeF(label->width(), label->height()), atOne) << zoom;
    }
}

TEST_F(Text, UnhintedAdvancesScaleWithThePixelSize)
{
    TextBlock small;
    TextBlock large;
    small.setText("Remember me on this device");
    large.setText(small.text());
    TextFormat format;
    format.family = "segoepr";
    format.pixelSize = 11;
    small.setFormat(format);
    // 33 is three times 11. Advances rounded to whole pixels would add up their error over the 26
    // characters, so the widths stay in proportion, here within one percent, when the advances are
    // not rounded.
    format.pixelSize = 33;
    large.setFormat(format);
    EXPECT_NEAR(large.naturalWidth(), 3 * small.naturalWidth(), 0.01 * large.naturalWidth());
}

TEST_F(Text, WrapsAtTheWidthItIsGivenAndBreaksAtLineBreaks)
{
    UIComponent frame;
    frame.setSize(120, 200);
    auto* label = new UITextLabel(&frame);
    // The first two edges are top and bottom, the last two left and right, and NaN leaves an edge
    // unset. The label is therefore 120 - 10 - 10 = 100 wide, while its height stays free to
    // follow the wrapped lines.
    label->setEdges(0, qQNaN(), 10, 10);
    label->setText("A long sentence that cannot fit on one line of a hundred pixels");
    frame.validateNow();
    const TextBlock& block = label->textBlock();
    EXPECT_GT(block.lineCount(), 1);
    EXPECT_DOUBLE_EQ(label->width(), 100);
    EXPECT_LE(block.naturalWidth(), 100);
    // The label rounds the height of its block up to a whole pixel, so the expected value has to
    // be rounded the same way.
    EXPECT_DOUBLE_EQ(label->height(), std::ceil(block.size().height())) << "the height of the wrapped lines";

    label->setMaxDisplayedLines(1);
    frame.validateNow();
    // The block was taken by reference before the limit changed, so this reads its state after the
    // second pass.
    EXPECT_EQ(block.lineCount(), 1);

    TextBlock breaks;
    // No width limit is set, so the line feeds alone make the three lines.
    breaks.setText("one\ntwo\nthree");
    EXPECT_EQ(breaks.lineCount(), 3);
    // The natural width is that of the widest line, and "one" is narrower than "three".
    EXPECT_LT(breaks.firstLineWidth(), breaks.naturalWidth());
    EXPECT_NEAR(breaks.characterRect(2).right(), breaks.firstLineWidth(), 0.01)
        << "the first line ends with its third letter";
    // Characters count from zero and the line feed takes a place of its own: 0 to 2 are "one", 3
    // is the break, and 4 is the "t" that opens the second line.
    EXPECT_DOUBLE_EQ(breaks.characterRect(4).top(), breaks.lineRect(1).top());
    // The text has 13 characters, so index 40 lies past its end and yields a null rectangle.
    EXPECT_TRUE(breaks.characterRect(40).isNull());
}

TEST_F(Text, FormatRangesChangeTheMeasureOfTheirCharactersOnly)
{
    TextBlock plain;
    TextBlock marked;
    plain.setText("Total: 42 items");
    marked.setText(plain.text());
    QTextLayout::FormatRange bold;
    // Counted from zero, characters 7 and 8 of "Total: 42 items" are the digits "42".
    bold.start = 7;
    bold.length = 2;
    // Only the pixel size changes here, not the weight. The larger digits make the line both wider
    // and taller.
    bold.format.setProperty(QTextFormat::FontPixelSize, 24);
    marked.setFormatRanges({bold});
    EXPECT_GT(marked.naturalWidth(), plain.naturalWidth());
    EXPECT_GT(marked.size().height(), plain.size().height());

    TextFormat right;
    right.alignment = Qt::AlignRight;
    plain.setFormat(right);
    // The limit gives the line a width to be aligned in, so its right end lands at 400 instead of
    // at the end of the natural width.
    plain.setWidthLimit(400);
    EXPECT_NEAR(plain.lineRect(0).right(), 400, 0.01);
}

/// The columns of a picture that hold any ink, as [first, last].
std::pair<int, int> inkedColumns(const QImage& image)
{
    // Both stay -1 when no column holds ink, which callers must rule out before using the range.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // Alpha runs to 255, so the faint fringe that antialiasing leaves around a letter does
            // not count as ink.
            if (qAlpha(image.pixel(x, y)) > 64) {
                first = first < 0 ? x : first;
                last = x;
                // One inked pixel settles a column. The first such column is kept, while the last
                // moves on with each later one.
                break;
            }
        }
    }
    return {first, last};
}

TEST_F(Text, AOneLineLabelWiderThanItsTextAlignsTheTextInItsWidth)
{
    // A status bar's clock is such a label: one line, centred in a slot wider than its text.
    const struct {
        const char* align;
        // The part of the spare width that lies left of the text: none, half or all of it.
        double share;
    } cases[] = {{"left", 0}, {"center", 0.5}, {"right", 1}};
    for (const auto& c : cases) {
        UIScene scene;
        auto* frame = new UIComponent;
        scene.addItem(frame);
        frame->setSize(200, 30);
        auto* label = new UITextLabel(frame);
        label->setText("12:55 PM");
        label->setMaxDisplayedLines(1);
        label->setStyle("textAlign", QString::fromLatin1(c.align));
        frame->validateNow();
        // The first pass supplies the label's own height. The width is then forced to 200, and the
        // second pass places the text within it.
        label->setActualSize(200, label->height());
        frame->validateNow();
        const double text = label->textBlock().naturalWidth();
        // The text must leave enough room for the three alignments to differ by more than the
        // tolerance. At a width of 150 the shifts would still be 0, 25 and 50.
        ASSERT_LT(text, 150);

        QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Source and target have the same size, so one scene unit is one pixel and columns can be
        // compared with label widths.
        scene.render(&painter, QRectF(0, 0, 200, 30), QRectF(0, 0, 200, 30));
        painter.end();
        const auto [first, last] = inkedColumns(image);
        ASSERT_GE(first, 0) << c.align;
        // The last column is inclusive, hence the 1: ink in columns 0 to 39 has its middle at 20.
        // For a text 60 wide the expected middles are 30, 100 and 170, and the tolerance of 3
        // allows for the blank margins of the outer letters.
        const double middle = (first + last + 1) / 2.0;
        EXPECT_NEAR(middle, text / 2 + c.share * (200 - text), 3) << c.align;
    }
}

TEST_F(Text, HandwritingFamiliesResolveToTheBundledFace)
{
    EXPECT_EQ(FontTable::resolveFamily("segoepr"), "Comic Neue");
    EXPECT_EQ(FontTable::resolveFamily("segoeprUnembedded"), "Comic Neue");
    const QFont font = FontTable::font("segoepr", 12.4, true);
    // The fractional size 12.4 comes out as the whole pixel size 12.
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting);
}

} // namespace

namespace {

/// Whether the image holds ink and every pixel of it lies between white and the colour: channels that the colour
/// has alike stay alike, and a full channel stays full.
::testing::AssertionResult inkedIn(const QImage& image, const QColor& color)
{
    // Blending a colour over white with one coverage for all channels keeps equal channels equal.
    // For the red (204, 0, 0) green and blue must match in each pixel, and for blue the blue
    // channel must stay 255. Coverage that differs by channel, as in subpixel smoothing, breaks
    // this.
    const int wanted[] = {color.red(), color.green(), color.blue()};
    bool inked = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            const int channels[] = {seen.red(), seen.green(), seen.blue()};
            // White has 255 in its lowest channel, so a value below 160 means that something was
            // drawn. A colour whose own channels are all 160 or more would never count as ink
            // here.
            inked = inked || std::min({channels[0], channels[1], channels[2]}) < 160;
            for (int i = 0; i < 3; ++i) {
                if (wanted[i] == 255 && channels[i] != 255)
                    return ::testing::AssertionFailure() << "a full channel changes at " << x << ", " << y;
                for (int j = i + 1; j < 3; ++j)
                    if (wanted[i] == wanted[j] && channels[i] != channels[j])
                        return ::testing::AssertionFailure() << seen.name().toStdString() << " at " << x << ", " << y;
            }
        }
    }
    return inked ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no ink";
}

} // namespace

// A text is drawn in its own colour whatever the painter's pen, which it leaves as it was; texts of different colours
// drawn one after another each keep their own.
TEST_F(Text, DrawsInItsOwnColourAndLeavesThePaintersPen)
{
    // Each call uses a new block and a new white image, so two results can differ only through the
    // colour and the pen passed in.
    const auto drawn = [](const QColor& color, const QPen& pen, QPen* after = nullptr) {
        TextBlock block;
        block.setText(QStringLiteral("Item 12"));
        TextFormat format;
        format.pixelSize = 14;
        format.color = color;
        block.setFormat(format);
        QImage image(80, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(pen);
        block.draw(&painter, QPointF(2, 2));
        if (after)
            *after = painter.pen();
        return image;
    };
    // Black comes first and again after blue and red, which would show a colour carried over from
    // an earlier text.
    const QColor colors[] = {Qt::black, Qt::blue, QColor(0xCC, 0, 0), Qt::black};
    const QPen pens[] = {QPen(), QPen(Qt::blue), QPen(Qt::green, 3, Qt::DashLine)};
    for (const QColor& color : colors) {
        // The reference is drawn with a pen of the text's own colour. Each other pen must then
        // give the same picture, pixel for pixel.
        const QImage expected = drawn(color, QPen(color));
        EXPECT_TRUE(inkedIn(expected, color)) << color.name().toStdString();
        for (const QPen& pen : pens) {
            QPen after;
            EXPECT_EQ(drawn(color, pen, &after), expected) << color.name().toStdString();
            EXPECT_EQ(after, pen) << color.name().toStdString();
        }
    }
}
