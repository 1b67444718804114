/*
 * Keeps a `TextBlock` in step with the label's text, styles and width, and draws it. Setters
 * change the block at once and then invalidate; a style change only sets a flag, and the format is
 * rebuilt when properties are committed. Measuring picks the width limit and reports the block's
 * size, and the display-list pass may wrap the text at the width it is given, which can ask for a
 * second measurement. Alignment inside a wider label is a horizontal offset applied when painting.
 */
#include "toolkit/UITextLabel.h"

#include "base/Numbers.h"

#include <QPainter>

#include <algorithm>

UITextLabel::UITextLabel(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setHasContents(true);
    // Room for overhanging glyphs of the handwriting face.
    setPaintMargin(3);
}

void UITextLabel::setText(const QString& text)
{
    if (text == block.text())
        return;
    block.setText(text);
    invalidateSize();
    invalidateDisplayList();
}

void UITextLabel::setFormatRanges(const QList<QTextLayout::FormatRange>& ranges)
{
    block.setFormatRanges(ranges);
    invalidateSize();
    invalidateDisplayList();
}

void UITextLabel::setMaxDisplayedLines(int lines)
{
    if (lines == block.maxLines())
        return;
    block.setMaxLines(lines);
    invalidateSize();
    invalidateDisplayList();
}

void UITextLabel::styleChanged(const QString& name)
{
    UIComponent::styleChanged(name);
    formatInvalid = true;
    invalidateProperties();
}

TextFormat UITextLabel::formatFromStyles() const
{
    TextFormat format;
    format.family = styleText(QStringLiteral("fontFamily"));
    format.pixelSize = std::max(1.0, styleNumber(QStringLiteral("fontSize"), 12));
    format.bold = styleText(QStringLiteral("fontWeight")) == QLatin1String("bold");
    format.italic = styleText(QStringLiteral("fontStyle")) == QLatin1String("italic");
    format.underline = styleText(QStringLiteral("textDecoration")) == QLatin1String("underline");
    // A negative parse result gives black. The mask drops anything above 24 bits, so the text
    // colour is opaque.
    const qint64 rgb = Numbers::parseColor(styleText(QStringLiteral("color")));
    format.color = QColor::fromRgb(QRgb(rgb < 0 ? 0 : quint32(rgb) & 0xFFFFFF));
    const QString align = styleText(QStringLiteral("textAlign"));
    format.alignment = align == QLatin1String("center") ? Qt::AlignHCenter
        : align == QLatin1String("right")               ? Qt::AlignRight
                                                        : Qt::AlignLeft;
    return format;
}

void UITextLabel::commitProperties()
{
    UIComponent::commitProperties();
    if (!formatInvalid)
        return;
    formatInvalid = false;
    block.setFormat(formatFromStyles());
    invalidateDisplayList();
}

void UITextLabel::measure()
{
    const bool wraps = block.maxLines() != 1;
    // NaN means no limit, so a one-line label never wraps. Otherwise an explicit width wins over
    // `wrapWidth`, which stays NaN until the display-list pass has wrapped the text.
    block.setWidthLimit(!wraps ? qQNaN() : std::isnan(explicitWidth()) ? wrapWidth : explicitWidth());
    setMeasuredSize(std::ceil(block.naturalWidth()), std::ceil(block.size().height()));
}

void UITextLabel::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    alignLines(width);
    // A width narrower than the text, from the parent's constraints, wraps it from now on.
    if (block.maxLines() == 1 || (std::isnan(wrapWidth) && width >= measuredWidth()) || wrapWidth == width)
        return;
    // A label measured at 80 and given 60 stores 60 here and wraps. The next pass at 60 returns
    // early, which ends the cycle of measuring and layout; a later width of 100 differs from 60
    // and wraps the text again.
    wrapWidth = width;
    block.setWidthLimit(width);
    alignLines(width);
    if (std::ceil(block.size().height()) != measuredHeight())
        invalidateSize();
}

void UITextLabel::alignLines(double width)
{
    // Lines laid out without a width limit are aligned only among themselves; the label aligns them in its width.
    const double room = std::isnan(block.widthLimit()) ? block.naturalWidth() : block.widthLimit();
    // With a width of 100 and lines laid out in 60, 40 is spare: centred text moves by 20,
    // right-aligned text by 40. Text wider than the label stays at offset 0.
    const double spare = std::max(0.0, width - room);
    const Qt::Alignment alignment = block.format().alignment;
    const double offset = alignment & Qt::AlignHCenter ? spare / 2 : alignment & Qt::AlignRight ? spare : 0;
    if (offset == linesOffset)
        return;
    linesOffset = offset;
    update();
}

void UITextLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    block.draw(painter, QPointF(linesOffset, 0));
}
