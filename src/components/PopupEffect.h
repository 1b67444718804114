#pragma once

#include <QGraphicsEffect>
#include <QImage>

/// A drop shadow under a rounded rectangle: offset and blur in pixels, a Qt corner radius.
struct PopupShadow {
    QPointF offset;
    qreal blur = 0;
    QColor color;
    qreal cornerRadius = 0;
};

/// The drop shadow of a rounded popup (a dialog frame, a notification) and its opacity while it fades in.
///
/// The shadow is that of the widget's rounded rectangle, so it is rendered once per size and not on every
/// repaint of the popup's content.
class PopupEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    explicit PopupEffect(const PopupShadow& shadow = {}, QObject* parent = nullptr);

    qreal opacity() const { return popupOpacity; }
    void setOpacity(qreal opacity);

    /// The effect a popup already has, or a new one without shadow installed on it.
    static PopupEffect* on(QWidget* popup);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    const QImage& shadowFor(const QSize& size, qreal ratio);

    PopupShadow shadow;
    qreal popupOpacity = 1;
    QImage cachedShadow;
    QSize cachedSize;
    qreal cachedRatio = 0;
};
