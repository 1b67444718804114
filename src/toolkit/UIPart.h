#pragma once

#include "toolkit/LayoutItem.h"

#include <QGraphicsItem>

class UIComponent;

/// A light piece of a component (a picture, a border, a track): no events, no styles of its own, no passes.
///
/// It is sized and placed by its component's constraint layout and reads styles from the component it stands
/// in. It takes no touches of its own; a touch on it goes to that component. It draws from a picture of
/// itself unless told otherwise, since parts are the sketched pieces whose drawing costs most.
class UIPart : public QGraphicsItem, public LayoutItem {
public:
    explicit UIPart(QGraphicsItem* parent = nullptr);

    double width() const { return w; }
    double height() const { return h; }
    /// Makes the size explicit and applies it.
    void setSize(double width, double height);

    double measuredWidth() const override { return naturalW; }
    double measuredHeight() const override { return naturalH; }
    double layoutWidth() const override { return w; }
    double layoutHeight() const override { return h; }
    void setLayoutSize(double width, double height) override;
    QGraphicsItem* graphicsItem() override { return this; }

    /// Draws from a picture of itself, made in device pixels, until it changes or the zoom does; on by default,
    /// but for a part made below a picture of its component's children.
    void setCacheAsBitmap(bool value) { setCacheMode(value ? DeviceCoordinateCache : NoCache); }

    /// The nearest component this part stands in.
    UIComponent* owner() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    /// Draws the part into (0, 0, width, height).
    virtual void paintPart(QPainter* painter) = 0;
    /// Runs when the size changed; caches that depend on it are rebuilt here, never in `paint`.
    virtual void resized() { }
    void setNaturalSize(double width, double height);
    void setPaintMargin(double margin);
    void layoutRulesChanged() override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    double w = 0;
    double h = 0;
    double naturalW = 0;
    double naturalH = 0;
    double margin = 0;
};
