/*
 * Draws the fixed parts of form controls with QPainter: field frames, stepper buttons, the slider
 * track and plain backgrounds. The functions keep no state between calls; what they need comes in
 * as arguments or from scale(). Each one that draws saves the painter first and restores it last,
 * so pens, opacity and clipping set here do not leak to the caller. Stepper and thumb sizes grow
 * with scale(), while the field corners and the slider track keep plain pixel sizes.
 */
#include "components/AppSkin.h"

#include "components/AppSkinEffects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include <cmath>

namespace AppSkin {

namespace {

// A diameter, not a radius: paintField halves it, which gives corners of radius 6.
constexpr qreal kFieldCornerEllipse = 12;
constexpr qreal kTrackInset = 16;
constexpr qreal kTrackHeight = 13;

// Replaces the colour's own alpha instead of multiplying it, after clamping to 0..1.
QColor alpha(QColor color, qreal a)
{
    color.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return color;
}

} // namespace

void paintField(QPainter& painter, const QRectF& rect, const FieldStyles& styles, bool disabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An unset alpha counts as 1 and disabling halves it, so a style of 0.6 draws at 0.3 when
    // disabled.
    const qreal borderAlpha = styles.borderAlpha.value_or(1) * (disabled ? 0.5 : 1);
    const Icon border = picture(QStringLiteral("TextInputBorder"));
    if (borderAlpha > 0 && border) {
        painter.setOpacity(painter.opacity() * borderAlpha);
        border.draw(painter, rect);
        // Undoes the factor applied for the border, so the background below is not faded by it.
        // The test for borderAlpha > 0 also keeps this division from being by zero.
        painter.setOpacity(painter.opacity() / borderAlpha);
    }
    if (styles.backgroundColor) {
        // Inside the border's line, so that a coloured field keeps its frame.
        const qreal inset = borderAlpha > 0 ? 1 : 0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(alpha(*styles.backgroundColor, styles.backgroundAlpha.value_or(1)));
        painter.drawRoundedRect(
            rect.adjusted(inset, inset, -inset, -inset), kFieldCornerEllipse / 2, kFieldCornerEllipse / 2);
    }
    painter.restore();
}

qreal stepperButtonWidth()
{
    return 30 * scale();
}

void paintStepperButton(QPainter& painter, const QRectF& rect, bool up, bool pressed, bool disabled)
{
    const qreal s = scale();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, QColor::fromRgb(pressed ? 0xAEB0B1 : 0xF4F4F4));
    fill.setColorAt(1, QColor::fromRgb(pressed ? 0xA1A3A5 : 0xD9D9D9));
    painter.setPen(QPen(QColor::fromRgb(Colors::componentBorder), 1));
    painter.setBrush(fill);
    // The half-pixel inset centres the one-pixel pen on whole pixels and keeps the frame inside
    // rect.
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    // At scale 1 the arrow is 8 wide and 5 high around the centre; pointing up, its base lies 2.5
    // below the centre and its tip 2.5 above.
    const qreal a = 8 * s;
    const qreal b = 5 * s;
    const QPointF c = rect.center();
    QPainterPath arrow;
    if (up) {
        arrow.moveTo(c.x() - a / 2, c.y() + b / 2);
        arrow.lineTo(c.x() + a / 2, c.y() + b / 2);
        arrow.lineTo(c.x(), c.y() - b / 2);
    } else {
        arrow.moveTo(c.x() - a / 2, c.y() - b / 2);
        arrow.lineTo(c.x() + a / 2, c.y() - b / 2);
        arrow.lineTo(c.x(), c.y() + b / 2);
    }
    arrow.closeSubpath();
    painter.fillPath(arrow, disabled ? QColor(0x99, 0x99, 0x99) : QColor(0x33, 0x33, 0x33));
    painter.restore();
}

void paintSliderTrack(QPainter& painter, const QRectF& rect)
{
    // Centres the track on a whole pixel: a height of 40 gives 13.5, rounded to 14. A widget lower
    // than the track starts it at the top edge.
    const qreal top = rect.top() + std::max<qreal>(0, std::round((rect.height() - kTrackHeight) / 2));
    const QRectF track(
        rect.left() + kTrackInset, top, std::max<qreal>(0, rect.width() - 2 * kTrackInset), kTrackHeight);
    painter.save();
    painter.setClipRect(track);
    painter.fillRect(track, QColor::fromRgb(0xD8D8D8));
    // The inner shadow: darker along the top edge, fading downwards.
    QLinearGradient shade(track.topLeft(), track.topLeft() + QPointF(0, 6));
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    // The gradient is fully transparent from 6 pixels down, so the rest of the track keeps its
    // flat grey.
    painter.fillRect(track, shade);
    painter.restore();
}

qreal sliderThumbSize()
{
    return 40 * scale();
}

void paintApplication(QPainter& painter, const QRectF& rect, bool disabled)
{
    painter.save();
    if (disabled)
        painter.setOpacity(painter.opacity() * 0.5);
    painter.fillRect(rect, QColor::fromRgb(Colors::applicationBg));
    painter.restore();
}

void paintContainer(QPainter& painter, const QRectF& rect, std::optional<QColor> backgroundColor, qreal backgroundAlpha,
    qreal cornerRadius)
{
    // No colour means no background at all, whatever the alpha.
    if (!backgroundColor)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(alpha(*backgroundColor, backgroundAlpha));
    const qreal radius = cornerRadius * scale();
    if (radius > 0)
        painter.drawRoundedRect(rect, radius, radius);
    else
        painter.drawRect(rect);
    painter.restore();
}

} // namespace AppSkin
