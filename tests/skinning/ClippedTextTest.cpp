#include "base/Services.h"
#include "skinning/CustomLabel.h"
#include "toolkit/UIScene.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

/// The smallest rectangle that holds every pixel of the picture darker than its white ground; right and bottom
/// are -1 when there is none.
QRect inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// A label in 16 pixel text of the colour, showing the text whole (unless `oneLine`) within its size.
CustomLabel* labelOf(
    const QString& text, QSizeF size, const QString& colour, bool oneLine, UIComponent* holder = nullptr)
{
    auto* label = new CustomLabel(holder);
    label->setStyle(u"fontSize"_qs, 16);
    label->setStyle(u"color"_qs, colour);
    label->setSize(size.width(), size.height());
    if (oneLine)
        label->setMaxDisplayedLines(1);
    label->setLabel(text, text, {});
    return label;
}

/// The scene drawn on white at its own scale, from its top left.
QImage rendered(UIScene& scene, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
    return image;
}

} // namespace

// A text wider than its label is cut at the label's sides, and within whatever holds the label as well: a part
// that clips what it holds (a container's body, a table's cells) keeps the text inside it.
TEST(ClippedText, StaysWithinAPartThatClipsWhatItHolds)
{
    Services services;
    UIScene scene;
    auto* holder = new UIComponent;
    holder->setSize(60, 30);
    CustomLabel* label = labelOf(QString(40, u'M'), {120, 30}, u"0x000000"_qs, true, holder);
    scene.addItem(holder);
    holder->validateNow();
    ASSERT_GT(label->textLineWidth(), label->width()) << "the text must be wider than its label";

    const int cutAtLabel = inkOf(rendered(scene, {200, 30})).right();
    EXPECT_GT(cutAtLabel, 100);
    EXPECT_LE(cutAtLabel, 121);

    holder->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    const int cutAtHolder = inkOf(rendered(scene, {200, 30})).right();
    EXPECT_GT(cutAtHolder, 40);
    EXPECT_LE(cutAtHolder, 61);
}

// A label cut at its sides draws only inside them, and whatever is drawn after it with the same painter is neither
// cut there nor drawn in the label's colour.
TEST(ClippedText, LeavesThePainterUncutAndItsPenAsItWas)
{
    Services services;
    UIScene scene;
    CustomLabel* label = labelOf(QString(20, u'M'), {60, 30}, u"0x0000FF"_qs, true);
    scene.addItem(label);
    label->validateNow();
    ASSERT_GT(label->textLineWidth(), label->width()) << "the text must be wider than its label";

    QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QPen pen(Qt::red);
    painter.setPen(pen);
    label->paint(&painter, nullptr, nullptr);
    EXPECT_LE(inkOf(image).right(), 61);
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.pen(), pen);
    painter.fillRect(QRect(150, 0, 10, 30), Qt::black);
    painter.end();
    EXPECT_EQ(inkOf(image).right(), 159);
}

// Lines wrapped past a label's height end where its bounds end, on every surface: the canvas keeps only what lies
// within an item's bounds, and a picture or a page exported draws the label as the canvas shows it.
TEST(ClippedText, WrappedLinesEndWhereTheLabelsBoundsEnd)
{
    Services services;
    UIScene scene;
    CustomLabel* label = labelOf(
        u"one two three four five six seven eight nine ten eleven twelve"_qs, {120, 20}, u"0x000000"_qs, false);
    scene.addItem(label);
    label->validateNow();
    ASSERT_GT(label->lineCount(), 2) << "the text must wrap past the label's height";

    const int lowest = inkOf(rendered(scene, {200, 120})).bottom();
    EXPECT_GT(lowest, 10);
    EXPECT_LT(lowest, int(label->boundingRect().bottom()) + 1);
}
