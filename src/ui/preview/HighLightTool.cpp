/*
 * Draws a frame around one or more controls of the shown screen. setTargets stores guarded
 * pointers and calls updateBounds, which turns the controls' stored transforms into the position
 * and size that boundingRect and paint use. The setters for offset and scale only store their
 * values, so updateBounds must run after they change or after a control moves.
 */
#include "ui/preview/HighLightTool.h"

#include "base/Numbers.h"
#include "model/WFControlModel.h"
#include "toolkit/UIComponent.h"
#include "view/IWFControlHost.h"

#include <QPainter>

namespace {

const QColor kBlue = QColor::fromRgb(0x325FB7);

} // namespace

HighLightTool::HighLightTool(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(1);
}

QList<UIComponent*> HighLightTool::targets() const
{
    QList<UIComponent*> list;
    for (const QPointer<UIComponent>& view : views) {
        if (view)
            list.append(view);
    }
    return list;
}

void HighLightTool::setTargets(const QList<UIComponent*>& list)
{
    views.clear();
    for (UIComponent* view : list)
        views.append(view);
    updateBounds();
}

void HighLightTool::updateBounds()
{
    // Has to come before size changes, since boundingRect depends on it and the scene must learn
    // of the old area first.
    prepareGeometryChange();
    ids.clear();
    QRectF united;
    for (UIComponent* view : targets()) {
        ids.append(view->id());
        const XmlNode element = ViewItems::elementOf(view);
        const XmlNode transform = element ? element.firstElement(u"transform") : XmlNode();
        if (!transform)
            continue;
        const bool nested = WFControlModel::isParentContainer(element);
        // With an offset of (100, 20) and a scale of 0.5, a control at (40, 60) sized 200 x 80
        // gives a box at (120, 50) sized 100 x 40.
        const QRectF box(offset.x() + Numbers::parse(transform.attribute(nested ? u"actualX" : u"x")) * scaleFactor,
            offset.y() + Numbers::parse(transform.attribute(nested ? u"actualY" : u"y")) * scaleFactor,
            Numbers::parse(transform.attribute(u"width")) * scaleFactor,
            Numbers::parse(transform.attribute(u"height")) * scaleFactor);
        if (box.width() <= 0 || box.height() <= 0)
            continue;
        united = united.isNull() ? box : united.united(box);
    }
    if (ids.isEmpty() || united.isNull()) {
        size = QSizeF(0, 0);
        update();
        return;
    }
    setPos(united.topLeft());
    size = united.size();
    update();
}

QRectF HighLightTool::boundingRect() const
{
    // Room for the outlines and the shadow, which are drawn in pixels outside the frame.
    return QRectF(QPointF(0, 0), size).adjusted(-8, -8, 8, 8);
}

void HighLightTool::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const QRectF device = painter->transform().mapRect(QRectF(QPointF(0, 0), size));
    painter->save();
    // Drawing the mapped rectangle with the transform reset keeps the pens equally thin at any
    // zoom; restore puts the transform back afterwards.
    painter->resetTransform();
    QColor shadow = kBlue;
    shadow.setAlphaF(0.3);
    painter->setPen(QPen(shadow, 2));
    painter->drawRect(device.translated(0, 2));
    QColor white(255, 255, 255);
    white.setAlphaF(0.5);
    painter->setPen(QPen(white, 1));
    painter->drawRect(device.adjusted(-1, -1, 1, 1));
    painter->setPen(QPen(kBlue, 1));
    painter->drawRect(device);
    painter->setPen(QPen(white, 1));
    painter->drawRect(device.adjusted(1, 1, -1, -1));
    painter->restore();
}
