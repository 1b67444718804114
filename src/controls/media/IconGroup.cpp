/*
 * Paints one stored picture into a rectangle, in a single colour when a tint is set. The setters
 * store a value and ask for a repaint; the drawing itself happens in the static paintTinted, which
 * keeps no state and so also serves callers that have no group.
 */
#include "controls/media/IconGroup.h"

#include <QImage>
#include <QPainter>

#include <cmath>

IconGroup::IconGroup(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setHasContents(true);
}

void IconGroup::setPicture(EmbeddedPictureRef picture)
{
    shown = std::move(picture);
    update();
}

void IconGroup::setPictureRect(const QRectF& rect)
{
    if (rect == placed)
        return;
    prepareGeometryChange();
    placed = rect;
    update();
}

void IconGroup::setTint(const QColor& value)
{
    if (value == colour)
        return;
    colour = value;
    update();
}

void IconGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (shown && shown->paint)
        paintTinted(*painter, *shown, placed, colour);
}

void IconGroup::paintTinted(QPainter& painter, const EmbeddedPicture& picture, const QRectF& target, const QColor& tint)
{
    if (target.isEmpty() || !picture.paint)
        return;
    // A black or invalid tint takes the direct route without a layer; save and restore keep the
    // picture's painter changes from reaching the caller.
    if (!tint.isValid() || tint == QColor(Qt::black)) {
        painter.save();
        picture.paint(painter, target);
        painter.restore();
        return;
    }
    // Drawn at the device's resolution, then every painted pixel takes the tint with its own coverage.
    const QTransform device = painter.deviceTransform();
    // A 24 by 24 target on a device scaled by 2 gets a 48 by 48 layer; a scale below 1 counts as
    // 1.
    const qreal scale = std::max<qreal>(1.0, std::hypot(device.m11(), device.m12()));
    const QSize pixels = (target.size() * scale).toSize().expandedTo({1, 1});
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the layer is drawn below.
        QPainter onLayer(&layer);
        onLayer.setRenderHint(QPainter::Antialiasing);
        onLayer.scale(scale, scale);
        picture.paint(onLayer, QRectF(QPointF(0, 0), target.size()));
        onLayer.setCompositionMode(QPainter::CompositionMode_SourceIn);
        onLayer.fillRect(QRectF(QPointF(0, 0), target.size()), tint);
    }
    painter.drawImage(target, layer);
}
