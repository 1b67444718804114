/*
 * Splits, weighs and converts packed 0xRRGGBB colours for the skins, replacing a NaN alpha by 1
 * wherever an alpha is taken.
 */
#include "skinning/ColorUtil.h"

#include "base/Numbers.h"
#include "skinning/SkinUtil.h"

#include <algorithm>
#include <cmath>

namespace ColorUtil {

std::array<int, 3> hex2RGB(quint32 color)
{
    return {int((color >> 16) & 255), int((color >> 8) & 255), int(color & 255)};
}

ColorTransform colorTransform(const QVariant& color, double alpha, quint32 fallback)
{
    ColorTransform transform;
    transform.alphaMultiplier = std::isnan(alpha) ? 1 : alpha;
    transform.offset = SkinUtil::isColorValid(color) ? SkinUtil::colorValue(color) & 0xFFFFFF : fallback & 0xFFFFFF;
    return transform;
}

double getPerceivedBrightness(quint32 color)
{
    const auto [r, g, b] = hex2RGB(color);
    return (299.0 * r + 587.0 * g + 114.0 * b) / 2550.0;
}

quint32 getLabelColorBasedOnBackground(quint32 color)
{
    // Pure green weighs 587 * 255 / 2550 = 58.7 and gets white text; the grey 0x999999 reaches
    // exactly 60 and gets black.
    return getPerceivedBrightness(color) < 60 ? 0xFFFFFF : 0;
}

QColor toQColor(quint32 rgb, double alpha)
{
    QColor color = QColor::fromRgb(QRgb(rgb & 0xFFFFFF));
    // NaN is replaced before clamping, because std::clamp would pass it through.
    color.setAlphaF(float(std::clamp(std::isnan(alpha) ? 1.0 : alpha, 0.0, 1.0)));
    return color;
}

} // namespace ColorUtil
