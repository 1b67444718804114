#pragma once

#include "base/XmlNode.h"
#include "toolkit/UIComponent.h"

#include <QGraphicsObject>
#include <QList>
#include <QPen>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <functional>

class CanvasViewport;
class DragLayer;
class QGraphicsLineItem;

/// The selection frame: it holds the canvas's selection (views, ids and elements, all in z-order), outlines it in
/// the colour of its state, carries the scale handles that the limits allow, and shows guides during a move.
///
/// Its position and size are holder units. It draws in canvas pixels above the screen view, whatever the zoom.
class TransformTool final : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr const char* SCALE_TRANSFORM = "transformScale";
    static constexpr const char* SCALE_TOP_LEFT = "transformScaleTopLeft";
    static constexpr const char* SCALE_TOP_RIGHT = "transformScaleTopRight";
    static constexpr const char* SCALE_BOTTOM_LEFT = "transformScaleBottomLeft";
    static constexpr const char* SCALE_BOTTOM_RIGHT = "transformScaleBottomRight";
    static constexpr const char* SCALE_LEFT = "transformScaleLeft";
    static constexpr const char* SCALE_RIGHT = "transformScaleRight";
    static constexpr const char* SCALE_TOP = "transformScaleTop";
    static constexpr const char* SCALE_BOTTOM = "transformScaleBottom";

    explicit TransformTool(CanvasViewport* viewport, std::function<bool()> editPermission);
    ~TransformTool() override;

    /// The whole selection change: sorts into z-order, measures, rebuilds the handles. Empty clears.
    void setTargets(const QList<UIComponent*>& views);
    QList<UIComponent*> targets() const;
    QStringList targetsID() const { return ids; }
    QList<XmlNode> targetsXml() const { return elements; }
    bool isTargetTextEdit() const;
    /// The position of the first target named so, or -1.
    int isTargetSelected(const QString& name) const;
    bool isTargetsEditable() const { return boolEditable; }

    /// Measures the targets from their elements and places the frame over them.
    void updateBounds();

    // The frame in holder units.
    QRectF frame() const { return rect; }
    void move(const QPointF& holderPos);
    void setFrameSize(double width, double height);

    /// The handle under a holder point, later handles winning where they overlap; empty for none.
    QString handleAt(const QPointF& holderPos) const;
    QStringList handleNames() const;
    QRgb outlineColour() const;

    /// The guides of a move: a cross through the frame's top-left corner that spans the canvas. While they show,
    /// the canvas draws them and the frame over a picture of the scene (`DragLayer`).
    void showGuides();
    void resizeGuides();
    void removeGuides();
    bool hasGuides() const { return guidesShown; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    struct Resizable {
        bool width = false;
        bool height = false;
        bool locked = false;
        bool keepAspect = false;
        bool grouped = false;
        bool master = false;
    };
    Resizable resizable() const;
    void rebuildHandles();
    void setTargetsEditable(bool value);
    void place();
    QPen guidePen() const;

    CanvasViewport* viewport;
    std::function<bool()> editPermission;
    QList<QPointer<UIComponent>> views;
    QStringList ids;
    QList<XmlNode> elements;
    QRectF rect;
    QStringList handles;
    bool guidesShown = false;
    QPointer<DragLayer> layer;
    /// The guides as items of the scene beside the frame, when the canvas draws no picture.
    QList<QGraphicsLineItem*> guides;
    bool boolEditable = false;
};
