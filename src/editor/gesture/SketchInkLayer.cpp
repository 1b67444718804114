#include "editor/gesture/SketchInkLayer.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

SketchInkLayer::SketchInkLayer(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    // Sketch mode starts on a canvas that is already shown, where a new child stays hidden until told.
    show();
    raise();
}

bool SketchInkLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void SketchInkLayer::setLine(qreal thickness, const QColor& color)
{
    lineThickness = thickness;
    lineColor = color;
}

void SketchInkLayer::moveTo(const QPointF& position)
{
    ink.moveTo(position);
    // A dot where the finger goes down, so that a tap shows too.
    ink.lineTo(position);
    update();
}

void SketchInkLayer::lineTo(const QPointF& position)
{
    const QRectF before = inkBounds();
    ink.lineTo(position);
    // At a fractional pixel ratio the smoothed edge of the stroke reaches a device pixel past its bounds, and a
    // repaint that stops short of it leaves a seam of the ink as it was.
    update(before.united(inkBounds()).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void SketchInkLayer::clear()
{
    if (ink.isEmpty())
        return;
    ink.clear();
    update();
}

QRectF SketchInkLayer::inkBounds() const
{
    if (ink.isEmpty())
        return {};
    const qreal half = lineThickness / 2;
    return ink.boundingRect().adjusted(-half, -half, half, half);
}

void SketchInkLayer::paintEvent(QPaintEvent*)
{
    if (ink.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(lineColor, lineThickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(ink);
}
