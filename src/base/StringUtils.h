#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

/// Small text operations that several screens share, and the stored text forms of notes and dates.
class StringUtils {
public:
    /// "January" to "December"; comment entries show the first three letters.
    static const QStringList& monthArray();

    /// Every occurrence of `part` removed, scanning left to right without overlaps.
    static QString remove(const QString& text, const QString& part);
    /// Every occurrence of `part` replaced, scanning left to right without overlaps; an empty part matches nowhere.
    static QString replace(const QString& text, const QString& part, const QString& replacement);

    /// How long ago (or ahead) the moment is: "Now", "10 seconds ago", "2 mins ago", "1 hr ago", "2 days".
    static QString formatDate(const QDateTime& moment, const QDateTime& now = QDateTime::currentDateTime());

    /// The local date and time in a modification text such as "Jul 5, 2012 10:30 AM"; invalid when the text
    /// holds none.
    static QDateTime formatGMTTime(const QString& text);
    /// The index of the first month whose name contains the text (case counts), January 0; 12 when none does.
    static int calculateMonth(const QString& name);
    /// The hour on a 24-hour clock: "AM" makes 12 into 0, "PM" adds 12 except to 12; other words keep it.
    static int calculateTime(const QString& word, int hour);

    /// Whether somewhere in the text stands something shaped like an e-mail address.
    static bool validateEmailReg(const QString& text);

    /// The stored form of free text in notes and BMML: letters, digits and @*_+-./ stay, every other UTF-16
    /// unit becomes %XX below 256 and %uXXXX above, in upper-case hexadecimal.
    static QString escapeText(const QString& text);
    /// The reverse of `escapeText`; what is not a complete escape stays as it stands.
    static QString unescapeText(const QString& text);

    /// The date text of local files: "Mon Jan 7 09:05:03 GMT+0100 2013", in local time.
    static QString formatDateText(const QDateTime& moment);
    /// Reads `formatDateText`'s form back (and ISO 8601); invalid for any other text.
    static QDateTime parseDateText(const QString& text);
    /// The calendar date of document rows and comment entries: "5 Mar, 2013", in local time.
    static QString formatCalendarDate(const QDateTime& moment);

    StringUtils() = delete;
};
