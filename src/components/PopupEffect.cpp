#include "components/PopupEffect.h"

#include "components/AppSkinEffects.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

PopupEffect::PopupEffect(const PopupShadow& shadow, QObject* parent)
    : QGraphicsEffect(parent)
    , shadow(shadow)
{
}

void PopupEffect::setOpacity(qreal opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (qFuzzyCompare(opacity, popupOpacity))
        return;
    popupOpacity = opacity;
    update();
}

PopupEffect* PopupEffect::on(QWidget* popup)
{
    if (auto* effect = qobject_cast<PopupEffect*>(popup->graphicsEffect()))
        return effect;
    auto* effect = new PopupEffect({}, popup);
    popup->setGraphicsEffect(effect);
    return effect;
}

QRectF PopupEffect::boundingRectFor(const QRectF& rect) const
{
    if (!shadow.color.isValid() || shadow.color.alpha() == 0)
        return rect;
    const qreal spread = shadow.blur;
    return rect.united(rect.translated(shadow.offset).adjusted(-spread, -spread, spread, spread));
}

const QImage& PopupEffect::shadowFor(const QSize& size, qreal ratio)
{
    if (size == cachedSize && ratio == cachedRatio)
        return cachedShadow;
    cachedSize = size;
    cachedRatio = ratio;
    const int margin = int(std::ceil(shadow.blur));
    cachedShadow = QImage((size + QSize(2 * margin, 2 * margin)) * ratio, QImage::Format_ARGB32_Premultiplied);
    cachedShadow.fill(Qt::transparent);
    {
        QPainter painter(&cachedShadow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow.color);
        painter.drawRoundedRect(
            QRectF(margin, margin, size.width(), size.height()), shadow.cornerRadius, shadow.cornerRadius);
    }
    AppSkin::Effects::blur(cachedShadow, int(std::round(shadow.blur / 2 * ratio)));
    cachedShadow.setDevicePixelRatio(ratio);
    return cachedShadow;
}

void PopupEffect::draw(QPainter* painter)
{
    if (popupOpacity <= 0)
        return;
    const bool hasShadow = shadow.color.isValid() && shadow.color.alpha() > 0;
    if (!hasShadow && popupOpacity >= 1) {
        drawSource(painter);
        return;
    }
    painter->save();
    painter->setOpacity(painter->opacity() * popupOpacity);
    if (hasShadow) {
        const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QImage& shade = shadowFor(source.size().toSize(), ratio);
        const qreal margin = std::ceil(shadow.blur);
        painter->drawImage(source.topLeft() + shadow.offset - QPointF(margin, margin), shade);
    }
    if (popupOpacity >= 1) {
        drawSource(painter);
    } else {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        painter->drawPixmap(offset, pixmap);
    }
    painter->restore();
}
