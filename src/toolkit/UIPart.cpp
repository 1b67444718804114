#include "toolkit/UIPart.h"

#include "toolkit/UIComponent.h"

namespace {

double finiteSize(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

UIPart::UIPart(QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setFlag(ItemSendsGeometryChanges, true);
    setCacheAsBitmap(true);
}

void UIPart::setSize(double width, double height)
{
    storeExplicitSize(finiteSize(width), finiteSize(height));
    setLayoutSize(width, height);
    layoutRulesChanged();
}

void UIPart::setLayoutSize(double width, double height)
{
    const double newW = finiteSize(width);
    const double newH = finiteSize(height);
    if (newW == w && newH == h)
        return;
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
    return QRectF(-margin, -margin, w + 2 * margin, h + 2 * margin);
}

void UIPart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintPart(painter);
}

void UIPart::setNaturalSize(double width, double height)
{
    naturalW = finiteSize(width);
    naturalH = finiteSize(height);
    layoutRulesChanged();
}

void UIPart::setPaintMargin(double value)
{
    const double m = finiteSize(value);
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
    default:
        break;
    }
    return QGraphicsItem::itemChange(change, value);
}
