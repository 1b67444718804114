/*
 * Builds the shared children of the control skins and keeps them in step with the host. Each
 * createChildren runs its base's version first, then makes its parts and announces them by name
 * through declarePart. State changes and tint updates end in invalidateDisplayList, which asks for
 * a new display pass. The tint is a plain pointer to a child, so code that deletes children must
 * clear it.
 */
#include "skinning/BaseSkins.h"

#include "skinning/CustomLabel.h"
#include "skinning/SkinHost.h"
#include "skinning/SkinUtil.h"
#include "toolkit/SkinnableComponent.h"
#include "toolkit/UIPart.h"

#include <QPainter>

namespace {

/// The tint over a control that the editor's selection frame holds.
class SelectionTint final : public UIPart {
public:
    using UIPart::UIPart;

protected:
    void paintPart(QPainter* painter) override
    {
        painter->fillRect(QRectF(0, 0, width(), height()), QColor(0x33, 0x74, 0xC8, 26));
    }
};

UIComponent* makeGroup(UIComponent* parent, double top, double bottom, double left, double right)
{
    auto* group = new UIComponent(parent);
    group->setEdges(top, bottom, left, right);
    return group;
}

} // namespace

WFBaseSkin::WFBaseSkin(QGraphicsItem* parent)
    : UISkin(parent)
{
}

void WFBaseSkin::updateSkin()
{
    showTransformSelection();
}

void WFBaseSkin::showTransformSelection()
{
    auto* host = dynamic_cast<SkinHost*>(hostComponent());
    const bool selected = host && host->isTransformSelected();
    // Acts only on a change, so repeated calls keep a single tint; a host that is null or no
    // SkinHost counts as unselected.
    if (selected && !overlay) {
        overlay = new SelectionTint(this);
        overlay->setEdges(0, 0, 0, 0);
        overlay->setZValue(1000);
    } else if (!selected && overlay) {
        delete overlay;
        overlay = nullptr;
    }
    invalidateDisplayList();
}

void WFBaseSkin::removeAllItems()
{
    while (numChildren() > 0) {
        QGraphicsItem* child = childAt(0);
        removeChild(child);
        // Components wait for the event loop, since one may still be running code further up the
        // stack; plain graphics items have no deleteLater and go at once.
        if (auto* component = dynamic_cast<UIComponent*>(child))
            component->deleteLater();
        else
            delete child;
    }
    // Both pointers would dangle after the loop; a null overlay also lets showTransformSelection
    // build a fresh tint.
    piece = nullptr;
    overlay = nullptr;
}

void WFBaseSkin::stateChanged(const QString& previous, const QString& current)
{
    UISkin::stateChanged(previous, current);
    SkinUtil::setDisableAlpha(this, current);
    invalidateDisplayList();
}

void WFBaseSkin::updateDisplayList(double width, double height)
{
    UISkin::updateDisplayList(width, height);
    if (overlay)
        overlay->update();
}

void WFButtonBaseSkin::createChildren()
{
    WFBaseSkin::createChildren();
    contentGroup = makeGroup(this, 0, 0, 0, 0);
    contentGroup->setTouchable(false);
    declarePart(u"content"_qs, contentGroup);
    label = new CustomLabel(this);
    // However far a squeezed control's paddings push its text out, the text shows only within the control.
    label->setCutAtParent(true);
    declarePart(u"labelDisplay"_qs, label);
}

QStringList WFToggleButtonBaseSkin::skinStates() const
{
    QStringList states = WFButtonBaseSkin::skinStates();
    for (const QString& state : WFButtonBaseSkin::skinStates())
        states.append(state + u"AndSelected"_qs);
    return states;
}

void WFLabelBaseSkin::createChildren()
{
    WFBaseSkin::createChildren();
    label = new CustomLabel(this);
    label->setCutAtParent(true);
    declarePart(u"labelDisplay"_qs, label);
}

void WFListBaseSkin::createChildren()
{
    WFBaseSkin::createChildren();
    data = makeGroup(this, 0, 0, 0, 0);
    declarePart(u"dataGroup"_qs, data);
    bar = makeGroup(this, SkinUtil::kFree, SkinUtil::kFree, SkinUtil::kFree, 0);
    declarePart(u"scrollbar"_qs, bar);
    // The call is virtual: a subclass's override runs here, before the subclass has created
    // whatever it adds after calling this method.
    updateSkin();
}

void WFListBaseSkin::updateSkin()
{
    WFBaseSkin::updateSkin();
    // The group is null until createChildren has made it, and again once it has been deleted,
    // because the QPointer clears itself.
    if (!bar)
        return;
    for (int i = 0; i < bar->numChildren(); ++i)
        SkinUtil::updateControlSkin(bar->childAt(i));
}

void WFScrollBarBaseSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    thumbGroup = new UIComponent(this);
    declarePart(u"thumb"_qs, thumbGroup);
}

void WFContainerBaseSkin::createChildren()
{
    WFBaseSkin::createChildren();
    bar = new UIComponent(this);
    declarePart(u"scrollbar"_qs, bar);
}
