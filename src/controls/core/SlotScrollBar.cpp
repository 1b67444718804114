/*
 * Keeps a built-in scroll bar in step with a switch, a position and a holding part. The setters
 * just record values and raise flags; commit then makes or drops the bar and passes the position
 * on.
 */
#include "controls/core/SlotScrollBar.h"

#include "controls/core/ControlFactory.h"
#include "controls/core/WFBase.h"

bool SlotScrollBar::setOn(bool value)
{
    if (value == boolOn)
        return false;
    boolOn = value;
    switchChanged = true;
    return true;
}

void SlotScrollBar::setPosition(int value)
{
    intPosition = value;
    positionChanged = true;
}

void SlotScrollBar::setSlot(UIComponent* slot)
{
    part = slot;
    // A new part raises the switch flag too, since the bar may have been waiting for a part to
    // stand in.
    switchChanged = true;
}

bool SlotScrollBar::commit(const QString& styleName)
{
    const bool changed = switchChanged;
    if (switchChanged) {
        switchChanged = false;
        apply(styleName);
    }
    commitPosition();
    return changed;
}

void SlotScrollBar::commitPosition()
{
    if (!positionChanged)
        return;
    // The flag is cleared even with no bar, which loses nothing: apply hands the stored position
    // to a bar it makes later.
    positionChanged = false;
    if (scrollBar)
        scrollBar->setWFAdvancedProperty(u"scrollPosition"_qs, intPosition);
}

void SlotScrollBar::apply(const QString& styleName)
{
    UIComponent* slot = part;
    if (!boolOn) {
        if (scrollBar) {
            if (slot)
                slot->removeChild(scrollBar);
            scrollBar->removeAllItems();
            // Deletion waits for the event loop, so code of the bar that is still running can
            // finish; the pointer is cleared at once.
            scrollBar->deleteLater();
            scrollBar = nullptr;
        }
        return;
    }
    if (scrollBar || !slot)
        return;
    scrollBar = ControlFactory::instance().create(u"WFVScrollBar"_qs);
    if (!scrollBar)
        return;
    scrollBar->setStyleName(styleName);
    if (fit == Fit::Fill) {
        scrollBar->setEdges(0, 0, 0, 0);
    } else {
        scrollBar->setWidth(kBuiltInBarThickness);
        scrollBar->setTop(0);
        scrollBar->setBottom(0);
        scrollBar->setRight(0);
    }
    slot->addChild(scrollBar);
    // Passed here regardless of positionChanged, because a new bar has not yet been told the
    // position.
    scrollBar->setWFAdvancedProperty(u"scrollPosition"_qs, intPosition);
}
