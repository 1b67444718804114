/*
 * Keeps a list inset by the margins on resize and paints the shadow around its current geometry;
 * without a list both do nothing.
 */
#include "components/ListPopupFrame.h"

#include "components/AppSkinList.h"

#include <QPainter>

ListPopupFrame::ListPopupFrame(QMargins margins, AppSkin::Effects::Shadow shadow, QWidget* parent)
    : QWidget(parent)
    , margins(margins)
    , shadow(shadow)
{
}

void ListPopupFrame::paintEvent(QPaintEvent*)
{
    if (!shown)
        return;
    QPainter painter(this);
    // The list is a child widget and so paints after this, over the frame.
    AppSkin::Effects::paintShapeShadow(painter, QRectF(shown->geometry()), 0, shadow);
}

void ListPopupFrame::resizeEvent(QResizeEvent*)
{
    if (shown)
        shown->setGeometry(rect().marginsRemoved(margins));
}
