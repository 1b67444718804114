#include "base/Numbers.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

TEST(Numbers, PrintShortestFormThatReadsBack)
{
    const std::pair<double, const char*> cases[] = {
        {12, "12"},
        {0.3, "0.3"},
        {17.985611510791365, "17.985611510791365"},
        {-4.5, "-4.5"},
        {0, "0"},
        {std::nan(""), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Numbers::format(value), QString::fromLatin1(text));
}

TEST(Numbers, ReadStoredForms)
{
    EXPECT_EQ(Numbers::parse(u""), 0);
    EXPECT_EQ(Numbers::parse(u"", 7), 7);
    EXPECT_EQ(Numbers::parse(u"0xff"), 255);
    EXPECT_EQ(Numbers::parse(u" 0XfF00 "), 0xff00);
    EXPECT_EQ(Numbers::parse(u"-0x10"), -16);
    EXPECT_EQ(Numbers::parse(u"0xFFFFFFFFFFFFFFFF"), 18446744073709551615.0);
    EXPECT_EQ(Numbers::parse(u"0x", -1), -1);
    EXPECT_EQ(Numbers::parse(u"0xfg", -1), -1);
    EXPECT_EQ(Numbers::parse(u"0x10000000000000000", -1), -1);
    EXPECT_EQ(Numbers::parse(u"12.5"), 12.5);
    EXPECT_EQ(Numbers::parse(u"abc", -1), -1);
    EXPECT_EQ(Numbers::parse(u"nan", -1), -1);
    EXPECT_TRUE(Numbers::isNumeric(u"-3"));
    EXPECT_FALSE(Numbers::isNumeric(u"3px"));
    // Past the length of nearly every stored number, and with characters beyond ASCII.
    const QString longNumber = u"0."_qs + QString(80, u'0') + u"5"_qs;
    const QString paddedNumber = u" 12.5 "_qs + QString(70, u' ');
    const QString longWord = QString(70, u'1') + u"\u00e9"_qs;
    EXPECT_EQ(Numbers::parse(longNumber, -1), 5e-81);
    EXPECT_EQ(Numbers::parse(paddedNumber, -1), 12.5);
    EXPECT_EQ(Numbers::parse(u"12\u00e9", -1), -1);
    EXPECT_EQ(Numbers::parse(u"\uff11\uff12", -1), -1);
    EXPECT_EQ(Numbers::parse(longWord, -1), -1);
}

TEST(Numbers, RoundHalfUpAndNeverUndefined)
{
    EXPECT_EQ(Numbers::round(2.5), 3);
    EXPECT_EQ(Numbers::round(-2.5), -2);
    EXPECT_EQ(Numbers::round(std::nan("")), 0);
    EXPECT_EQ(Numbers::round(1e300), std::numeric_limits<qint64>::max());
}

TEST(Numbers, ColoursInBothStoredForms)
{
    EXPECT_EQ(Numbers::parseColor(u"0xff0000"), 0xff0000);
    EXPECT_EQ(Numbers::parseColor(u"16711680"), 0xff0000);
    EXPECT_EQ(Numbers::parseColor(u"red"), -1);
    EXPECT_EQ(Numbers::formatColorHex(0xABCDEF), "0xabcdef");
}
