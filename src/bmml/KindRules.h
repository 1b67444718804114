#pragma once

#include "bmml/KindConverters.h"

/// The defaults and settings that many kinds share, so that each rule stands once; the kinds' tables name them.
namespace KindRules {

using P = KindPlace;
using V = KindValue;

/// A white panel, and one with a black border.
inline constexpr KindPairs kPanelStyle = {{u"backgroundColor", u"0xFFFFFF"}, {u"backgroundAlpha", u"1"}};
inline constexpr KindPairs kBorderedPanelStyle
    = {{u"backgroundColor", u"0xFFFFFF"}, {u"backgroundAlpha", u"1"}, {u"borderColor", u"0x000000"}};

/// The fill, which BMML writes as a number, and its opacity.
inline constexpr KindSetting kFill = {u"color", P::Style, u"backgroundColor", V::ColorNumber};
inline constexpr KindSetting kFillAlpha = {u"backgroundAlpha", P::Style, u"backgroundAlpha"};
inline constexpr KindSetting kBorderColor = {u"borderColor", P::Style, u"borderColor"};
inline constexpr KindSetting kBorderStyle = {u"borderStyle", P::Advanced, u"borderStyle"};

/// BMML `color` read as the text colour, as written or as the colour that reads on the fill.
inline constexpr KindSetting kTextColor = importOnly({u"color", P::Text, u"color"});
inline constexpr KindSetting kContrastTextColor = importOnly({u"color", P::Text, u"color", V::Contrast});
inline constexpr KindSetting kTextAlign = importOnly({u"align", P::Text, u"textAlign"});

/// The vertical scroll bar and its position.
inline constexpr KindSetting kScrollBar = {u"verticalScrollbar", P::Advanced, u"vScrollBar"};
inline constexpr KindSetting kScrollPosition = {u"value", P::Advanced, u"vScrollBarPosition"};

inline constexpr KindSetting kIcon = {u"icon", P::Advanced, u"icon", V::Icon};
inline constexpr KindSetting kEnabled = {u"state", P::Advanced, u"enabled", V::EnabledExact};
inline constexpr KindSetting kSelectedIndex = {u"selectedIndex", P::Advanced, u"selectedIndex"};
inline constexpr KindSetting kSelectedNumber = {u"selectedIndex", P::Advanced, u"selectedIndex", V::Number};

} // namespace KindRules
