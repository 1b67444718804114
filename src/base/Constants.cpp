/*
 * Scales the shared layout sizes at start-up. A table pairs the address of each whole-number size
 * with its value at factor 1, and applyScaleFactor writes the products through those addresses,
 * then sets the corner rounding and the two fonts separately.
 */
#include "base/Constants.h"

#include <algorithm>
#include <cmath>

namespace {

// The unscaled value repeats the initialiser in the header. The two must agree, or a size would
// change even at factor 1.
struct ScaledSize {
    int* size;
    int unscaled;
};

// The sizes that start-up scales, each with its value at factor 1.
const ScaledSize kScaledSizes[] = {
    {&BWConstants::INT_BUTTON_HEIGHT, 40},
    {&BWConstants::INT_PANEL_HEADER_HEIGHT, 40},
    {&Constants::INT_PROP_BUTTON_SIZE, 40},
    {&Constants::INT_PAD_1, 1},
    {&Constants::INT_PAD_2, 2},
    {&Constants::INT_PAD_5, 5},
    {&Constants::INT_PAD_10, 10},
    {&Constants::INT_PAD_12, 12},
    {&Constants::INT_PAD_15, 15},
    {&Constants::INT_PAD_PROP_BOTTOM, 15},
    {&Constants::INT_PROPERTIES_VGAP, 10},
    {&Constants::INT_PROPERTIES_HGAP, 5},
    {&Constants::INT_CORNER_RADIUS_2, 2},
    {&Constants::INT_CORNER_RADIUS_4, 4},
    {&Constants::INT_UNSCALED_GRID_SPACE, 24},
    {&Constants::INT_MAINMENU_HEIGHT, 42},
    {&Constants::INT_DOCLISTMENU_HEIGHT, 70},
    {&Constants::INT_DOCLIST_ITEM_HEIGHT, 60},
    {&Constants::INT_DOCLIST_FOOTER_HEIGHT, 80},
    {&Constants::INT_COMPONENTLIST_HEIGHT, 95},
    {&Constants::INT_COMPONENT_ITEM_WIDTH, 90},
    {&Constants::INT_CONTROL_ICONS_HEIGHT, 60},
    {&Constants::INT_PAGES_TAB_WIDTH, 120},
    {&Constants::INT_OPTIONS_ITEM_HEIGHT, 34},
    {&Constants::INT_PROPERTIES_TOOLBAR_HEIGHT, 42},
    {&Constants::INT_PROPERTIES_PANEL_WIDTH, 280},
    {&Constants::INT_SEARCH_WIDTH, 190},
    {&Constants::INT_MENU_VIEWHIDE_WIDTH, 150},
    {&Constants::INT_MENU_MODE_WIDTH, 150},
    {&Constants::INT_CUSTOMLIST_ROW_HEIGHT, 40},
    {&Constants::INT_ADVANCED_PROP_ITEM_HEIGHT, 42},
    {&Constants::INT_COMMENTS_TOOLBAR_WIDTH, 190},
    {&Constants::INT_DIMENSIONSVIEWER_WIDTH, 220},
    {&Constants::INT_DIMENSIONSVIEWER_HEIGHT, 40},
    {&Constants::INT_VISUALAID_HEIGHT, 42},
    {&Constants::INT_USER_ALERT_WIDTH, 260},
    {&Constants::INT_COLORPICKER_BOX_HEIGHT, 290},
    {&Constants::INT_TOP_DIALOG_WIDTH, 280},
};

} // namespace

void Constants::applyScaleFactor(int scale)
{
    // Zero and negative factors become 1, so sizes never collapse or turn negative through them.
    const int s = std::max(scale, 1);
    // Factor 2 turns INT_PAD_5 into 10, and a second call with 2 gives 10 again.
    for (const ScaledSize& entry : kScaledSizes)
        *entry.size = entry.unscaled * s;
    // This one is a double, so it cannot go through the table of int pointers; factor 3 gives 1.5.
    INT_PAD_ROUND_RECT = 0.5 * s;
    INT_FONT_14 = int(std::floor(14.0 * s));
    INT_FONT_18 = int(std::floor(18.0 * s));
}
