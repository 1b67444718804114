#pragma once

#include "controls/core/WFButtonBase.h"

/// The "Button" kind: label and icon centred together with a 5-pixel gap, inside paddings of 10 and 6, framed
/// by the theme's "SkinNormalBorder".
class WFButton : public WFButtonBase {
    Q_OBJECT
public:
    explicit WFButton(QGraphicsItem* parent = nullptr);

protected:
    void placeLabel(double width) override;
};
