#pragma once

#include "components/AppSkin.h"

#include <cmath>

/// A length given in units, in whole pixels, for the geometry of widgets. The scale factor is whole, so a whole
/// number of units is exact; a fraction rounds to the nearest pixel.
inline int units(qreal value)
{
    return int(std::lround(AppSkin::units(value)));
}
