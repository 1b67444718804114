#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>
#include <QPointF>
#include <QRect>

/// A drop shadow under a rounded popup (a dialog frame, a notification), painted by the overlay layer beneath
/// the popup: an effect on the popup itself would break the effects of widgets inside it.
///
/// The shadow is that of the popup's rounded rectangle, rendered once per size.
class PopupShadow {
public:
    /// Pixels.
    QPointF offset;
    qreal blur = 0;
    QColor color;
    /// A Qt corner radius.
    qreal cornerRadius = 0;

    bool isNull() const { return !color.isValid() || color.alpha() == 0; }
    /// The rectangle the shadow of a popup at `geometry` covers, the popup included.
    QRect area(const QRect& geometry) const;
    void paint(QPainter& painter, const QRect& geometry, qreal opacity) const;

private:
    mutable QImage cached;
    mutable QSize cachedSize;
    mutable qreal cachedRatio = 0;
};

/// A popup that casts a shadow; the overlay layer paints it.
class ShadowedPopup {
public:
    virtual ~ShadowedPopup() = default;
    virtual const PopupShadow& popupShadow() const = 0;
};

/// The opacity of a popup while it fades in. The layer fades the popup's shadow with it.
class PopupEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    explicit PopupEffect(QObject* parent = nullptr);

    qreal opacity() const { return popupOpacity; }
    void setOpacity(qreal opacity);

    /// The effect a popup already has, or a new one installed on it.
    static PopupEffect* on(QWidget* popup);
    /// The popup's opacity: that of its effect, or 1.
    static qreal opacityOf(const QWidget* popup);

protected:
    void draw(QPainter* painter) override;

private:
    qreal popupOpacity = 1;
};
