/*
 * Checks the splitter first on lines that split well, comparing words and quote marks together,
 * then on lines that give no words or an error.
 */
#include "ScriptLine.h"

#include <gtest/gtest.h>

TEST(ScriptLine, SplitsWordsAndQuotedTexts)
{
    struct Case {
        const char* line;
        QStringList words;
        QList<bool> quoted;
    };
    // In the third line the escaped quotes and the doubled backslash each come out as one
    // character; the last shows 12 with and without quotes.
    const Case cases[] = {
        {"tap \"My Mockups\"", {"tap", "My Mockups"}, {false, true}},
        {"  drag 1 2   3 4 ", {"drag", "1", "2", "3", "4"}, {false, false, false, false, false}},
        {R"(type "say \"hi\" \\ o")", {"type", R"(say "hi" \ o)"}, {false, true}},
        {"expect \"\"", {"expect", ""}, {false, true}},
        {"tap \"12\" 12", {"tap", "12", "12"}, {false, true, false}},
    };
    for (const Case& c : cases) {
        const ScriptLine line = splitScriptLine(QString::fromUtf8(c.line));
        EXPECT_TRUE(line.error.isEmpty()) << c.line;
        EXPECT_EQ(line.words, c.words) << c.line;
        EXPECT_EQ(line.quoted, c.quoted) << c.line;
    }
}

TEST(ScriptLine, SkipsBlankAndCommentLinesAndRefusesAnOpenQuote)
{
    EXPECT_TRUE(splitScriptLine(QString()).isEmpty());
    EXPECT_TRUE(splitScriptLine(QStringLiteral("   ")).isEmpty());
    EXPECT_TRUE(splitScriptLine(QStringLiteral("# tap \"Ok\"")).isEmpty());
    const ScriptLine open = splitScriptLine(QStringLiteral("expect \"Welcome"));
    // False on two counts: the word before the quote is kept, and the error is set.
    EXPECT_FALSE(open.isEmpty());
    EXPECT_FALSE(open.error.isEmpty());
}
