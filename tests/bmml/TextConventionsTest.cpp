/*
 * Pins the text conventions of ConstantConversion with tables of input and expected output:
 * stripping markers, splitting lists, translating markers and shapes to names and back, and a few
 * small helpers. The functions are called as statics and no test prepares anything for another, so
 * rows can be added or moved freely. A failing table row prints its input text.
 */
#include "bmml/ConstantConversion.h"

#include "BmmlFixture.h"

#include <gtest/gtest.h>

using C = ConstantConversion;
using Stripper = QString (*)(const QString&);

// All strippers share one signature, so a single table can hold them as function pointers.
TEST(TextConventions, PairStrippersRemoveMarkersAndHonourEscapes)
{
    // Markers go in pairs: in "a _b_ c_" the last underscore has no partner and stays. A pair does
    // not reach across a line break, and a backslash keeps its marker while vanishing itself.
    // Hyphens inside words and dates are no markers, so "2024-01-15" survives. A colour tag is
    // removed with or without #, but {color:red} is not hexadecimal and stays as text.
    const struct {
        Stripper strip;
        QString given;
        QString expected;
    } cases[] = {
        {&C::removeUnderScorePattern, "_Hello_ world", "Hello world"},
        {&C::removeUnderScorePattern, "_a__b_", "ab"},
        {&C::removeUnderScorePattern, "a _b_ c_", "a b c_"},
        {&C::removeUnderScorePattern, "\\_a_ _b_", "_a_ _b_"},
        {&C::removeUnderScorePattern, "one_only", "one_only"},
        {&C::removeUnderScorePattern, "_a\nb_", "_a\nb_"},
        {&C::removeStarPattern, "*bold* and *more*", "bold and more"},
        {&C::removeAmpersandPattern, "&bold& text", "bold text"},
        {&C::removeAmpersandPattern, "&a&b& c&", "ab c&"},
        {&C::removeHyphenPattern, "-struck- out", "struck out"},
        {&C::removeHyphenPattern, "due -today-", "due today"},
        {&C::removeHyphenPattern, "2024-01-15", "2024-01-15"},
        {&C::removeHyphenPattern, "an e-mail re-do", "an e-mail re-do"},
        {&C::removeHyphenPattern, "\\-kept-", "-kept-"},
        {&C::removeSquarePattern, "[Home]", "Home"},
        {&C::removeSquarePattern, "[[x]]", "x"},
        {&C::removeSquarePattern, "\\[x]", "[x]"},
        {&C::removeSquarePattern, "\\[x] [y]", "[x] y]"},
        {&C::removeBulletPattern, "* one", " one"},
        {&C::removeBulletPattern, "**x", "x"},
        {&C::removeBulletPattern, "- send e-mail on 2024-01-15 -", " send e-mail on 2024-01-15 "},
        {&C::removeVezizuzaColorInfo, "{color:#ff0000}red{color} {color:00ff00}g {color:red}x", "red g {color:red}x"},
    };
    for (const auto& [strip, given, expected] : cases)
        EXPECT_EQ(strip(given), expected) << given.toStdString();
}

TEST(TextConventions, SplitsOnlyAtUnescapedSeparators)
{
    // In "a\,,b" the first comma is escaped and belongs to the item, the second separates, giving
    // "a," and "b". A trailing separator yields an empty last item, and empty text yields one
    // empty item, not an empty list.
    const std::pair<QString, QStringList> comma[] = {
        {"a,b", {"a", "b"}},
        {"a\\,b,c", {"a,b", "c"}},
        {"a\\,,b", {"a,", "b"}},
        {"a,", {"a", ""}},
        {"", {""}},
    };
    for (const auto& [text, items] : comma)
        EXPECT_EQ(C::customSplitComa(text), items) << text.toStdString();
    // This variant splits at commas and tabs alike, and an escaped tab stays in its item without
    // the backslash.
    EXPECT_EQ(C::customSplitComaTab("a\tb,c\\\td"), QStringList({"a", "b", "c\td"}));
    EXPECT_EQ(C::customSplitComa("a\tb"), QStringList({"a\tb"}));
}

TEST(TextConventions, MarkerTablesReadAndWrite)
{
    EXPECT_EQ(C::getImportMenuConstMatch(">"), "GtIcon");
    EXPECT_EQ(C::getExportMenuConstMatch("CheckMarkIcon"), "x");
    EXPECT_EQ(C::getImportTreeConstMatch("[ ]"), "CheckBoxIcon");
    // The tree marker "_" and the empty name stand for each other, so "no icon" survives a round
    // trip.
    EXPECT_EQ(C::getImportTreeConstMatch("_"), "");
    EXPECT_EQ(C::getExportTreeConstMatch(""), "_");
    EXPECT_EQ(C::getExportTreeConstMatch("FolderClosed"), "f");
    // Reading and writing are separate tables and need not mirror each other: ListIcon is written
    // as "=", yet "=" is read as HLinesIcon.
    EXPECT_EQ(C::getExportIPhoneMatch("ListIcon"), "=");
    EXPECT_EQ(C::getIPhoneMatch("="), "HLinesIcon");
    EXPECT_EQ(C::getIPhoneMatch("(>)"), "GtCircledIcon");
    // Unknown markers give empty text rather than an error.
    for (const QString unknown : {"#", "X", "gt"}) {
        EXPECT_EQ(C::getImportMenuConstMatch(unknown), "");
        EXPECT_EQ(C::getImportTreeConstMatch(unknown), "");
        EXPECT_EQ(C::getIPhoneMatch(unknown), "");
    }
    EXPECT_EQ(C::getImportShape("roundRect"), "roundedRectangle");
    EXPECT_EQ(C::getExportShape("roundedRectangle"), "roundRect");
    // Shapes differ from icons here: an unknown one falls back to circle.
    EXPECT_EQ(C::getImportShape("hexagon"), "circle");
    EXPECT_EQ(C::getExportShape("oval"), "circle");
}

TEST(TextConventions, SmallHelpers)
{
    // The switch lies directly above 0x800000: that value still gets white, the next one black.
    EXPECT_EQ(C::getContrastColor(0x800000), "0xffffff");
    EXPECT_EQ(C::getContrastColor(0x800001), "0x000000");
    EXPECT_EQ(C::getContrastColor(0), "0xffffff");
    EXPECT_EQ(C::getContrastColor(0xffffff), "0x000000");
    EXPECT_EQ(C::replaceCharAtIndex("abc", "", 1), "ac");
    EXPECT_EQ(C::replaceCharAtIndex("abc", "Z", 0), "Zbc");
    // An index equal to the length appends, and an empty replacement, as above, deletes the
    // character.
    EXPECT_EQ(C::replaceCharAtIndex("abc", "d", 3), "abcd");
    EXPECT_EQ(C::replace("a-b-c", "-", ""), "abc");
    // Text of child elements is left out and the element's own pieces are joined, so "a" and "b"
    // around <q> give "ab".
    EXPECT_EQ(C::getTextValue(BmmlFixture::parse("<p><q>inner</q></p>")), "");
    EXPECT_EQ(C::getTextValue(BmmlFixture::parse("<p>a<q>inner</q>b</p>")), "ab");
    EXPECT_EQ(C::getTextValue({}), "");
}
