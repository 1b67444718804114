#include "skinning/wiki/WikiText.h"

#include <QRegularExpression>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

// The markup is rewritten in passes over one working text, in a fixed order, each pass going on after the end of
// its previous match; that order decides every overlap of markers. In the working text a look is opened by
// "<N>" (N indexes the looks met so far), closed by "</>" and a line break is "<br/>"; the typed "<" and ">" are
// held as two noncharacters, so the only angle brackets are the passes' own. A closing tag ends the innermost open
// look, which keeps the result nested even where markers overlap.

namespace {

bool sameSize(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

bool sameLook(const WikiText::Run& a, const WikiText::Run& b)
{
    return a.bold == b.bold && a.underline == b.underline && a.color == b.color && sameSize(a.pixelSize, b.pixelSize);
}

constexpr QChar kTypedLess(0xFDD1);
constexpr QChar kTypedGreater(0xFDD2);

bool isWorkingCharacter(QChar c)
{
    return c.unicode() >= 0xFDD0 && c.unicode() <= 0xFDEF;
}

/// Whether no character of the stored text could open a marker or break a line, nor is one the converter works
/// with: the text is then shown as it stands.
bool isPlain(QStringView stored)
{
    return std::none_of(stored.begin(), stored.end(), [](QChar c) {
        switch (c.unicode()) {
        case u'*':
        case u'[':
        case u'-':
        case u'&':
        case u'%':
        case u'{':
        case u'\r':
        case u'\n':
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return isWorkingCharacter(c);
        }
    });
}

/// The values one marker gives; an unset one leaves the enclosing look's.
struct Look {
    std::optional<bool> bold = {};
    std::optional<bool> underline = {};
    std::optional<QColor> color = {};
    std::optional<double> pixelSize = {};
};

/// The rewriting passes, in the order they run.
enum class Pass { Ampersand, Bold, Link, Disabled, Underline, Color, Size };

const QRegularExpression& expression(Pass pass)
{
    // Any characters but line endings, as few as possible.
    static const QString run = QStringLiteral("([^\\r\\n\\x{2028}\\x{2029}]*?)");
    static const auto anyCase = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression table[] = {
        QRegularExpression(u"&([^ ])"_qs + run + u'&'),
        QRegularExpression(u"(^|[( \\r\\t\\n>\\[\\]])\\*"_qs + run + u"\\*"),
        QRegularExpression(u"(^|[( \\r\\t\\n>])\\["_qs + run + u"\\]"),
        QRegularExpression(u"(^|[( \\r\\t\\n>])-"_qs + run + u'-'),
        QRegularExpression(u"%([^ ])"_qs + run + u'%'),
        QRegularExpression(u"\\{color:#*"_qs + run + u"\\}" + run + u"\\{color\\}", anyCase),
        QRegularExpression(u"\\{size:"_qs + run + u"\\}" + run + u"\\{size\\}", anyCase),
    };
    return table[int(pass)];
}

void replaceAll(QString& text, const QRegularExpression& expression,
    const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString result;
    qsizetype done = 0;
    for (auto it = expression.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += replacement(match);
        done = match.capturedEnd();
    }
    result += QStringView(text).mid(done);
    text = result;
}

/// A colour value as the markup gives it: up to six hexadecimal digits; anything else gives none.
std::optional<QColor> colorValue(const QString& value)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,6}$"));
    if (!hex.match(value).hasMatch())
        return std::nullopt;
    return QColor::fromRgb(QRgb(value.toUInt(nullptr, 16)));
}

/// A size value: a plain decimal number, held within the markup's bounds; anything else gives none.
std::optional<double> sizeValue(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[0-9]{1,6}(\\.[0-9]+)?\\s*$"));
    if (!number.match(value).hasMatch())
        return std::nullopt;
    const double size = value.trimmed().toDouble();
    if (!(size > 0))
        return std::nullopt;
    return std::clamp(size, WikiText::kMinPixelSize, WikiText::kMaxPixelSize);
}

class Converter {
public:
    explicit Converter(const QString& stored)
        : text(stored)
    {
    }

    QList<WikiText::Run> runs()
    {
        rewrite();
        return walk();
    }

private:
    QString open(const Look& look)
    {
        looks.append(look);
        return u'<' + QString::number(looks.size() - 1) + u'>';
    }

    void wrap(Pass pass, const Look& look)
    {
        replaceAll(text, expression(pass), [&](const QRegularExpressionMatch& m) -> QString {
            return m.captured(1) + open(look) + m.captured(2) + u"</>";
        });
    }

    void rewrite()
    {
        for (QChar& c : text) {
            if (isWorkingCharacter(c))
                c = QChar::ReplacementCharacter;
        }
        // Ampersand pairs become percent pairs first, before any other rewriting can add an ampersand.
        replaceAll(text, expression(Pass::Ampersand),
            [](const QRegularExpressionMatch& m) -> QString { return u'%' + m.captured(1) + m.captured(2) + u'%'; });
        text.replace(u'<', kTypedLess);
        text.replace(u'>', kTypedGreater);
        text.replace(u"\n"_qs, u"<br/>"_qs);

        wrap(Pass::Bold, {.bold = true});
        wrap(Pass::Link, {.underline = true, .color = QColor::fromRgb(WikiText::kLinkColor)});
        wrap(Pass::Disabled, {.color = QColor::fromRgb(WikiText::kDisabledColor)});
        replaceAll(text, expression(Pass::Underline), [&](const QRegularExpressionMatch& m) -> QString {
            return open({.underline = true}) + m.captured(1) + m.captured(2) + u"</>";
        });
        replaceAll(text, expression(Pass::Color), [&](const QRegularExpressionMatch& m) -> QString {
            return open({.color = colorValue(m.captured(1))}) + m.captured(2) + u"</>";
        });
        replaceAll(text, expression(Pass::Size), [&](const QRegularExpressionMatch& m) -> QString {
            return open({.pixelSize = sizeValue(m.captured(1))}) + m.captured(2) + u"</>";
        });
    }

    WikiText::Run lookNow() const
    {
        WikiText::Run run;
        for (const int index : stack) {
            const Look& look = looks.at(index);
            if (look.bold)
                run.bold = *look.bold;
            if (look.underline)
                run.underline = *look.underline;
            if (look.color)
                run.color = *look.color;
            if (look.pixelSize)
                run.pixelSize = *look.pixelSize;
        }
        return run;
    }

    static void append(QList<WikiText::Run>& runs, QChar c, const WikiText::Run& look)
    {
        if (!runs.isEmpty() && sameLook(runs.last(), look)) {
            runs.last().text += c;
            return;
        }
        WikiText::Run run = look;
        run.text = c;
        runs.append(run);
    }

    QList<WikiText::Run> walk()
    {
        QList<WikiText::Run> runs;
        WikiText::Run look = lookNow();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u'<') {
                const qsizetype end = text.indexOf(u'>', i);
                const QStringView tag = QStringView(text).mid(i + 1, end - i - 1);
                if (tag == u"br/")
                    append(runs, u'\n', {});
                else if (tag == u"/" && !stack.isEmpty())
                    stack.removeLast();
                else if (tag != u"/")
                    stack.append(tag.toInt());
                look = lookNow();
                i = end;
            } else if (c == u'\r') {
                // A carriage return before a newline ends one line, not two.
                if (!QStringView(text).mid(i + 1).startsWith(u"<br/>"))
                    append(runs, u'\n', {});
            } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
                append(runs, u'\n', {});
            } else if (c == kTypedLess) {
                append(runs, u'<', look);
            } else if (c == kTypedGreater) {
                append(runs, u'>', look);
            } else {
                append(runs, c, look);
            }
        }
        return runs;
    }

    QString text;
    QList<Look> looks;
    QList<int> stack;
};

} // namespace

namespace WikiText {

bool operator==(const Run& a, const Run& b)
{
    return a.text == b.text && sameLook(a, b);
}

QList<Run> parse(const QString& storedText)
{
    if (storedText.isEmpty())
        return {};
    // Most texts hold no markup at all; they are shown as typed, which needs no converter.
    if (isPlain(storedText))
        return {Run{.text = storedText}};
    return Converter(storedText).runs();
}

WikiTextHook::FormattedText format(const QString& storedText)
{
    WikiTextHook::FormattedText result;
    for (const Run& run : parse(storedText)) {
        const int start = int(result.text.size());
        result.text += run.text;
        if (!run.bold && !run.underline && !run.color.isValid() && std::isnan(run.pixelSize))
            continue;
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = int(run.text.size());
        if (run.bold)
            range.format.setFontWeight(QFont::Bold);
        if (run.underline)
            range.format.setFontUnderline(true);
        if (run.color.isValid())
            range.format.setForeground(run.color);
        if (!std::isnan(run.pixelSize))
            range.format.setProperty(QTextFormat::FontPixelSize, int(std::floor(run.pixelSize + 0.5)));
        result.ranges.append(range);
    }
    return result;
}

QSizeF measure(const QString& storedText, const TextFormat& base, double widthLimit)
{
    const WikiTextHook::FormattedText shown = format(storedText);
    TextBlock block;
    block.setText(shown.text);
    block.setFormatRanges(shown.ranges);
    block.setFormat(base);
    block.setWidthLimit(widthLimit);
    return block.size();
}

double firstLineWidth(const QString& storedText, const TextFormat& base)
{
    const WikiTextHook::FormattedText shown = format(storedText);
    TextBlock block;
    block.setText(shown.text);
    block.setFormatRanges(shown.ranges);
    block.setFormat(base);
    return block.firstLineWidth();
}

} // namespace WikiText
