#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <memory>

/// Fonts by family name: the document's handwriting families resolve to the bundled face, an empty family to
/// the application's own. Every font has a pixel size and no hinting, so that metrics are the same at any zoom
/// and on any machine.
namespace FontTable {

/// The installed family that a stored family name stands for.
QString resolveFamily(const QString& family);
/// Maps a stored family name to an installed one.
void setAlias(const QString& family, const QString& installed);
/// A font at a whole pixel size (at least 1), unhinted.
QFont font(const QString& family, double pixelSize, bool bold = false, bool italic = false);

} // namespace FontTable

/// The base look of a text block; ranges of the text may override it.
struct TextFormat {
    QString family;
    double pixelSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A laid-out text: `QTextLayout` with format ranges and design metrics, laid out once and kept until the text,
/// the ranges, the format or the width changes. A line break in the text ("\n") starts a new line.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    QString text() const { return strText; }
    void setText(const QString& text);
    const QList<QTextLayout::FormatRange>& formatRanges() const { return ranges; }
    void setFormatRanges(const QList<QTextLayout::FormatRange>& formats);
    const TextFormat& format() const { return base; }
    void setFormat(const TextFormat& format);
    /// Lines wrap at this width; NaN (the default) breaks only at line breaks.
    double widthLimit() const { return limit; }
    void setWidthLimit(double width);
    /// At most this many lines are shown and measured; 0 shows all.
    int maxLines() const { return lineLimit; }
    void setMaxLines(int lines);

    /// The size of the laid-out lines: the widest line by the sum of the line heights.
    QSizeF size() const;
    /// The widest line's width, wrapping aside when there is no width limit.
    double naturalWidth() const;
    /// The right edge of the last character of the first line; 0 without lines.
    double firstLineWidth() const;
    int lineCount() const;
    /// A line's rectangle in block coordinates, alignment applied.
    QRectF lineRect(int line) const;
    /// The box of the character at a position of the text, on its line; empty when it is not shown.
    QRectF characterRect(int position) const;

    /// Draws the lines with their top-left corner at the origin.
    void draw(QPainter* painter, const QPointF& origin) const;
    /// Lays the text out now if a change is pending; measuring does it too.
    void ensureLayout() const;

private:
    void drawLines(QPainter* painter, const QPointF& origin) const;

    QString strText;
    QList<QTextLayout::FormatRange> ranges;
    TextFormat base;
    double limit = qQNaN();
    int lineLimit = 0;

    mutable std::unique_ptr<QTextLayout> layout;
    mutable bool dirty = true;
    mutable int shownLines = 0;
    mutable QSizeF laidOutSize;
};
