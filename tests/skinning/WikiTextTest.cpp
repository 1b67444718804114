/*
 * Checks the wiki markup from stored text to what is shown: parse splits it into runs with a look
 * each, format turns it into plain text with ranges, and measure sizes the result. Most cases
 * stand in tables that pair a stored text with its expected runs. Both sides go through one
 * function that writes runs as a short string, so a failure shows the two readings next to each
 * other. The last test covers how the text is taken out of an XML node.
 */
#include "skinning/wiki/WikiText.h"
#include "base/XmlIO.h"
#include "skinning/wiki/DisplayUtil.h"

#include <QTextCharFormat>

#include <gtest/gtest.h>

namespace {

const QColor kLink = QColor::fromRgb(WikiText::kLinkColor);
const QColor kGrey = QColor::fromRgb(WikiText::kDisabledColor);
const QColor kRed = QColor::fromRgb(0xFF0000);

WikiText::Run plain(const QString& text)
{
    // Fields that are not named keep their defaults. An invalid colour or a size that is not a
    // number means that the run sets none.
    return {.text = text};
}
WikiText::Run bold(const QString& text)
{
    return {.text = text, .bold = true};
}
WikiText::Run underlined(const QString& text)
{
    return {.text = text, .underline = true};
}
// A link brings both the underline and the link colour; bold is the one look a test may add to it.
WikiText::Run link(const QString& text, bool isBold = false)
{
    return {.text = text, .bold = isBold, .underline = true, .color = kLink};
}
WikiText::Run coloured(const QString& text, const QColor& color)
{
    return {.text = text, .color = color};
}
WikiText::Run sized(const QString& text, double size)
{
    return {.text = text, .pixelSize = size};
}

// Writes each run as its text, a bar and its looks: bold "now" gives [now|b], red "go" gives
// [go|#ff0000] and "Big" at 20 gives [Big|@20]. Comparing strings also avoids comparing unset
// sizes, since NaN is not equal even to itself.
std::string describe(const QList<WikiText::Run>& runs)
{
    QString out;
    for (const WikiText::Run& run : runs) {
        // Replaces in a copy, because replace changes the string it is called on. Line breaks are
        // escaped to keep a failure message on one line.
        out += u"[" + QString(run.text).replace(u'\n', u"\\n"_qs) + u"|";
        if (run.bold)
            out += u"b";
        if (run.underline)
            out += u"u";
        if (run.color.isValid())
            out += run.color.name();
        if (!std::isnan(run.pixelSize))
            out += u"@" + QString::number(run.pixelSize);
        out += u"]";
    }
    return out.toStdString();
}

} // namespace

TEST(WikiText, MarkupBecomesRuns)
{
    // Each pair holds the stored text and its runs. In "*a [b* c]" the star opens bold and the
    // bracket a link, so "b" has both. The second star then ends the link, the innermost look, and
    // "]" ends the bold, which leaves " c" bold. A line feed inside a bold part becomes a plain
    // run between two bold ones, and the other kinds of line break also come out as a line feed.
    const std::pair<QString, QList<WikiText::Run>> cases[] = {
        {u""_qs, {}},
        {u"Save *now*"_qs, {plain(u"Save "_qs), bold(u"now"_qs)}},
        // A bold, link or disabled marker opens only after a blank, "(", a line start or a tag.
        {u"Save*now*"_qs, {plain(u"Save*now*"_qs)}},
        {u"for*now* (*yes*)"_qs, {plain(u"for*now* ("_qs), bold(u"yes"_qs), plain(u")"_qs)}},
        {u"-- note"_qs, {plain(u" note"_qs)}},
        {u"go -later-"_qs, {plain(u"go "_qs), coloured(u"later"_qs, kGrey)}},
        {u"a-b-c"_qs, {plain(u"a-b-c"_qs)}},
        {u"*[Home]*"_qs, {link(u"Home"_qs, true)}},
        {u"[*Home*]"_qs, {link(u"Home"_qs, true)}},
        {u"*a*[b]"_qs, {bold(u"a"_qs), link(u"b"_qs)}},
        {u"x[b]"_qs, {plain(u"x[b]"_qs)}},
        {u"{COLOR:##FF0000}go{Color}"_qs, {coloured(u"go"_qs, kRed)}},
        {u"{size:20}Big{size}"_qs, {sized(u"Big"_qs, 20)}},
        {u"&under&"_qs, {underlined(u"under"_qs)}},
        {u"%under%"_qs, {underlined(u"under"_qs)}},
        {u"50 % off, 20 % more"_qs, {plain(u"50 % off, 20 % more"_qs)}},
        {u"Q&A"_qs, {plain(u"Q&A"_qs)}},
        {u"Q&A *x*"_qs, {plain(u"Q&A "_qs), bold(u"x"_qs)}},
        {u"*one\ntwo*"_qs, {bold(u"one"_qs), plain(u"\n"_qs), bold(u"two"_qs)}},
        {u"*a* *b*"_qs, {bold(u"a"_qs), plain(u" "_qs), bold(u"b"_qs)}},
        // Unterminated markers stay as typed; a run never crosses a carriage return.
        {u"*open [half"_qs, {plain(u"*open [half"_qs)}},
        {u"*one\rtwo*"_qs, {plain(u"*one\ntwo*"_qs)}},
        {u"{color:FF0000}never closed"_qs, {plain(u"{color:FF0000}never closed"_qs)}},
        // Overlapping markers: a closing marker ends the innermost look.
        {u"*a [b* c]"_qs, {bold(u"a "_qs), link(u"b"_qs, true), bold(u" c"_qs)}},
        // The inner marker's colour wins.
        {u"{color:FF0000}x [y]{color}"_qs, {coloured(u"x "_qs, kRed), link(u"y"_qs)}},
        // Angle brackets, entities and markup-like text show as typed.
        {u"a<b> &lt;"_qs, {plain(u"a<b> &lt;"_qs)}},
        {u"<span color=\"red\">x</span><br/>"_qs, {plain(u"<span color=\"red\">x</span><br/>"_qs)}},
        {u"\r\nx"_qs, {plain(u"\nx"_qs)}},
        // Texts with no marker at all, and those whose one special character is a line break.
        {u"Item 12"_qs, {plain(u"Item 12"_qs)}},
        {u"(a) <b> c] d)"_qs, {plain(u"(a) <b> c] d)"_qs)}},
        {u"a\u2028b"_qs, {plain(u"a\nb"_qs)}},
        {u"a\nb"_qs, {plain(u"a\nb"_qs)}},
    };
    // A failed case does not stop the loop, so one run reports all cases that differ.
    for (const auto& [stored, runs] : cases)
        EXPECT_EQ(describe(WikiText::parse(stored)), describe(runs)) << stored.toStdString();
}

TEST(WikiText, HostileColourAndSizeValuesGiveNoLook)
{
    // A value that cannot be used costs only the look: the tags still disappear and "x" stays as
    // plain text. Short hex is read as a number, so "f0" is 0x0000F0, a blue, and not a shorthand.
    // The size 999999 is cut to kMaxPixelSize, while 1e308 gives no size at all. Blanks around a
    // number are accepted.
    const std::pair<QString, QList<WikiText::Run>> cases[] = {
        {u"{color:red}x{color}"_qs, {plain(u"x"_qs)}},
        {u"{color:FF0000\" onload=\"y}x{color}"_qs, {plain(u"x"_qs)}},
        {u"{color:1234567}x{color}"_qs, {plain(u"x"_qs)}},
        {u"{color:}x{color}"_qs, {plain(u"x"_qs)}},
        {u"{color:f0}x{color}"_qs, {coloured(u"x"_qs, QColor::fromRgb(0xF0))}},
        {u"{size:-4}x{size}"_qs, {plain(u"x"_qs)}},
        {u"{size:0}x{size}"_qs, {plain(u"x"_qs)}},
        {u"{size:nan}x{size}"_qs, {plain(u"x"_qs)}},
        {u"{size:1e308}x{size}"_qs, {plain(u"x"_qs)}},
        {u"{size:20px; color:red}x{size}"_qs, {plain(u"x"_qs)}},
        {u"{size:999999}x{size}"_qs, {sized(u"x"_qs, WikiText::kMaxPixelSize)}},
        {u"{size: 12.5 }x{size}"_qs, {sized(u"x"_qs, 12.5)}},
        // The characters the converter works with cannot be smuggled in.
        {QString(u"\uFDD0<0>\uFDD1x"_qs), {plain(u"\uFFFD<0>\uFFFDx"_qs)}},
    };
    for (const auto& [stored, runs] : cases)
        EXPECT_EQ(describe(WikiText::parse(stored)), describe(runs)) << stored.toStdString();
}

TEST(WikiText, FormatGivesPlainTextWithRangesOverIt)
{
    // The shown text is "Go now", a line break and "big". "now" starts at 3, the break is at 6 and
    // "big" starts at 7. Parts without a look get no range, and the link with a size inside it
    // becomes one range that carries both.
    const WikiTextHook::FormattedText shown = WikiTextHook::format(u"Go *now*\n[{size:30}big{size}]"_qs);
    EXPECT_EQ(shown.text, u"Go now\nbig"_qs);
    ASSERT_EQ(shown.ranges.size(), 2);
    EXPECT_EQ(shown.ranges[0].start, 3);
    EXPECT_EQ(shown.ranges[0].length, 3);
    EXPECT_EQ(shown.ranges[0].format.fontWeight(), QFont::Bold);
    EXPECT_FALSE(shown.ranges[0].format.fontUnderline());
    EXPECT_EQ(shown.ranges[1].start, 7);
    EXPECT_EQ(shown.ranges[1].length, 3);
    EXPECT_TRUE(shown.ranges[1].format.fontUnderline());
    EXPECT_EQ(shown.ranges[1].format.foreground().color(), kLink);
    EXPECT_EQ(shown.ranges[1].format.intProperty(QTextFormat::FontPixelSize), 30);
}

TEST(WikiText, MeasureFollowsTheLooks)
{
    TextFormat base;
    base.pixelSize = 12;
    const QSizeF plainSize = WikiText::measure(u"Title"_qs, base);
    const QSizeF bigSize = WikiText::measure(u"{size:36}Title{size}"_qs, base);
    // Size 36 is three times the base of 12. Asking only for more than twice the room leaves space
    // for fonts that do not scale exactly.
    EXPECT_GT(bigSize.width(), plainSize.width() * 2);
    EXPECT_GT(bigSize.height(), plainSize.height() * 2);
    // The markup itself takes no room.
    EXPECT_DOUBLE_EQ(WikiText::measure(u"&Title&"_qs, base).width(), plainSize.width());
    // The longer second line must not count, so the width equals that of "Title" alone.
    EXPECT_DOUBLE_EQ(WikiText::firstLineWidth(u"Title\nmuch longer line"_qs, base), plainSize.width());
    // Two lines take twice the height of one; the half pixel allows for rounding in the font's
    // line height.
    EXPECT_NEAR(WikiText::measure(u"one\ntwo"_qs, base).height(), plainSize.height() * 2, 0.5);
}

TEST(DisplayUtil, TextOfADataNode)
{
    // Each entry holds the XML, the child's name and the expected text. The child is used only if
    // exactly one has that name; otherwise the node's own text counts, without that of its
    // children, so the second case gives "own" and not "ownab". An empty name also asks for the
    // node's own text.
    const std::tuple<QString, QString, QString> cases[] = {
        {u"<data><label>Hi *there*</label></data>"_qs, u"label"_qs, u"Hi *there*"_qs},
        // Two children of that name, or none: the node's own text pieces.
        {u"<data>own<label>a</label><label>b</label></data>"_qs, u"label"_qs, u"own"_qs},
        {u"<data><title>a</title></data>"_qs, u"label"_qs, QString()},
        {u"<label>plain</label>"_qs, u"label"_qs, u"plain"_qs},
        {u"<label>plain</label>"_qs, QString(), u"plain"_qs},
        {u"<label/>"_qs, QString(), QString()},
    };
    for (const auto& [xml, child, text] : cases) {
        const XmlParseResult parsed = parseXml(xml);
        // Fatal, because the root of a failed parse would make the comparison below meaningless.
        ASSERT_TRUE(parsed.ok()) << xml.toStdString();
        EXPECT_EQ(DisplayUtil::getTextNodeValue(parsed.root, child), text) << xml.toStdString();
    }
    // A default node gives an empty text instead of failing. Qt treats null and empty strings as
    // equal here, so the test does not tell them apart.
    EXPECT_EQ(DisplayUtil::getTextNodeValue(XmlNode(), u"label"_qs), QString());
}
