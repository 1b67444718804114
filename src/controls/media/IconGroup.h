#pragma once

#include "model/PictureSource.h"
#include "toolkit/UIComponent.h"

#include <QColor>

/// The `iconGroup` part of icon skins: a box into which the host puts its icon picture, placed and sized by
/// the host, recoloured by the skin. Black line art takes the tint; white stays white.
class IconGroup : public UIComponent {
    Q_OBJECT
public:
    explicit IconGroup(QGraphicsItem* parent = nullptr);

    EmbeddedPictureRef picture() const { return shown; }
    void setPicture(EmbeddedPictureRef picture);
    /// Where the picture stands inside the box.
    QRectF pictureRect() const { return placed; }
    void setPictureRect(const QRectF& rect);
    QColor tint() const { return colour; }
    void setTint(const QColor& value);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// Paints a picture into the rectangle in one colour (black paints as drawn).
    static void paintTinted(
        QPainter& painter, const EmbeddedPicture& picture, const QRectF& target, const QColor& tint);

private:
    EmbeddedPictureRef shown;
    QRectF placed;
    QColor colour = Qt::black;
};
