#include "skinning/ThemePiece.h"

#include "skinning/PictureRegistry.h"

#include <QDebug>
#include <QPainter>

#include <cmath>

ThemePiece::ThemePiece(const QString& pictureName, QGraphicsItem* parent)
    : UIPart(parent)
    , strName(pictureName)
{
    const PictureRegistry& registry = PictureRegistry::instance();
    resolved = registry.contains(pictureName);
    if (!resolved) {
        qDebug().noquote() << "No picture is registered as" << pictureName;
        setNaturalSize(1, 1);
        return;
    }
    const QSizeF natural = registry.naturalSize(pictureName);
    setNaturalSize(natural.width(), natural.height());
    // Sketched strokes reach a little past the picture's rectangle.
    setPaintMargin(2);
}

void ThemePiece::setColorTransform(const ColorTransform& value)
{
    if (value == transform)
        return;
    transform = value;
    update();
}

void ThemePiece::paintPart(QPainter* painter)
{
    if (!resolved || width() <= 0 || height() <= 0)
        return;
    const PictureRegistry& registry = PictureRegistry::instance();
    const QRectF target(0, 0, width(), height());
    // The registry's drawing sets back all that it changes; the opacity is ours to set back.
    const qreal opacity = painter->opacity();
    painter->setOpacity(opacity * std::clamp(transform.alphaMultiplier, 0.0, 1.0));
    if (transform.offset == 0) {
        registry.paint(strName, *painter, target);
    } else {
        // The pieces are black line art, so adding the colour's channels paints every stroke in that colour.
        const QTransform device = painter->deviceTransform();
        const qreal scale = std::max<qreal>(1.0, std::hypot(device.m11(), device.m12()));
        const QPixmap pixmap
            = registry.pixmap(strName, target.size(), scale, QColor::fromRgb(QRgb(transform.offset | 0xFF000000u)));
        painter->drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    }
    painter->setOpacity(opacity);
}
