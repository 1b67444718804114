#include "toolkit/TextBlock.h"

#include "toolkit/LayoutItem.h"

#include <QHash>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace FontTable {

namespace {

QHash<QString, QString>& aliases()
{
    static QHash<QString, QString> table{
        {QStringLiteral("segoepr"), QStringLiteral("Comic Neue")},
        {QStringLiteral("segoeprUnembedded"), QStringLiteral("Comic Neue")},
        {QString(), QStringLiteral("Roboto")},
    };
    return table;
}

} // namespace

QString resolveFamily(const QString& family)
{
    return aliases().value(family, family);
}

void setAlias(const QString& family, const QString& installed)
{
    aliases().insert(family, installed);
}

QFont font(const QString& family, double pixelSize, bool bold, bool italic)
{
    const QString installed = resolveFamily(family);
    const double size = std::isfinite(pixelSize) ? pixelSize : 12;
    const int pixels = std::max(1, int(std::floor(size + 0.5)));
    // A font made afresh finds its face in the font database again at its first layout, about 3,000 instructions a
    // text; copies of one made before share the face it found. A screen's texts come in a few fonts.
    struct Key {
        QString family;
        int pixels;
        bool bold;
        bool italic;
        bool operator==(const Key&) const = default;
    };
    thread_local std::vector<std::pair<Key, QFont>> made;
    const Key key{installed, pixels, bold, italic};
    for (const auto& [known, font] : made) {
        if (known == key)
            return font;
    }
    QFont font(installed);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    if (made.size() >= 32)
        made.erase(made.begin());
    made.emplace_back(key, font);
    return font;
}

} // namespace FontTable

namespace {

// Wide enough for any line when nothing limits the width.
constexpr double kUnlimited = 1.0e7;

// Room on each side of a full stop or comma that stands between figures, in ems.
constexpr double kSeparatorRoom = 0.08;

/// The handwriting face sets its full stop and comma tight against the figures around them, so that at the
/// sizes of labels and table cells "1.1" reads as "11". The figure before such a separator, and the separator,
/// are followed by a little extra room.
void addSeparatorRoom(const QString& text, double pixelSize, QList<QTextLayout::FormatRange>& formats)
{
    const double room = kSeparatorRoom * (std::isfinite(pixelSize) ? pixelSize : 12);
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c != u'.' && c != u',') || !text.at(i - 1).isDigit() || !text.at(i + 1).isDigit())
            continue;
        QTextLayout::FormatRange spaced;
        spaced.start = int(i - 1);
        spaced.length = 2;
        spaced.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        spaced.format.setFontLetterSpacing(room);
        formats.append(spaced);
    }
}

double alignedOffset(Qt::Alignment alignment, double room, double lineWidth)
{
    if (alignment & Qt::AlignHCenter)
        return (room - lineWidth) / 2;
    if (alignment & Qt::AlignRight)
        return room - lineWidth;
    return 0;
}

/// The pen that `QPainter::setPen(color)` sets. The texts of a screen are mostly of one colour, so the last one is
/// kept rather than built and dropped for every text drawn.
const QPen& penOf(const QColor& color)
{
    const QColor shown = color.isValid() ? color : QColor(Qt::black);
    thread_local QPen kept{QColor(Qt::black)};
    if (kept.color() != shown)
        kept = QPen(shown);
    return kept;
}

} // namespace

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::setText(const QString& text)
{
    if (text == strText)
        return;
    strText = text;
    dirty = true;
}

void TextBlock::setFormatRanges(const QList<QTextLayout::FormatRange>& formats)
{
    ranges = formats;
    dirty = true;
}

void TextBlock::setFormat(const TextFormat& format)
{
    if (format == base)
        return;
    base = format;
    dirty = true;
}

void TextBlock::setWidthLimit(double width)
{
    const double value = std::isfinite(width) ? std::max(0.0, width) : qQNaN();
    if (sameLayoutValue(value, limit))
        return;
    limit = value;
    dirty = true;
}

void TextBlock::setMaxLines(int lines)
{
    if (lines == lineLimit)
        return;
    lineLimit = std::max(0, lines);
    dirty = true;
}

void TextBlock::ensureLayout() const
{
    if (!dirty)
        return;
    dirty = false;
    QString shown = strText;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout = std::make_unique<QTextLayout>(shown, FontTable::font(base.family, base.pixelSize, base.bold, base.italic));
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(std::isnan(limit) ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    // The glyphs shaped for the layout are kept for drawing: without them, the first drawing of every block
    // shapes its lines again, and keeps what it shaped as long as the block lives all the same.
    layout->setCacheEnabled(true);
    QList<QTextLayout::FormatRange> formats = ranges;
    if (base.underline) {
        QTextLayout::FormatRange whole;
        whole.start = 0;
        whole.length = int(shown.size());
        whole.format.setFontUnderline(true);
        formats.prepend(whole);
    }
    addSeparatorRoom(shown, base.pixelSize, formats);
    layout->setFormats(formats);

    const double lineWidth = std::isnan(limit) ? kUnlimited : limit;
    double y = 0;
    double widest = 0;
    shownLines = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        ++shownLines;
        if (lineLimit > 0 && shownLines >= lineLimit)
            break;
    }
    layout->endLayout();

    const double room = std::isnan(limit) ? widest : limit;
    for (int i = 0; i < shownLines; ++i) {
        QTextLine line = layout->lineAt(i);
        line.setPosition(QPointF(alignedOffset(base.alignment, room, line.naturalTextWidth()), line.y()));
    }
    laidOutSize = QSizeF(widest, y);
}

QSizeF TextBlock::size() const
{
    ensureLayout();
    return laidOutSize;
}

double TextBlock::naturalWidth() const
{
    ensureLayout();
    return laidOutSize.width();
}

double TextBlock::firstLineWidth() const
{
    ensureLayout();
    return shownLines > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
}

int TextBlock::lineCount() const
{
    ensureLayout();
    return shownLines;
}

QRectF TextBlock::lineRect(int line) const
{
    ensureLayout();
    if (line < 0 || line >= shownLines)
        return {};
    const QTextLine found = layout->lineAt(line);
    return QRectF(found.x(), found.y(), found.naturalTextWidth(), found.height());
}

QRectF TextBlock::characterRect(int position) const
{
    ensureLayout();
    if (position < 0 || position >= strText.size())
        return {};
    for (int i = 0; i < shownLines; ++i) {
        const QTextLine line = layout->lineAt(i);
        if (position < line.textStart() || position >= line.textStart() + line.textLength())
            continue;
        const double left = line.cursorToX(position);
        const double right = line.cursorToX(position + 1);
        return QRectF(line.x() + std::min(left, right), line.y(), std::abs(right - left), line.height());
    }
    return {};
}

void TextBlock::draw(QPainter* painter, const QPointF& origin) const
{
    ensureLayout();
    if (shownLines == 0)
        return;
    // The lines set back what they change themselves; only the pen is ours to set back, which costs a fraction of
    // saving and restoring the painter's whole state, and nothing where the painter's pen is the text's already.
    const QPen& textPen = penOf(base.color);
    if (painter->pen() == textPen) {
        drawLines(painter, origin);
        return;
    }
    const QPen pen = painter->pen();
    painter->setPen(textPen);
    drawLines(painter, origin);
    painter->setPen(pen);
}

void TextBlock::drawLines(QPainter* painter, const QPointF& origin) const
{
    for (int i = 0; i < shownLines; ++i)
        layout->lineAt(i).draw(painter, origin);
}
