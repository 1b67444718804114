#include "base/Constants.h"

#include <gtest/gtest.h>

namespace {

struct ScaleGuard {
    ~ScaleGuard() { Constants::applyScaleFactor(1); }
};

} // namespace

TEST(Constants, ScaleFactorMultipliesLayoutSizesOnce)
{
    ScaleGuard guard;
    Constants::applyScaleFactor(2);
    EXPECT_EQ(Constants::INT_PROP_BUTTON_SIZE, 80);
    EXPECT_EQ(BWConstants::INT_BUTTON_HEIGHT, 80);
    EXPECT_EQ(BWConstants::INT_PANEL_HEADER_HEIGHT, 80);
    EXPECT_EQ(Constants::INT_PAD_10, 20);
    EXPECT_EQ(Constants::INT_TOP_DIALOG_WIDTH, 560);
    EXPECT_DOUBLE_EQ(Constants::INT_PAD_ROUND_RECT, 1.0);
    EXPECT_EQ(Constants::INT_FONT_14, 28);
    EXPECT_EQ(Constants::INT_FONT_18, 36);
    EXPECT_EQ(Constants::INT_EXPORT_POP_WIDTH, 250);
    EXPECT_EQ(Constants::INT_APP_PADDING, 0);

    // A second start-up step computes from the unscaled values instead of compounding.
    Constants::applyScaleFactor(3);
    EXPECT_EQ(Constants::INT_PROP_BUTTON_SIZE, 120);
    EXPECT_DOUBLE_EQ(Constants::INT_PAD_ROUND_RECT, 1.5);

    Constants::applyScaleFactor(0);
    EXPECT_EQ(Constants::INT_PROP_BUTTON_SIZE, 40);
    EXPECT_EQ(Constants::INT_FONT_14, 14);
    EXPECT_DOUBLE_EQ(Constants::INT_PAD_ROUND_RECT, 0.5);
}
