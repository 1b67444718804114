/*
 * Pins the text helpers of StringUtils with tables of inputs and expected results, covering
 * replacement, date wording and parsing, month lookup, address search and the escaping of notes.
 * The tests share no state, and most rows sit where a rule changes its answer.
 */
#include "base/StringUtils.h"

#include <gtest/gtest.h>

TEST(StringUtils, ReplaceScansLeftToRightWithoutOverlaps)
{
    // "aaaa" holds two separate matches, "aaa" one match and a leftover letter. An empty search
    // text returns the input unchanged.
    EXPECT_EQ(StringUtils::replace(QStringLiteral("aaaa"), QStringLiteral("aa"), QStringLiteral("b")), "bb");
    EXPECT_EQ(StringUtils::replace(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b")), "ba");
    EXPECT_EQ(StringUtils::replace(QStringLiteral("aaa"), QString(), QStringLiteral("b")), "aaa");
    EXPECT_EQ(StringUtils::remove(QStringLiteral("<?xml?><a/><?xml?>"), QStringLiteral("<?xml?>")), "<a/>");
}

TEST(StringUtils, FormatDateWordsTheAge)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
    // Ages are rounded: 59.6 seconds still reads as 60 seconds, 89 as one minute and 90 as two. A
    // negative age lies in the future and loses the "ago", so 36 hours ahead, one and a half days,
    // becomes "2 days".
    const std::pair<double, const char*> cases[] = {
        {9, "Now"},
        {10, "10 seconds ago"},
        {59.6, "60 seconds ago"},
        {89, "1 min ago"},
        {90, "2 mins ago"},
        {3600, "1 hr ago"},
        {30 * 3600, "1 day ago"},
        {-36 * 3600, "2 days"},
        {-1.4, "Now"},
    };
    for (const auto& [secondsAgo, words] : cases) {
        const QDateTime moment = now.addMSecs(qint64(-secondsAgo * 1000));
        EXPECT_EQ(StringUtils::formatDate(moment, now), QString::fromLatin1(words)) << secondsAgo;
    }
}

TEST(StringUtils, FormatGMTTimeReadsModificationTexts)
{
    const QDate day(2012, 7, 5);
    const std::pair<const char*, QTime> cases[] = {
        {"Jul 5, 2012 10:30 AM", QTime(10, 30)},
        {"Jul 5, 2012 12:30 PM", QTime(12, 30)},
        {"Jul 5, 2012 12:30 AM", QTime(0, 30)},
        {"Jul 5, 2012 10:30:15 PM", QTime(10, 30)},
        {"July 5, 2012 2:05 PM", QTime(14, 5)},
    };
    for (const auto& [text, time] : cases) {
        const QDateTime read = StringUtils::formatGMTTime(QString::fromLatin1(text));
        EXPECT_EQ(read, QDateTime(day, time)) << text;
    }
    // A day past the month's end rolls over, so December 32 becomes January 1 of the next year.
    EXPECT_EQ(
        StringUtils::formatGMTTime(QStringLiteral("Dec 32, 2012 1:00 AM")), QDateTime(QDate(2013, 1, 1), QTime(1, 0)));
    for (const char* text : {"", "Jul", "Jul 5 10:30", "Jul x, 2012 10:30 AM", "Jul 5, 2012 10:xx AM"})
        EXPECT_FALSE(StringUtils::formatGMTTime(QString::fromLatin1(text)).isValid()) << text;
}

TEST(StringUtils, CalculateMonthTakesTheFirstNameThatContainsTheText)
{
    // Months count from 0 and 12 means not found. "Ma" stops at March before May, the empty text
    // is contained in January already, and "jan" fails because case matters.
    const std::pair<const char*, int> cases[] = {{"Ma", 2}, {"Ju", 5}, {"Jul", 6}, {"", 0}, {"Foo", 12}, {"jan", 12}};
    for (const auto& [name, month] : cases)
        EXPECT_EQ(StringUtils::calculateMonth(QString::fromLatin1(name)), month) << name;
}

TEST(StringUtils, ValidateEmailRegFindsAnAddressAnywhere)
{
    EXPECT_TRUE(StringUtils::validateEmailReg(QStringLiteral("write to ann.lee@mail.example.org today")));
    EXPECT_TRUE(StringUtils::validateEmailReg(QStringLiteral("a_b@c-d.info")));
    EXPECT_FALSE(StringUtils::validateEmailReg(QStringLiteral("ann.example.org")));
    EXPECT_FALSE(StringUtils::validateEmailReg(QStringLiteral("ann@example.c")));
}

TEST(NotesText, EscapesPerUtf16Unit)
{
    // Units below 256 become %XX and larger ones %uXXXX, so the emoji, a surrogate pair, takes two
    // escapes.
    const std::pair<QString, QString> cases[] = {
        {"a b", "a%20b"},
        {"é", "%E9"},
        {"€", "%u20AC"},
        {"x@y*_+-./z", "x@y*_+-./z"},
        {"100%\n", "100%25%0A"},
        {QString::fromUtf8("😀"), "%uD83D%uDE00"},
    };
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(StringUtils::escapeText(typed), stored);
        EXPECT_EQ(StringUtils::unescapeText(stored), typed);
    }
}

TEST(NotesText, UnescapeLeavesIncompleteSequences)
{
    // A percent sign starts an escape only with two hex digits or with u and four; otherwise it
    // stays as typed.
    const std::pair<QString, QString> cases[] = {
        {"50%", "50%"},
        {"%4", "%4"},
        {"%zz1", "%zz1"},
        {"%u12", "%u12"},
        {"%u12G4", "%u12G4"},
        {"%41%u0042", "AB"},
        {"plain", "plain"},
    };
    for (const auto& [stored, read] : cases)
        EXPECT_EQ(StringUtils::unescapeText(stored), read) << stored.toStdString();
}

TEST(DateText, ReadsBackWhatItWrites)
{
    const QDateTime moment(QDate(2013, 1, 7), QTime(9, 5, 3));
    const QString text = StringUtils::formatDateText(moment);
    // The offset after GMT depends on the machine's time zone, so only both ends are compared.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Mon Jan 7 09:05:03 GMT"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" 2013")));
    EXPECT_EQ(StringUtils::parseDateText(text), moment);
    // An offset of +0100 puts 09:05:03 at 08:05:03 UTC.
    EXPECT_EQ(StringUtils::parseDateText(QStringLiteral("Mon Jan 7 09:05:03 GMT+0100 2013")).toUTC(),
        QDateTime(QDate(2013, 1, 7), QTime(8, 5, 3), Qt::UTC));
    EXPECT_FALSE(StringUtils::parseDateText(QStringLiteral("Jul 5, 2012 10:30 AM")).isValid());
    EXPECT_EQ(StringUtils::formatCalendarDate(moment), QStringLiteral("7 Jan, 2013"));
}
