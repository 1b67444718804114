#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPointer>
#include <QStringList>

class UIComponent;

/// The highlight frame of the preview: outlines the control of an open comment thread, or the control under a
/// thread's handle while it is dragged. It only draws: three thin outlines, white, blue and white, with a soft
/// blue shadow, one pixel per unit at any zoom.
///
/// It stands beside the shown screen view, so a page point p lies at `ptOffset` + p x `screenScale`. Targets
/// are measured from their `transform` elements (`actualX`, `actualY` for controls inside a container).
class HighLightTool final : public QGraphicsObject {
    Q_OBJECT

public:
    explicit HighLightTool(QGraphicsItem* parent = nullptr);

    QPointF ptOffset() const { return offset; }
    void setPtOffset(const QPointF& value) { offset = value; }
    double screenScale() const { return scaleFactor; }
    void setScreenScale(double value) { scaleFactor = value; }

    QList<UIComponent*> targets() const;
    /// Frames the union of the views; an empty list collapses the frame to 0 x 0 where it stands.
    void setTargets(const QList<UIComponent*>& views);
    QStringList targetsID() const { return ids; }
    void updateBounds();

    /// The framed rectangle, in the frame's parent coordinates.
    QRectF frame() const { return QRectF(pos(), size); }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QList<QPointer<UIComponent>> views;
    QStringList ids;
    QPointF offset;
    double scaleFactor = 1;
    QSizeF size;
};
