#include "controls/scroll/BuiltInScrollBar.h"

void BuiltInScrollBar::setHolder(UIComponent* holder)
{
    if (holder != part)
        drop();
    part = holder;
}

bool BuiltInScrollBar::apply(bool on, int position, const QString& styleName)
{
    if (!on) {
        const bool had = scrollBar;
        drop();
        return had;
    }
    if (scrollBar || !part)
        return false;
    if (boolHorizontal)
        scrollBar = new WFHScrollBar;
    else
        scrollBar = new WFVScrollBar;
    scrollBar->setStyleName(styleName);
    scrollBar->setTouchable(false);
    part->addChild(scrollBar);
    // The position follows the thumb's arrival, which reads the position of a bar without an element.
    scrollBar->validateNow();
    scrollBar->setPosition(position);
    return true;
}

void BuiltInScrollBar::setPosition(int position)
{
    if (scrollBar)
        scrollBar->setPosition(position);
}

void BuiltInScrollBar::drop()
{
    if (!scrollBar)
        return;
    if (auto* holder = dynamic_cast<UIComponent*>(scrollBar->parentItem()))
        holder->removeChild(scrollBar);
    scrollBar->removeAllItems();
    scrollBar->deleteLater();
    scrollBar = nullptr;
}
