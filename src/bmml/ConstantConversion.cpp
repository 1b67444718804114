/*
 * Translates between BMML's text conventions and the document model with lookup tables, regular
 * expressions and small character scanners. One helper, `paired`, searches the tables in both
 * directions, and the callers choose the answer for an unknown name. The underscore, hyphen, star
 * and ampersand strippers differ in their pattern and share `stripRuns`. Brackets, outer hyphens
 * and separators are scanned character by character, as their rules depend on neighbours or on
 * earlier input. Nothing is kept between calls but the compiled patterns.
 */
#include "bmml/ConstantConversion.h"

#include "base/Numbers.h"
#include "base/StringUtils.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using NamePair = ConstantConversion::NamePair;

constexpr NamePair kShapes[] = {
    {u"rectangle", u"rectangle"},
    {u"roundRect", u"roundedRectangle"},
    {u"dottedRect", u"dottedRect"},
    {u"circle", u"circle"},
    {u"diamond", u"diamond"},
    {u"star", u"star"},
    {u"parallelogram", u"parallelogram"},
    {u"triangle", u"triangle"},
};

constexpr NamePair kMenuMarkers[] = {{u">", u"GtIcon"}, {u"o", u"DotIcon"}, {u"x", u"CheckMarkIcon"}};

// Case matters: "F" and "f" name different icons. Each icon name must stay unique in the table,
// since the backward search takes the first row that fits.
constexpr NamePair kTreeMarkers[] = {
    {u"F", u"FolderIcon"},
    {u"f", u"FolderClosed"},
    {u"[+]", u"SquaredPlusIcon"},
    {u"[-]", u"SquaredMinusIcon"},
    {u"[x]", u"CheckBoxCheckedIcon"},
    {u"[ ]", u"CheckBoxIcon"},
    {u">", u"RightTriangleIcon"},
    {u"v", u"DownTriangleIcon"},
    {u"-", u"FileIcon"},
    {u"_", u""},
};

constexpr NamePair kIPhoneMarkers[] = {
    {u"+", u"CircledPlusIcon"},
    {u"-", u"CircledMinusIcon"},
    {u"*", u"DotIcon"},
    {u"=", u"HLinesIcon"},
    {u"v", u"CheckMarkIcon"},
    {u"(>)", u"GtCircledIcon"},
    {u">", u"GtIcon"},
};

/// Removes the markers of every run the pattern finds; the first capture is the run's content. A run with a
/// backslash right before it gives back the text as it was given, less that backslash.
QString stripRuns(const QString& text, const QRegularExpression& run, QChar marker)
{
    QString result;
    qsizetype from = 0;
    QRegularExpressionMatchIterator matches = run.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const qsizetype start = match.capturedStart(0);
        // The escape is checked for each run, and an escaped one discards what was already
        // stripped: "_a_ \_b_" comes back as "_a_ _b_", not as "a _b_".
        if (start > 0 && text.at(start - 1) == u'\\')
            return QString(text).remove(start - 1, 1);
        result += QStringView(text).mid(from, start - from);
        // Only the ampersand pattern lets its content hold the marker: "&a&b&" captures "a&b",
        // which becomes "ab" here.
        result += match.captured(1).remove(marker);
        from = match.capturedEnd(0);
    }
    result += QStringView(text).mid(from);
    return result;
}

// "a,b\,c," gives "a", "b,c" and "". The backslash is already in the item when the separator
// arrives, and the separator overwrites it. Other backslashes stay, and empty items are kept, so
// later items do not shift.
QStringList splitUnescaped(const QString& text, QStringView separators)
{
    QStringList items;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (separators.contains(c)) {
            if (!current.isEmpty() && current.back() == u'\\') {
                current.back() = c;
                continue;
            }
            items.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    items.append(current);
    return items;
}

} // namespace

QString ConstantConversion::getTextValue(const XmlNode& element)
{
    QString text;
    if (element.isNull())
        return text;
    for (const XmlNode& child : element.children()) {
        if (child.isText())
            text += child.value();
    }
    return text;
}

qint64 ConstantConversion::getWholeNumber(const QString& text)
{
    // The bound lies well inside qint64 and below 2^53, so the clamped value converts exactly. NaN
    // and infinity are caught before the cast and give 0.
    constexpr double kBound = 1e15;
    const double value = Numbers::parse(text, 0);
    return std::isfinite(value) ? qint64(std::trunc(std::clamp(value, -kBound, kBound))) : 0;
}

QString ConstantConversion::getColorNumber(const QString& text)
{
    // The cast to 32 bits wraps, so a parsed -1 is written as "4294967295".
    return QString::number(quint32(getWholeNumber(text)));
}

std::pair<QString, QString> ConstantConversion::getImportIcon(const QString& value)
{
    // Unescaping comes first because the separator itself may be written as "%7C", as
    // `getExportIcon` does. A third part after another "|" is ignored.
    const QString icon = StringUtils::unescapeText(value);
    return {icon.section(u'|', 0, 0), icon.section(u'|', 1, 1)};
}

QString ConstantConversion::getExportIcon(const QString& icon, const QString& size)
{
    // The names of the icon library hold nothing that escaping changes; names of pictures may hold blanks and
    // escapes of their own, which import unescapes.
    return StringUtils::escapeText(icon) + QStringLiteral("%7C") + (size.isEmpty() ? QStringLiteral("small") : size);
}

QString ConstantConversion::getContrastColor(quint32 color)
{
    // The colour is compared as one number, so its highest byte decides almost alone: 0x7fffff and
    // 0x800000 both give white, 0x800001 gives black.
    return color > 0x800000 ? QStringLiteral("0x000000") : QStringLiteral("0xffffff");
}

std::optional<QString> ConstantConversion::paired(std::span<const NamePair> table, QStringView name, bool backwards)
{
    for (const auto& [bmml, model] : table) {
        if ((backwards ? model : bmml) == name)
            return (backwards ? bmml : model).toString();
    }
    return std::nullopt;
}

QString ConstantConversion::getImportShape(const QString& bmmlShape)
{
    return paired(kShapes, bmmlShape).value_or(WF_CIRCLE);
}

QString ConstantConversion::getExportShape(const QString& shape)
{
    return paired(kShapes, shape, true).value_or(WF_CIRCLE);
}

QString ConstantConversion::getImportMenuConstMatch(const QString& marker)
{
    return paired(kMenuMarkers, marker).value_or(QString());
}

QString ConstantConversion::getExportMenuConstMatch(const QString& icon)
{
    return paired(kMenuMarkers, icon, true).value_or(QString());
}

QString ConstantConversion::getImportTreeConstMatch(const QString& marker)
{
    // "_" and an unknown marker both give "", so the caller cannot tell them apart by the result.
    return paired(kTreeMarkers, marker).value_or(QString());
}

QString ConstantConversion::getExportTreeConstMatch(const QString& icon)
{
    // The table's last row writes "_" for an item without icon.
    return paired(kTreeMarkers, icon, true).value_or(QString());
}

QString ConstantConversion::getIPhoneMatch(const QString& marker)
{
    return paired(kIPhoneMarkers, marker).value_or(QString());
}

QString ConstantConversion::getExportIPhoneMatch(const QString& icon)
{
    // "ListIcon" shares the marker of "HLinesIcon" but has no row of its own, so an item exported
    // with it is read back as "HLinesIcon".
    if (icon == u"ListIcon")
        return QStringLiteral("=");
    return paired(kIPhoneMarkers, icon, true).value_or(QString());
}

QString ConstantConversion::replace(const QString& text, const QString& search, const QString& replacement)
{
    return StringUtils::replace(text, search, replacement);
}

QString ConstantConversion::replaceCharAtIndex(const QString& text, const QString& replacement, qsizetype index)
{
    if (index < 0)
        return text;
    if (index >= text.size())
        return text + replacement;
    return QString(text).replace(index, 1, replacement);
}

namespace {

const QRegularExpression& underScoreRun()
{
    // The content may be empty, so "__" vanishes too, and a pair may sit inside a word: "a_b_c"
    // becomes "abc".
    static const QRegularExpression run(QStringLiteral("_([^_\\n]*)_"));
    return run;
}

} // namespace

QString ConstantConversion::removeUnderScorePattern(const QString& text)
{
    return stripRuns(text, underScoreRun(), u'_');
}

QString ConstantConversion::keepUnderScorePattern(const QString& text)
{
    // Only the first pair is looked at on import: escaped, it leaves the whole text alone.
    const QRegularExpressionMatch first = underScoreRun().match(text);
    // "a_b_c" becomes "a\_b_c". `removeUnderScorePattern` then meets the escaped pair first and
    // returns the text less the backslash.
    return first.hasMatch() ? QString(text).insert(first.capturedStart(0), u'\\') : text;
}

QString ConstantConversion::removeHyphenPattern(const QString& text)
{
    // The look-behind also admits a hyphen after a backslash. Without that, an escaped run would
    // not match and its backslash would stay in the text.
    static const QRegularExpression run(QStringLiteral("(?<![^\\s\\\\])-([^-\\n]*)-"));
    return stripRuns(text, run, u'-');
}

QString ConstantConversion::removeStarPattern(const QString& text)
{
    static const QRegularExpression run(QStringLiteral("\\*([^*\\n]*)\\*"));
    return stripRuns(text, run, u'*');
}

QString ConstantConversion::removeAmpersandPattern(const QString& text)
{
    // The content may hold no white space, so "a & b & c" stays as it is.
    static const QRegularExpression run(QStringLiteral("&(\\S*)&"));
    return stripRuns(text, run, u'&');
}

QString ConstantConversion::removeSquarePattern(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // Carries the last escape forward: "\[a] b]" gives "[a] b]", while "\[a\] [b]" gives "[a] b",
    // because the escaped "]" ends the keeping. A backslash before any other character, or at the
    // end of the text, is kept.
    bool keepClosing = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'\\' && (next == u'[' || next == u']')) {
            keepClosing = next == u'[';
            result += next;
            ++i;
        } else if (c == u'[') {
            continue;
        } else if (c == u']') {
            if (keepClosing)
                result += c;
        } else {
            result += c;
        }
    }
    return result;
}

QString ConstantConversion::removeOuterHyphens(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-') {
            // Neighbours are read from the input, not from the result, so "a--b" loses both
            // hyphens: each one stands beside the other.
            const bool between = i > 0 && i + 1 < text.size() && text.at(i - 1).isLetterOrNumber()
                && text.at(i + 1).isLetterOrNumber();
            if (!between)
                continue;
        }
        result += c;
    }
    return result;
}

QString ConstantConversion::removeBulletPattern(const QString& text)
{
    // Stars go after the hyphens: a hyphen's neighbours are read as written, so "a*-b" loses its hyphen.
    return removeOuterHyphens(text).remove(u'*');
}

QString ConstantConversion::removeVezizuzaColorInfo(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("\\{color:#?[0-9A-Fa-f]+\\}|\\{color\\}"));
    return QString(text).remove(tag);
}

QStringList ConstantConversion::customSplitComa(const QString& text)
{
    return splitUnescaped(text, u",");
}

QStringList ConstantConversion::customSplitComaTab(const QString& text)
{
    return splitUnescaped(text, u",\t");
}
