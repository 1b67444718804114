#include "skinning/Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "toolkit/TextBlock.h"

#include <gtest/gtest.h>

TEST(Fonts, HandwritingFamiliesResolveToComicNeueAndTheApplicationToRoboto)
{
    ASSERT_TRUE(Fonts::registerApplicationFonts());
    for (const QString& family : {Fonts::kHandwriting, Fonts::kHandwritingEditable}) {
        for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            QFont font(family);
            font.setWeight(weight);
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), u"Comic Neue"_qs) << family.toStdString();
            EXPECT_EQ(info.bold(), weight == QFont::Bold);
        }
    }
    EXPECT_EQ(QFontInfo(QFont(Fonts::kApplication)).family(), u"Roboto"_qs);
}

namespace {

/// The runs of inked columns across a text drawn in the handwriting face; a column is inked where any of its
/// pixels is darker than a light grey.
int inkedRuns(const QString& text, double pixelSize)
{
    TextBlock block;
    TextFormat format;
    format.family = Fonts::kHandwriting;
    format.pixelSize = pixelSize;
    block.setFormat(format);
    block.setText(text);
    QImage image(int(block.naturalWidth()) + 8, int(block.size().height()) + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    block.draw(&painter, QPointF(2, 2));
    painter.end();
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            inked = qGray(image.pixel(x, y)) < 200;
        if (inked && !inRun)
            ++runs;
        inRun = inked;
    }
    return runs;
}

} // namespace

TEST(Fonts, AFullStopOrCommaBetweenFiguresStandsClearOfThem)
{
    ASSERT_TRUE(Fonts::registerApplicationFonts());
    // At the sizes that tables and labels use, each figure and the separator between them show apart.
    for (const double size : {10.0, 11.0, 12.0, 13.0, 14.0, 16.0}) {
        for (const QString& number : {u"1.1"_qs, u"4,7"_qs, u"1.1.1"_qs})
            EXPECT_EQ(inkedRuns(number, size), number.size()) << qPrintable(number) << " at " << size;
    }
}
