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
    EXPECT_EQ(Numbers::parse(u"12.5"), 12.5);
    EXPECT_EQ(Numbers::parse(u"abc", -1), -1);
    EXPECT_EQ(Numbers::parse(u"nan", -1), -1);
    EXPECT_TRUE(Numbers::isNumeric(u"-3"));
    EXPECT_FALSE(Numbers::isNumeric(u"3px"));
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
