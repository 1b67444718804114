/*
 * Draws the button's background, tints its border pieces and keeps the icon part in step with the
 * host's icon. `createChildren` sets up the label and then runs `updateSkin`, which renews the
 * icon and asks for a layout pass; that pass recolours the border and asks for a repaint.
 */
#include "controls/buttons/WFButtonSkin.h"

#include "controls/core/IconPart.h"
#include "controls/core/WFButtonBase.h"
#include "skinning/CustomLabel.h"
#include "skinning/ThemePiece.h"

#include <QPainter>

WFButtonSkin::WFButtonSkin(QGraphicsItem* parent)
    : WFButtonBaseSkin(parent)
{
    setHasContents(true);
}

void WFButtonSkin::createChildren()
{
    WFButtonBaseSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setMaxDisplayedLines(1);
    label->setStyle(u"textAlign"_qs, u"left"_qs);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setTop(1);
    label->setBottom(2);
    updateSkin();
}

void WFButtonSkin::updateSkin()
{
    WFButtonBaseSkin::updateSkin();
    updateIcon();
    if (icon)
        icon->setTouchable(false);
    invalidateDisplayList();
}

void WFButtonSkin::updateIcon()
{
    auto* host = dynamic_cast<WFButtonBase*>(hostComponent());
    if (host && !host->icon().isEmpty()) {
        // The part is made once and reused for later icons, so the host receives it only at its
        // creation.
        if (!icon) {
            icon = new IconPart(this);
            if (handsIconToHost())
                host->setIconSkin(icon);
        }
        icon->setStyle(u"iconColor"_qs, host->getWFAdvancedProperty(u"iconColor"_qs));
        SkinUtil::updateControlIcon(icon, host->icon());
        icon->setIconSize(host->iconSize());
        icon->setVerticalCenter(-1);
        placeIcon(icon);
        return;
    }
    if (icon) {
        // The host lets go first, so that it keeps no pointer to a deleted item. `icon` is a
        // QPointer and turns null by itself, so a later icon makes a new part.
        if (host && host->iconSkin() == icon)
            host->setIconSkin(nullptr);
        delete icon.data();
    }
}

void WFButtonSkin::placeIcon(IconPart*) { }

void WFButtonSkin::updateDisplayList(double width, double height)
{
    WFButtonBaseSkin::updateDisplayList(width, height);
    // Only the border's styles: a layout pass reads them for every button it lays out, and all the background's
    // styles cost ten times as much to read.
    quint32 color = 0;
    double alpha = 0;
    SkinUtil::getBorderValues(this, color, alpha);
    const ColorTransform border = ColorUtil::colorTransform(double(color), alpha);
    if (UIComponent* group = content()) {
        for (QGraphicsItem* child : group->childItems()) {
            if (auto* piece = dynamic_cast<ThemePiece*>(child))
                piece->setColorTransform(border);
        }
    }
    // A new colour or state may leave the size as it was, so the repaint is asked for explicitly.
    update();
}

void WFButtonSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    SkinUtil::drawComponentBG(*painter, this, currentState(), QRectF(0, 0, width(), height()));
}
