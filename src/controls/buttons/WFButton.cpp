/*
 * Centres the icon and label as one block, or pins the label to the edges when it does not fit.
 * The icon moves first, since the label's x is worked out from it.
 */
#include "controls/buttons/WFButton.h"

#include "skinning/CustomLabel.h"

#include <cmath>

WFButton::WFButton(QGraphicsItem* parent)
    : WFButtonBase(parent)
{
    paddingLeft = 10;
    paddingRight = 10;
    paddingTop = 6;
    paddingBottom = 6;
    setButtonBorderName(u"SkinNormalBorder"_qs);
}

void WFButton::placeLabel(double w)
{
    CustomLabel* label = labelDisplay();
    if (!label)
        return;
    const int iw = iconRoomWidth();
    const int gap = iw > 0 ? 5 : 0;
    const double total = std::floor(labelWidth() + iw + gap);
    QGraphicsItem* iconPart = iconSkin();
    if (iconPart)
        iconPart->setX(std::max(0.0, (w - total) / 2));
    if (labelWidth() > w - iw - gap) {
        // Too narrow for the label: it runs from the icon room to the right edge.
        label->setLeft(iw + gap);
        label->setRight(isAutoSize() ? qQNaN() : 0);
        return;
    }
    label->setLeft(qQNaN());
    label->setRight(qQNaN());
    // Width 100, label 40 and icon room 16 make a total of 61, which puts the icon at 19.5 and the
    // label at 40.5.
    const double x = iconPart ? iconPart->x() + iw + gap : std::floor((w - total) / 2);
    label->setX(std::max(0.0, x));
}
