#pragma once

#include "controls/scroll/ScrollBarKinds.h"

#include <QPointer>

/// The scroll bar that a control shows in its skin's `scrollbar` part while its switch is on: made once when the
/// switch turns on, dropped when it turns off, and given the control's position after its thumb has arrived.
class BuiltInScrollBar {
public:
    explicit BuiltInScrollBar(bool horizontal)
        : boolHorizontal(horizontal)
    {
    }
    ~BuiltInScrollBar() { drop(); }
    BuiltInScrollBar(const BuiltInScrollBar&) = delete;
    BuiltInScrollBar& operator=(const BuiltInScrollBar&) = delete;

    /// The part that holds the bar; null when the skin takes it away, which drops the bar.
    void setHolder(UIComponent* holder);
    UIComponent* holder() const { return part; }
    /// Makes or drops the bar to follow the switch; nothing happens without a holder. True when it changed.
    bool apply(bool on, int position, const QString& styleName);
    void setPosition(int position);
    WFScrollBarBase* bar() const { return scrollBar; }
    void drop();

private:
    bool boolHorizontal;
    QPointer<UIComponent> part;
    QPointer<WFScrollBarBase> scrollBar;
};
