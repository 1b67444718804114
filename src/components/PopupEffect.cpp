/*
 * Draws a soft shadow beneath a popup and fades the two together. PopupShadow keeps a blurred
 * image of the popup's shape and draws it with the opacity it is given. PopupEffect holds that
 * opacity and applies it to the popup's own pixels; each change also repaints the popup's parent,
 * where the shadow lies.
 */
#include "components/PopupEffect.h"

#include "components/AppSkinEffects.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

QRect PopupShadow::area(const QRect& geometry) const
{
    if (isNull())
        return geometry;
    // Rounds outwards, plus one pixel: offset (-1.4, -1.4) and blur 4 give a shift of -2 and a
    // growth of 5, so the area reaches 7 pixels out at the top left and 3 at the bottom right.
    const int spread = int(std::ceil(blur));
    const QPoint shift(int(std::floor(offset.x())), int(std::floor(offset.y())));
    return geometry | geometry.translated(shift).adjusted(-spread - 1, -spread - 1, spread + 1, spread + 1);
}

void PopupShadow::paint(QPainter& painter, const QRect& geometry, qreal opacity) const
{
    if (isNull() || opacity <= 0 || geometry.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int margin = int(std::ceil(blur));
    // Only size and pixel ratio renew the image, so blur, colour and radius must be set before the
    // first paint; the offset is applied at drawing and may change later.
    if (geometry.size() != cachedSize || ratio != cachedRatio) {
        cachedSize = geometry.size();
        cachedRatio = ratio;
        cached = QImage((cachedSize + QSize(2 * margin, 2 * margin)) * ratio, QImage::Format_ARGB32_Premultiplied);
        cached.fill(Qt::transparent);
        {
            QPainter shade(&cached);
            shade.setRenderHint(QPainter::Antialiasing);
            shade.scale(ratio, ratio);
            shade.setPen(Qt::NoPen);
            shade.setBrush(color);
            shade.drawRoundedRect(
                QRectF(margin, margin, cachedSize.width(), cachedSize.height()), cornerRadius, cornerRadius);
        }
        AppSkin::Effects::blur(cached, int(std::round(blur / 2 * ratio)));
        cached.setDevicePixelRatio(ratio);
    }
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(QPointF(geometry.topLeft()) + offset - QPointF(margin, margin), cached);
    painter.restore();
}

PopupEffect::PopupEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

void PopupEffect::setOpacity(qreal opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (qFuzzyCompare(opacity, popupOpacity))
        return;
    popupOpacity = opacity;
    update();
    // The layer paints the popup's shadow, which fades along.
    if (auto* popup = qobject_cast<QWidget*>(parent()); popup && popup->parentWidget())
        popup->parentWidget()->update();
}

PopupEffect* PopupEffect::on(QWidget* popup)
{
    if (auto* effect = qobject_cast<PopupEffect*>(popup->graphicsEffect()))
        return effect;
    // The popup must be the effect's parent, because `setOpacity` finds the shadow's layer through
    // it.
    auto* effect = new PopupEffect(popup);
    popup->setGraphicsEffect(effect);
    return effect;
}

qreal PopupEffect::opacityOf(const QWidget* popup)
{
    if (auto* effect = qobject_cast<PopupEffect*>(popup->graphicsEffect()))
        return effect->opacity();
    return 1;
}

void PopupEffect::draw(QPainter* painter)
{
    if (popupOpacity <= 0)
        return;
    if (popupOpacity >= 1) {
        drawSource(painter);
        return;
    }
    // Going through one pixmap fades the popup as a whole, so overlapping children do not show
    // through one another.
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    painter->save();
    painter->setOpacity(painter->opacity() * popupOpacity);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}
