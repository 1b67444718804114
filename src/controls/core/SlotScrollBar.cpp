#include "controls/core/SlotScrollBar.h"

#include "controls/core/ControlFactory.h"
#include "controls/core/WFBase.h"

namespace {

constexpr int kWidth = 18;

} // namespace

namespace SlotScrollBar {

void apply(QPointer<WFBase>& bar, UIComponent* slot, bool on, const QString& styleName, int position, Fit fit)
{
    if (!on) {
        if (bar) {
            if (slot)
                slot->removeChild(bar);
            bar->removeAllItems();
            bar->deleteLater();
            bar = nullptr;
        }
        return;
    }
    if (bar || !slot)
        return;
    bar = ControlFactory::instance().create(u"WFVScrollBar"_qs);
    if (!bar)
        return;
    bar->setStyleName(styleName);
    if (fit == Fit::Fill) {
        bar->setEdges(0, 0, 0, 0);
    } else {
        bar->setWidth(kWidth);
        bar->setTop(0);
        bar->setBottom(0);
        bar->setRight(0);
    }
    slot->addChild(bar);
    bar->setWFAdvancedProperty(u"scrollPosition"_qs, position);
}

} // namespace SlotScrollBar
