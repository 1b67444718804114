/*
 * Keeps the size and paint margin of a drawn part and reports changes upwards. A new layout size
 * or margin is announced to Qt before it is stored, then to the parent through
 * childGeometryChanged; changed layout rules instead invalidate the size and display list of the
 * nearest component.
 */
#include "toolkit/UIPart.h"

#include "toolkit/HeldChildren.h"
#include "toolkit/UIComponent.h"

UIPart::UIPart(QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Without this flag Qt does not send the position and transform changes that itemChange passes
    // on.
    setFlag(ItemSendsGeometryChanges, true);
    setCacheAsBitmap(!HeldChildren::drawnInSubtreePicture(parent));
}

void UIPart::setSize(double width, double height)
{
    storeExplicitSize(layoutSize(width), layoutSize(height));
    setLayoutSize(width, height);
    layoutRulesChanged();
}

void UIPart::setLayoutSize(double width, double height)
{
    const double newW = layoutSize(width);
    const double newH = layoutSize(height);
    if (newW == w && newH == h)
        return;
    // Must run before w and h change, because boundingRect is computed from them; resized runs
    // after, so that overrides see the new size.
    prepareGeometryChange();
    w = newW;
    h = newH;
    resized();
    update();
    UIComponent::childGeometryChanged(parentItem());
}

UIComponent* UIPart::owner() const
{
    for (QGraphicsItem* item = parentItem(); item; item = item->parentItem()) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (auto* component = object ? qobject_cast<UIComponent*>(object) : nullptr)
            return component;
    }
    return nullptr;
}

QRectF UIPart::boundingRect() const
{
    // A part of 100 by 20 with margin 2 covers (-2, -2, 104, 24), so strokes may reach past the
    // layout size without changing it.
    return QRectF(-margin, -margin, w + 2 * margin, h + 2 * margin);
}

void UIPart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintPart(painter);
}

void UIPart::setNaturalSize(double width, double height)
{
    naturalW = layoutSize(width);
    naturalH = layoutSize(height);
    layoutRulesChanged();
}

void UIPart::setPaintMargin(double value)
{
    const double m = layoutSize(value);
    if (m == margin)
        return;
    prepareGeometryChange();
    margin = m;
    UIComponent::childGeometryChanged(parentItem());
}

void UIPart::layoutRulesChanged()
{
    if (UIComponent* component = owner()) {
        component->invalidateSize();
        component->invalidateDisplayList();
    }
}

QVariant UIPart::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemPositionHasChanged:
    case ItemTransformHasChanged:
    case ItemRotationHasChanged:
    case ItemScaleHasChanged:
    case ItemTransformOriginPointHasChanged:
        UIComponent::childGeometryChanged(parentItem());
        break;
    case ItemChildAddedChange:
        HeldChildren::childAdded(this, value.value<QGraphicsItem*>());
        break;
    default:
        break;
    }
    return QGraphicsItem::itemChange(change, value);
}
