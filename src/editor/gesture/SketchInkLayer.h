#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QWidget>

/// The ink of sketch mode: a transparent layer over the canvas, at its origin and unscaled, that draws the
/// strokes as the finger moves. It takes no input; presses go through to the canvas beneath.
class SketchInkLayer final : public QWidget {
    Q_OBJECT
public:
    /// Covers the parent and follows its size.
    explicit SketchInkLayer(QWidget* parent);

    void setLine(qreal thickness, const QColor& color);
    void moveTo(const QPointF& position);
    void lineTo(const QPointF& position);
    void clear();
    bool isEmpty() const { return ink.isEmpty(); }

    /// The bounds of the ink in the parent's pixels, the line's thickness included; empty without ink.
    QRectF inkBounds() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPainterPath ink;
    qreal lineThickness = 6;
    QColor lineColor = Qt::black;
};
