#pragma once

#include <QPointer>
#include <QString>

class UIComponent;
class WFBase;

/// The vertical scroll bar that lists, tables and text areas show in their skin's `scrollbar` part while
/// "vScrollBar" is on. The bar is its own kind: a control shows one only where that kind is installed.
namespace SlotScrollBar {

/// How the bar stands in its part: over all of it, or 18 wide along its right edge.
enum class Fit { Fill, RightEdge };

/// Makes the bar in `slot` when `on` and there is none yet, at `position` (whole percent), or drops it when
/// off.
void apply(QPointer<WFBase>& bar, UIComponent* slot, bool on, const QString& styleName, int position, Fit fit);

} // namespace SlotScrollBar
