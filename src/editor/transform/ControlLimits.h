#pragma once

#include "base/XmlNode.h"

/// The size limits of a control, read from its element's transform or else the component defaults table.
struct ControlLimits {
    double minWidth = 0;
    double minHeight = 0;
    double maxWidth = 0;
    double maxHeight = 0;
    bool maintainAspectRatio = false;

    /// With `ownForWholes`, groups and master instances take only their transform's own limits and never keep
    /// their aspect ratio, as the move and resize engine treats them; the frame reads every kind alike.
    static ControlLimits of(const XmlNode& element, bool ownForWholes);
};
