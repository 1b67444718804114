/*
 * Tabulates controls whose passage between BMML and the document model can be described by names,
 * starting values and a few settings. Each row ties a BMML type to an element and a control name
 * of the model, and the constants above the table hold the values that several rows share. Nothing
 * is converted here: the table is plain data, handed out whole as a span, so what sets one of
 * these controls apart is stated in its row rather than in code.
 */
#include "bmml/KindRules.h"

namespace {

using namespace KindRules;

/// The charts show a fixed picture over an empty label.
constexpr KindPairs kChartType = {{u"chartType", u"1"}};
/// A scroll bar at its start; its position is written even when empty.
constexpr KindPairs kScrollDefaults = {{u"position", u"0"}};
// The values run in the order property, place, attribute, conversion, written-when-empty. Both
// scroll bars point at this entry, so an edit here changes the two of them together.
constexpr KindSettings kScrollValue = {{u"value", P::Advanced, u"position", V::Copy, true}};
/// A slider at its start and enabled; its position and state are written even when empty.
constexpr KindPairs kSliderDefaults = {{u"position", u"0"}, {u"enabled", u"true"}};
// The position is copied as it stands, but the state needs a conversion because the model keeps
// `enabled` as "true" or "false" where BMML keeps a state word. Both sliders share the pair.
constexpr KindSettings kSliderSettings
    = {{u"value", P::Advanced, u"position", V::Copy, true}, {u"state", P::Advanced, u"enabled", V::UpOrDisabled, true}};
/// A black rule. One drawn before it had a fill colour keeps its colour in the border.
constexpr KindPairs kRuleStyle = {{u"backgroundColor", u"0x000000"}, {u"backgroundAlpha", u"1"}};
// Naming the fields lets this entry set `orAttribute` without spelling out the others. The names
// must still follow the order in which the struct declares them, or the initializer does not
// compile.
constexpr KindSettings kRuleSettings = {{.property = u"color",
                                            .place = P::Style,
                                            .attribute = u"backgroundColor",
                                            .value = V::ColorNumber,
                                            .orAttribute = u"borderColor"},
    kFillAlpha};

// The two splitter rows depend on each other. BMML HSplitter comes in through its own row as
// "Vertical Splitter"; on the way out that name is the `exportKind` of the VSplitter row, whose
// `writtenType` is HSplitter, so a round trip ends at the type it began with. Changing one of the
// rows alone breaks this. Fields left out of a row keep their defaults, and those given must stay
// in declaration order.
const KindForm kFixedKinds[] = {
    {.type = u"BarChart", .element = u"chart", .kind = u"Charts - BarChart", .rows = {{u""}}, .advanced = kChartType},
    {.type = u"ColumnChart",
        .element = u"chart",
        .kind = u"Charts - ColumnChart",
        .rows = {{u""}},
        .advanced = kChartType},
    {.type = u"LineChart", .element = u"chart", .kind = u"Charts - LineChart", .rows = {{u""}}, .advanced = kChartType},
    {.type = u"PieChart", .element = u"chart", .kind = u"Charts - PieChart", .rows = {{u""}}, .advanced = kChartType},
    {.type = u"Calendar", .element = u"control", .kind = u"Calendar"},
    {.type = u"ColorPicker",
        .element = u"control",
        .kind = u"Color Picker",
        .style = {{u"backgroundColor", u"0x0000FF"}, {u"backgroundAlpha", u"1"}},
        .settings = {kFill}},
    {.type = u"FormattingToolbar", .element = u"control", .kind = u"Formatting toolbar", .unmeasuredWidth = 270},
    {.type = u"HelpButton", .element = u"control", .kind = u"Help Icon", .rows = {{u""}}},
    {.type = u"iPhoneKeyboard",
        .element = u"iphone",
        .kind = u"iPhone Keyboard",
        .advanced = {{u"orientation", u"portrait"}},
        .autoSize = true,
        .settings = {{u"orientation", P::Advanced, u"orientation"}}},
    {.type = u"Switch",
        .element = u"iphone",
        .kind = u"ON/OFF Switch",
        .advanced = {{u"state", u"on"}},
        .settings = {{u"onOffState", P::Advanced, u"state", V::Copy, true}}},
    {.type = u"Webcam", .element = u"media", .kind = u"Webcam", .rows = {{u""}}},
    {.type = u"VideoPlayer", .element = u"media", .kind = u"Video Player", .rows = {{u""}}},
    {.type = u"Map", .element = u"media", .kind = u"Map", .rows = {{u""}}},
    {.type = u"MediaControls", .element = u"media", .kind = u"Playback Controls"},
    {.type = u"VolumeSlider", .element = u"media", .kind = u"Volume Slider"},
    {.type = u"ProgressBar",
        .element = u"media",
        .kind = u"Progress Bar",
        .advanced = {{u"progressBarType", u"standard"}, {u"position", u"50"}},
        .settings = {{u"indeterminate", P::Advanced, u"progressBarType", V::ProgressType, true},
            {u"scrollBarValue", P::Advanced, u"position"}}},
    {.type = u"HSlider",
        .element = u"media",
        .kind = u"Horizontal Slider",
        .advanced = kSliderDefaults,
        .settings = kSliderSettings},
    {.type = u"VSlider",
        .element = u"media",
        .kind = u"Vertical Slider",
        .advanced = kSliderDefaults,
        .settings = kSliderSettings},
    {.type = u"HorizontalScrollBar",
        .element = u"layout",
        .kind = u"Horizontal Scrollbar",
        .advanced = kScrollDefaults,
        .settings = kScrollValue},
    {.type = u"VerticalScrollBar",
        .element = u"layout",
        .kind = u"Vertical Scrollbar",
        .advanced = kScrollDefaults,
        .fixedWidth = 18,
        .settings = kScrollValue},
    {.type = u"HRule",
        .element = u"layout",
        .kind = u"Horizontal Rule",
        .style = kRuleStyle,
        .settings = kRuleSettings},
    {.type = u"VRule",
        .element = u"layout",
        .kind = u"Vertical Rule",
        .newId = true,
        .style = kRuleStyle,
        .settings = kRuleSettings},
    // The splitters cross their names: BMML's horizontal splitter is the model's vertical one.
    {.type = u"HSplitter",
        .element = u"layout",
        .kind = u"Vertical Splitter",
        .exportKind = u"Horizontal Splitter",
        .writtenType = u"VSplitter"},
    {.type = u"VSplitter",
        .element = u"layout",
        .kind = u"Horizontal Splitter",
        .exportKind = u"Vertical Splitter",
        .writtenType = u"HSplitter"},
    {.type = u"RedX", .element = u"markup", .kind = u"Red X", .rows = {{u""}}},
    {.type = u"ScratchOut",
        .element = u"markup",
        .kind = u"Scratch out",
        .advanced = {{u"scratchColor", u"0x000000"}, {u"scratchAlpha", u"1"}},
        .settings = {{u"color", P::Advanced, u"scratchColor", V::Copy, true}}},
};

} // namespace

// The span refers to the table itself and copies no row. It stays valid for the whole run because
// the table has static storage.
std::span<const KindForm> fixedKindForms()
{
    // The length comes from the array type, so adding a row needs no count to be updated.
    return kFixedKinds;
}
