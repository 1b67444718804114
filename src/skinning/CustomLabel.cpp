#include "skinning/CustomLabel.h"

#include "base/Numbers.h"

#include <QPainter>

#include <cmath>

CustomLabel::CustomLabel(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setHasContents(true);
    setTouchable(false);
    // Its host's text styles and its alignment.
    reserveStyles(8);
    // Room for the overhanging glyphs of the handwriting face.
    setPaintMargin(4);
}

void CustomLabel::setLabel(
    const QString& actualText, const QString& shown, const QList<QTextLayout::FormatRange>& ranges)
{
    strActualText = actualText;
    if (shown == block.text() && ranges.isEmpty() && block.formatRanges().isEmpty())
        return;
    block.setText(shown);
    block.setFormatRanges(ranges);
    invalidateSize();
    invalidateDisplayList();
}

double CustomLabel::textLineWidth() const
{
    if (block.text().isEmpty())
        return 0;
    return std::ceil(block.firstLineWidth() - 1e-6);
}

int CustomLabel::lineCount() const
{
    return block.lineCount();
}

void CustomLabel::setMaxDisplayedLines(int lines)
{
    if (lines == block.maxLines())
        return;
    block.setMaxLines(lines);
    invalidateSize();
    invalidateDisplayList();
}

void CustomLabel::setLineBreak(LineBreak mode)
{
    if (mode == breakMode)
        return;
    breakMode = mode;
    invalidateSize();
    invalidateDisplayList();
}

void CustomLabel::setVerticalAlign(VerticalAlign align)
{
    if (align == vAlign)
        return;
    vAlign = align;
    update();
}

void CustomLabel::styleChanged(const QString& name)
{
    UIComponent::styleChanged(name);
    formatInvalid = true;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

TextFormat CustomLabel::formatFromStyles() const
{
    TextFormat format;
    format.family = styleText(u"fontFamily"_qs);
    format.pixelSize = std::max(1.0, Numbers::finite(styleNumber(u"fontSize"_qs, 12), 12));
    format.bold = styleText(u"fontWeight"_qs) == u"bold";
    format.italic = styleText(u"fontStyle"_qs) == u"italic";
    format.underline = styleText(u"textDecoration"_qs) == u"underline";
    const qint64 rgb = Numbers::parseColor(styleText(u"color"_qs));
    format.color = QColor::fromRgb(QRgb(rgb < 0 ? 0 : quint32(rgb) & 0xFFFFFF));
    const QString align = styleText(u"textAlign"_qs);
    format.alignment = align == u"center" ? Qt::AlignHCenter : align == u"right" ? Qt::AlignRight : Qt::AlignLeft;
    return format;
}

void CustomLabel::commitProperties()
{
    UIComponent::commitProperties();
    if (!formatInvalid)
        return;
    formatInvalid = false;
    block.setFormat(formatFromStyles());
}

double CustomLabel::wrapLimit(double width) const
{
    if (block.maxLines() == 1 || breakMode == LineBreak::Explicit)
        return qQNaN();
    if (!std::isnan(explicitWidth()))
        return explicitWidth();
    return width;
}

void CustomLabel::measure()
{
    if (formatInvalid) {
        formatInvalid = false;
        block.setFormat(formatFromStyles());
    }
    block.setWidthLimit(wrapLimit(laidOutWidth));
    setMeasuredSize(std::ceil(block.naturalWidth() - 1e-6), std::ceil(block.size().height() - 1e-6));
}

void CustomLabel::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // A width from the parent's constraints narrower than the text wraps it (line breaking "toFit").
    const double limit = wrapLimit(width < measuredWidth() || !std::isnan(laidOutWidth) ? width : qQNaN());
    if (!sameLayoutValue(limit, block.widthLimit())) {
        laidOutWidth = limit;
        block.setWidthLimit(limit);
        if (std::ceil(block.size().height() - 1e-6) != measuredHeight())
            invalidateSize();
    }
    Q_EMIT updateComplete();
}

void CustomLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    double top = 0;
    if (vAlign == VerticalAlign::Middle)
        top = std::floor((height() - block.size().height()) / 2);
    // A text wider than its part is cut at the part's sides, never drawn over its neighbours; one taller than its
    // part (lines wrapped past its height) ends at the part's own top and bottom: the margin kept for a glyph's
    // overhang would let the cut lines show past a control squeezed down to its label.
    const QRectF bounds = boundingRect();
    const bool overflows = block.size().width() > width() + 0.5;
    const bool spills = top < bounds.top() || top + block.size().height() > bounds.bottom() + 0.5;
    // Without a wrapping width the lines are aligned inside the part here.
    double left = 0;
    if (std::isnan(block.widthLimit()) && !overflows) {
        const Qt::Alignment align = block.format().alignment;
        const double spare = width() - block.size().width();
        left = align & Qt::AlignHCenter ? std::floor(spare / 2) : align & Qt::AlignRight ? spare : 0;
    }
    QRectF clip = bounds;
    if (overflows) {
        clip.setLeft(0);
        clip.setRight(width());
    }
    if (spills) {
        clip.setTop(0);
        clip.setBottom(height());
    }
    const QRectF room = parentRoom();
    const QRectF drawn = QRectF(QPointF(left, top), block.size()) & clip;
    const bool outgrows = !drawn.isEmpty() && !room.contains(drawn);
    if (outgrows)
        clip &= room;
    // Unclipped before, the clip is simply switched off again: a fraction of saving and restoring the whole state.
    const bool cuts = overflows || spills || outgrows;
    const bool clippedBefore = painter->hasClipping();
    if (cuts) {
        if (clippedBefore)
            painter->save();
        painter->setClipRect(clip, Qt::IntersectClip);
    }
    block.draw(painter, QPointF(left, top));
    if (cuts && clippedBefore)
        painter->restore();
    else if (cuts)
        painter->setClipping(false);
}

void CustomLabel::setCutAtParent(bool value)
{
    if (cutAtParent == value)
        return;
    cutAtParent = value;
    update();
}

QRectF CustomLabel::parentRoom() const
{
    const QRectF holder = cutAtParent ? holderBox() : QRectF();
    return holder.isNull() ? boundingRect() : holder;
}
