#pragma once

#include "controls/scroll/ScrollBarKinds.h"

#include <QPointer>

/// The scroll bar that a control shows in its skin's `scrollbar` part while its switch ("vScrollBar") is on,
/// at its position ("vScrollBarPosition", whole percent).
///
/// The control hands both advanced properties to `take` and calls `commit` in its properties pass: the bar is
/// made once when the switch turns on and dropped when it turns off, and it takes the position after its thumb
/// has arrived, since the thumb's arrival reads the position of a bar without an element.
class BuiltInScrollBar {
public:
    explicit BuiltInScrollBar(bool horizontal)
        : boolHorizontal(horizontal)
    {
    }
    ~BuiltInScrollBar() { drop(); }
    BuiltInScrollBar(const BuiltInScrollBar&) = delete;
    BuiltInScrollBar& operator=(const BuiltInScrollBar&) = delete;

    bool isOn() const { return boolOn; }
    /// An equal value changes nothing.
    void setOn(bool value);
    int position() const { return intPosition; }
    void setPosition(int value);
    /// Takes "vScrollBar" or "vScrollBarPosition" with the value read as the switch or the position; false for
    /// any other name. The control then asks for a properties pass.
    bool take(const QString& name, bool switchValue, int positionValue);

    /// The part that holds the bar; null when the skin takes it away, which drops the bar.
    void setHolder(UIComponent* holder);
    UIComponent* holder() const { return part; }
    /// Applies what changed; true when the bar was made or dropped.
    bool commit(const QString& styleName);
    WFScrollBarBase* bar() const { return scrollBar; }
    void drop();

private:
    bool boolHorizontal;
    bool boolOn = false;
    int intPosition = 0;
    bool switchChanged = false;
    bool positionChanged = false;
    QPointer<UIComponent> part;
    QPointer<WFScrollBarBase> scrollBar;
};
