#pragma once

#include "controls/core/WFBase.h"

#include <QPointer>
#include <QString>

#include <algorithm>

class UIComponent;

/// The width of a built-in vertical scroll bar, and the height of a horizontal one.
inline constexpr double kBuiltInBarThickness = 18;

/// How wide a built-in vertical scroll bar stands beside a control `room` wide, or how high a horizontal one
/// under a control `room` high: its own thickness, or all of a thinner control, so that it never reaches past it.
inline double builtInBarThickness(double room)
{
    return std::clamp(room, 0.0, kBuiltInBarThickness);
}

/// The vertical scroll bar that lists, tables and text areas show in their skin's `scrollbar` part while
/// "vScrollBar" is on, at "vScrollBarPosition" (whole percent). The bar is its own kind: a control shows one
/// only where that kind is installed.
///
/// The control keeps one, passes the switch, the position and the part on, and calls `commit` in its
/// properties pass: the bar is made when the switch is on and there is none yet, and dropped when it goes off.
class SlotScrollBar {
public:
    /// How the bar stands in its part: over all of it, or 18 wide along its right edge.
    enum class Fit { Fill, RightEdge };

    explicit SlotScrollBar(Fit fit)
        : fit(fit)
    {
    }

    bool isOn() const { return boolOn; }
    /// False for an equal value, which changes nothing; the control then asks for a properties pass.
    bool setOn(bool value);
    int position() const { return intPosition; }
    /// Kept for the next `commitPosition`.
    void setPosition(int value);
    /// The part that holds the bar, as the skin hands it over.
    void setSlot(UIComponent* slot);
    /// The bar while one is shown.
    WFBase* bar() const { return scrollBar; }

    /// Applies a switch or part change, then a new position; true when the switch or the part had changed.
    bool commit(const QString& styleName);
    /// Hands a new position to the bar, if there is one.
    void commitPosition();

private:
    void apply(const QString& styleName);

    Fit fit;
    QPointer<UIComponent> part;
    QPointer<WFBase> scrollBar;
    int intPosition = 0;
    bool boolOn = false;
    bool switchChanged = false;
    bool positionChanged = false;
};
