/*
 * Records the wanted switch, position and holder with a change flag for each, and leaves making,
 * placing or dropping the bar to `commit`. Several changes before one pass are therefore applied
 * together, and switching on and off again in between builds nothing.
 */
#include "controls/scroll/BuiltInScrollBar.h"

void BuiltInScrollBar::setOn(bool value)
{
    if (value == boolOn)
        return;
    boolOn = value;
    switchChanged = true;
}

void BuiltInScrollBar::setPosition(int value)
{
    intPosition = value;
    positionChanged = true;
}

bool BuiltInScrollBar::take(const QString& name, bool switchValue, int positionValue)
{
    if (name == u"vScrollBar")
        setOn(switchValue);
    else if (name == u"vScrollBarPosition")
        setPosition(positionValue);
    else
        return false;
    return true;
}

void BuiltInScrollBar::setHolder(UIComponent* holder)
{
    if (holder != part)
        drop();
    part = holder;
    // The switch counts as changed even if it kept its value; otherwise `commit` would not build a
    // bar in the new holder.
    switchChanged = true;
}

bool BuiltInScrollBar::commit(const QString& styleName)
{
    bool changed = false;
    if (switchChanged) {
        switchChanged = false;
        if (!boolOn) {
            changed = scrollBar;
            drop();
        } else if (!scrollBar && part) {
            if (boolHorizontal)
                scrollBar = new WFHScrollBar;
            else
                scrollBar = new WFVScrollBar;
            scrollBar->setStyleName(styleName);
            scrollBar->setTouchable(false);
            part->addChild(scrollBar);
            scrollBar->validateNow();
            scrollBar->setPosition(intPosition);
            changed = true;
        }
    }
    if (positionChanged) {
        positionChanged = false;
        if (scrollBar)
            scrollBar->setPosition(intPosition);
    }
    return changed;
}

void BuiltInScrollBar::drop()
{
    if (!scrollBar)
        return;
    // Taken out of its holder first, since `deleteLater` leaves the object alive until the event
    // loop runs.
    if (auto* holder = dynamic_cast<UIComponent*>(scrollBar->parentItem()))
        holder->removeChild(scrollBar);
    scrollBar->removeAllItems();
    scrollBar->deleteLater();
    scrollBar = nullptr;
}
