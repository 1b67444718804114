/*
 * Turns dates and free text into stored or displayed texts and reads stored ones back. Two pairs
 * depend on each other: unescapeText undoes escapeText, and parseDateText reads what
 * formatDateText writes, so a change to one side needs its match in the other. formatGMTTime reads
 * a further date form, leaving its month and hour words to calculateMonth and calculateTime. Month
 * names come from monthArray throughout, in English whatever the locale.
 */
#include "base/StringUtils.h"

#include "base/Numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// Monday comes first because QDate::dayOfWeek counts from 1 for Monday.
const char* const kShortWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Tests ASCII ranges by hand, since QChar's letter test would also pass accented letters. The
// percent sign is not in the list: it becomes %25, so unescapeText can tell a literal one from an
// escape.
bool staysUnescaped(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return true;
    return QStringView(u"@*_+-./").contains(QChar(c));
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

/// The value of `count` hexadecimal digits at `from`, or -1 when they are not all there.
int hexAt(const QString& text, qsizetype from, int count)
{
    if (from + count > text.size())
        return -1;
    // At most four digits are asked for, so the value stays within 0xFFFF and -1 remains free to
    // mean failure.
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = hexValue(text.at(from + i));
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The month counts from 1 and must lie in 1 to 12, as it indexes the list directly.
QString shortMonth(int month)
{
    return StringUtils::monthArray().at(month - 1).left(3);
}

/// A whole number written as decimal digits with an optional sign, or nothing.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

const QStringList& StringUtils::monthArray()
{
    static const QStringList months = {
        QStringLiteral("January"),
        QStringLiteral("February"),
        QStringLiteral("March"),
        QStringLiteral("April"),
        QStringLiteral("May"),
        QStringLiteral("June"),
        QStringLiteral("July"),
        QStringLiteral("August"),
        QStringLiteral("September"),
        QStringLiteral("October"),
        QStringLiteral("November"),
        QStringLiteral("December"),
    };
    return months;
}

QString StringUtils::remove(const QString& text, const QString& part)
{
    return replace(text, part, QString());
}

QString StringUtils::replace(const QString& text, const QString& part, const QString& replacement)
{
    // An empty part would match at every position without moving `at`, and the loop would never
    // end.
    if (part.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        // Matches are sought in the source text, never in the result, so an inserted replacement
        // is not scanned again: "aaa" with "aa" replaced by "b" gives "ba".
        if (QStringView(text).mid(at).startsWith(part)) {
            result += replacement;
            at += part.size();
        } else {
            result += text.at(at);
            ++at;
        }
    }
    return result;
}

QString StringUtils::formatDate(const QDateTime& moment, const QDateTime& now)
{
    const double signedSeconds = double(now.toMSecsSinceEpoch() - moment.toMSecsSinceEpoch()) / 1000.0;
    const bool past = signedSeconds > 0;
    const double d = std::abs(signedSeconds);
    if (d < 10)
        return QStringLiteral("Now");

    struct Unit {
        double limit;
        double seconds;
        const char* one;
        const char* many;
    };
    static constexpr Unit kUnits[] = {
        {60, 1, " second", " seconds"},
        {3600, 60, " min", " mins"},
        {86400, 3600, " hr", " hrs"},
        {INFINITY, 86400, " day", " days"},
    };
    for (const Unit& unit : kUnits) {
        // The limit is compared before rounding, so 59.7 seconds still falls in the first row and
        // reads "60 seconds". The infinite last limit catches whatever is left.
        if (d >= unit.limit)
            continue;
        // Rounds to the nearest unit, halves upwards: 90 seconds are 1.5 minutes and give "2
        // mins", 89 seconds give "1 min".
        const qint64 n = Numbers::round(d / unit.seconds);
        QString result = QString::number(n) + QLatin1String(n > 1 ? unit.many : unit.one);
        if (past)
            result += QLatin1String(" ago");
        return result;
    }
    return {};
}

QDateTime StringUtils::formatGMTTime(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString written = text;
    // Brings the text to one date piece and one time piece with a single blank between: "Jul 5,
    // 2012 10:30 AM" becomes "Jul-5-2012 10:30:AM". Text without an upper-case marker must already
    // have that shape.
    if (written.contains(QLatin1String("AM")) || written.contains(QLatin1String("PM"))) {
        written.replace(QLatin1String(", "), QLatin1String("-"));
        const qsizetype blank = written.indexOf(QLatin1Char(' '));
        if (blank >= 0)
            written[blank] = QLatin1Char('-');
        qsizetype marker = written.indexOf(QLatin1String(" AM"));
        if (marker < 0)
            marker = written.indexOf(QLatin1String(" PM"));
        if (marker >= 0)
            written[marker] = QLatin1Char(':');
    }

    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    static const QRegularExpression dateSeparators(QStringLiteral("[- ,/]"));
    static const QRegularExpression timeSeparators(QStringLiteral("[: /]"));
    const QStringList pieces = written.split(whiteSpace, Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return {};
    const QStringList dateParts = pieces.at(0).split(dateSeparators);
    const QStringList timeParts = pieces.at(1).split(timeSeparators);
    if (dateParts.size() < 3 || timeParts.size() < 3)
        return {};

    // The month is an offset from January and the day an offset from the first, so 31 June becomes
    // 1 July. Adding months to a first of the month never shortens the day.
    const int month = calculateMonth(dateParts.at(0));
    const std::optional<int> day = wholeNumber(dateParts.at(1));
    const std::optional<int> year = wholeNumber(dateParts.at(2));
    const std::optional<int> hour = wholeNumber(timeParts.at(0));
    const std::optional<int> minute = wholeNumber(timeParts.at(1));
    if (!day || !year || !hour || !minute)
        return {};

    // Values beyond their range roll over into the next unit, as a calendar does.
    const QDate date = QDate(*year, 1, 1).addMonths(month).addDays(*day - 1);
    if (!date.isValid())
        return {};
    // The third time piece is either the marker or something like seconds; the latter leaves the
    // hour alone and is not added to the result.
    const int hour24 = calculateTime(timeParts.at(2).toUpper(), *hour);
    return QDateTime(date, QTime(0, 0)).addSecs(qint64(hour24) * 3600 + qint64(*minute) * 60);
}

int StringUtils::calculateMonth(const QString& name)
{
    const QStringList& months = monthArray();
    // The first match in calendar order wins, so "Ma" gives March (2), not May.
    for (int i = 0; i < months.size(); ++i) {
        if (months.at(i).contains(name))
            return i;
    }
    return 12;
}

int StringUtils::calculateTime(const QString& word, int hour)
{
    if (word == u"AM")
        return hour == 12 ? 0 : hour;
    if (word == u"PM")
        return hour == 12 ? 12 : hour + 12;
    return hour;
}

bool StringUtils::validateEmailReg(const QString& text)
{
    // The pattern is not anchored, so surrounding text is allowed and an ending longer than four
    // letters passes on its first four. Question marks and asterisks count as ordinary characters,
    // and a lone asterisk may be the ending.
    static const QRegularExpression address(
        QStringLiteral("[A-Za-z0-9_?*.\\-]+@[A-Za-z0-9_?\\-*]+\\.([A-Za-z?]{2,4}|\\*)"));
    return address.match(text).hasMatch();
}

QString StringUtils::escapeText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // Works on UTF-16 units, so a character outside the basic plane becomes two escapes: U+1F600
    // gives %uD83D%uDE00, which unescapeText joins again.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Upper-casing is applied to the digits but not to the "%u" prefix, because unescapeText
        // recognises only a lower-case u.
        if (staysUnescaped(u))
            result += c;
        else if (u < 256)
            result += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        else
            result += QStringLiteral("%u") + QStringLiteral("%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
    }
    return result;
}

QString StringUtils::unescapeText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (c == u'%') {
            if (at + 1 < text.size() && text.at(at + 1) == u'u') {
                const int value = hexAt(text, at + 2, 4);
                if (value >= 0) {
                    result += QChar(char16_t(value));
                    at += 6;
                    continue;
                }
            }
            // When neither form is complete, just the percent sign is copied and scanning resumes
            // behind it, so "%%41" gives "%A". Decoded characters are not read again: "%2541"
            // gives "%41".
            const int value = hexAt(text, at + 1, 2);
            if (value >= 0) {
                result += QChar(char16_t(value));
                at += 3;
                continue;
            }
        }
        result += c;
        ++at;
    }
    return result;
}

QString StringUtils::formatDateText(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    const QDate date = local.date();
    // Minutes east of UTC. The sign is written apart from the digits, so -210 gives "GMT-0330" and
    // an offset under an hour keeps its minus.
    const int offset = local.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("GMT%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    // The moment must be valid, since weekday and month serve as indices. The year is padded to
    // the four digits parseDateText requires.
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(QLatin1String(kShortWeekdays[date.dayOfWeek() - 1]), shortMonth(date.month()))
        .arg(date.day())
        .arg(local.time().toString(QStringLiteral("HH:mm:ss")), zone)
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QDateTime StringUtils::parseDateText(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*[A-Za-z]{3} ([A-Za-z]{3}) (\\d{1,2}) (\\d{2}):(\\d{2}):(\\d{2}) "
                       "(?:GMT|UTC)([+-])(\\d{2})(\\d{2}) (\\d{4})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);

    int month = 0;
    for (int i = 1; i <= 12; ++i) {
        if (shortMonth(i) == match.captured(1))
            month = i;
    }
    // The weekday name is not compared with the date. An unknown month name leaves month at 0,
    // which is refused below.
    const QDate date(match.captured(9).toInt(), month, match.captured(2).toInt());
    const QTime time(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(5).toInt());
    if (month == 0 || !date.isValid() || !time.isValid())
        return {};
    const int sign = match.captured(6) == u"-" ? -1 : 1;
    // Seconds east of UTC: "-0330" gives -(3 * 3600 + 30 * 60) = -12600.
    const int offset = sign * (match.captured(7).toInt() * 3600 + match.captured(8).toInt() * 60);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
}

QString StringUtils::formatCalendarDate(const QDateTime& moment)
{
    // Converts before taking the date, as the day can differ: 23:30 UTC on 5 March is 6 March at
    // GMT+0100.
    const QDate date = moment.toLocalTime().date();
    return QStringLiteral("%1 %2, %3").arg(date.day()).arg(shortMonth(date.month())).arg(date.year());
}
