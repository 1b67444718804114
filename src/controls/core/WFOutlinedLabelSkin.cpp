/*
 * Clears both piece pointers once the base has removed the children.
 */
#include "controls/core/WFOutlinedLabelSkin.h"

void WFOutlinedLabelSkin::removeAllItems()
{
    WFLabelBaseSkin::removeAllItems();
    fill = nullptr;
    border = nullptr;
}
