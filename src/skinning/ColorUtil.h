#pragma once

#include <QColor>
#include <QVariant>

#include <array>

/// How a black picture takes a colour: the colour's channels are added to every pixel (clamped), and the
/// alpha multiplies. Black line art therefore takes the colour exactly and white stays white.
struct ColorTransform {
    quint32 offset = 0;
    double alphaMultiplier = 1;

    bool isIdentity() const { return offset == 0 && alphaMultiplier == 1; }
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

/// Colour helpers of the skins.
namespace ColorUtil {

std::array<int, 3> hex2RGB(quint32 color);
/// The transform that recolours with `color` at `alpha`; an alpha of NaN counts as 1, a colour that is not
/// valid (`SkinUtil::isColorValid`) gives the fallback.
ColorTransform colorTransform(const QVariant& color, double alpha = 1, quint32 fallback = 0);
/// 0 (black) to 100 (white).
double getPerceivedBrightness(quint32 color);
/// 0xFFFFFF below a brightness of 60, else 0.
quint32 getLabelColorBasedOnBackground(quint32 color);
/// A 24-bit colour at an alpha (NaN counts as 1, clamped to 0..1).
QColor toQColor(quint32 rgb, double alpha = 1);

} // namespace ColorUtil
