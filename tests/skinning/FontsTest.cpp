#include "skinning/Fonts.h"

#include <QFont>
#include <QFontInfo>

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
