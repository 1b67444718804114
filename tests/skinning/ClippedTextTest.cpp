#include "base/Services.h"
#include "skinning/CustomLabel.h"
#include "toolkit/UIScene.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

/// The lowest row of the picture with a pixel darker than its white ground, -1 for none.
int lowestInk(const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 200)
                return y;
        }
    }
    return -1;
}

/// The rightmost column of the picture with a pixel darker than its white ground, -1 for none.
int rightmostInk(const QImage& image)
{
    int rightmost = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = rightmost + 1; x < image.width(); ++x) {
            if (qGray(row[x]) < 200)
                rightmost = x;
        }
    }
    return rightmost;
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
    auto* label = new CustomLabel(holder);
    label->setStyle(u"fontSize"_qs, 16);
    label->setStyle(u"color"_qs, u"0x000000"_qs);
    label->setSize(120, 30);
    label->setMaxDisplayedLines(1);
    label->setLabel(u"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"_qs, u"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"_qs, {});
    scene.addItem(holder);
    holder->validateNow();
    ASSERT_GT(label->textLineWidth(), label->width()) << "the text must be wider than its label";

    const auto rendered = [&scene] {
        QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
        return image;
    };
    const int cutAtLabel = rightmostInk(rendered());
    EXPECT_GT(cutAtLabel, 100);
    EXPECT_LE(cutAtLabel, 121);

    holder->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    const int cutAtHolder = rightmostInk(rendered());
    EXPECT_GT(cutAtHolder, 40);
    EXPECT_LE(cutAtHolder, 61);
}

// A label cut at its sides draws only inside them, and whatever is drawn after it with the same painter is neither
// cut there nor drawn in the label's colour.
TEST(ClippedText, LeavesThePainterUncutAndItsPenAsItWas)
{
    Services services;
    UIScene scene;
    auto* label = new CustomLabel;
    label->setStyle(u"fontSize"_qs, 16);
    label->setStyle(u"color"_qs, u"0x0000FF"_qs);
    label->setSize(60, 30);
    label->setMaxDisplayedLines(1);
    label->setLabel(u"MMMMMMMMMMMMMMMMMMMM"_qs, u"MMMMMMMMMMMMMMMMMMMM"_qs, {});
    scene.addItem(label);
    label->validateNow();
    ASSERT_GT(label->textLineWidth(), label->width()) << "the text must be wider than its label";

    QImage image(200, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QPen pen(Qt::red);
    painter.setPen(pen);
    label->paint(&painter, nullptr, nullptr);
    EXPECT_LE(rightmostInk(image), 61);
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.pen(), pen);
    painter.fillRect(QRect(150, 0, 10, 30), Qt::black);
    painter.end();
    EXPECT_EQ(rightmostInk(image), 159);
}

// Lines wrapped past a label's height end where its bounds end, on every surface: the canvas keeps only what lies
// within an item's bounds, and a picture or a page exported draws the label as the canvas shows it.
TEST(ClippedText, WrappedLinesEndWhereTheLabelsBoundsEnd)
{
    Services services;
    UIScene scene;
    auto* label = new CustomLabel;
    label->setStyle(u"fontSize"_qs, 16);
    label->setStyle(u"color"_qs, u"0x000000"_qs);
    label->setSize(120, 20);
    label->setLabel(u"one two three four five six seven eight nine ten eleven twelve"_qs,
        u"one two three four five six seven eight nine ten eleven twelve"_qs, {});
    scene.addItem(label);
    label->validateNow();
    ASSERT_GT(label->lineCount(), 2) << "the text must wrap past the label's height";

    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
    painter.end();
    EXPECT_GT(lowestInk(image), 10);
    EXPECT_LT(lowestInk(image), int(label->boundingRect().bottom()) + 1);
}
