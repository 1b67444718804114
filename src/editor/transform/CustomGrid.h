#pragma once

#include "toolkit/UIComponent.h"

#include <QPointF>

/// The page grid drawn under the controls of the shown screen, and the rule by which points snap to it.
///
/// The spacing is in page units, so the lines scale with the zoom; the canvas keeps the grid as the screen
/// view's bottom child while it shows the screen. It takes no touches.
class CustomGrid final : public UIComponent {
    Q_OBJECT
public:
    explicit CustomGrid(QGraphicsItem* parent = nullptr);

    /// The stored spacing in page units.
    double spacing() const { return numSpacing; }
    void setSpacing(double value);
    /// The spacing in holder units at a zoom.
    double gridSpace(double zoom) const { return numSpacing * zoom; }

    /// Whether moves and new controls snap; the grid's visibility switches it too, the property panel alone.
    bool isSnapToGrid = false;

    /// The snapping rule: each coordinate to [v / g] x g, g the spacing at the zoom, plus (with the offset) the
    /// remainder of the screen's holder position divided by g, which has the position's sign. Points stay
    /// unchanged while snapping is off or when g is 0.
    QPointF snap(const QPointF& point, double zoom, const QPointF& screenPos, bool withOffset) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double numSpacing;
};
