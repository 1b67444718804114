/*
 * Builds the picture through updateSkin and forgets it when the children go.
 */
#include "controls/core/WFPictureSkin.h"

void WFPictureSkin::createChildren()
{
    updateSkin();
}

void WFPictureSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    piece = nullptr;
}
