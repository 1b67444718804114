/*
 * Lists the media controls in a table that pairs each class name with the functions that build the
 * control and its skin, and gives that table to the control factory. The same step fills the
 * shared picture registry with the drawn pictures and the icon library. Nothing in the table is
 * built up front: a control or skin comes into being when its function is called.
 */
#include "controls/media/MediaKinds.h"

#include "controls/core/ControlFactory.h"
#include "controls/media/IconKinds.h"
#include "controls/media/ImageKinds.h"
#include "controls/media/MarkKinds.h"
#include "controls/media/MediaPictures.h"
#include "controls/media/MediaSkins.h"
#include "skinning/IconLibraryPictures.h"
#include "skinning/PictureRegistry.h"

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// The charts and the red cross share one skin class and differ by the piece name given to it, so
// they need a lambda where other rows use makeSkin. The chart names are only stems: MediaPictures
// registers four numbered pictures for each, such as SkinBarChart1 to SkinBarChart4, while
// SkinRedX is registered without a number.
const ControlKind kMediaKinds[] = {
    {.className = "WFImage", .create = make<WFImage>, .skinClass = "WFImageSkin", .createSkin = makeSkin<WFImageSkin>},
    {.className = "WFIcon", .create = make<WFIcon>, .skinClass = "WFIconSkin", .createSkin = makeSkin<WFIconSkin>},
    {.className = "WFHelpIcon",
        .create = make<WFHelpIcon>,
        .skinClass = "WFHelpIconSkin",
        .createSkin = makeSkin<WFHelpIconSkin>},
    {.className = "WFIconLabel",
        .create = make<WFIconLabel>,
        .skinClass = "WFIconLabelSkin",
        .createSkin = makeSkin<WFIconLabelSkin>},
    {.className = "WFBarChart",
        .create = make<WFBarChart>,
        .skinClass = "WFBarChartSkin",
        .createSkin = []() -> UISkin* { return new WFStretchedPieceSkin(u"SkinBarChart"_qs, true); }},
    {.className = "WFColumnChart",
        .create = make<WFColumnChart>,
        .skinClass = "WFColumnChartSkin",
        .createSkin = []() -> UISkin* { return new WFStretchedPieceSkin(u"SkinColumnChart"_qs, true); }},
    {.className = "WFLineChart",
        .create = make<WFLineChart>,
        .skinClass = "WFLineChartSkin",
        .createSkin = []() -> UISkin* { return new WFStretchedPieceSkin(u"SkinLineChart"_qs, true); }},
    {.className = "WFPieChart",
        .create = make<WFPieChart>,
        .skinClass = "WFPieChartSkin",
        .createSkin = []() -> UISkin* { return new WFStretchedPieceSkin(u"SkinPieChart"_qs, true); }},
    {.className = "WFRedX",
        .create = make<WFRedX>,
        .skinClass = "WFRedXSkin",
        .createSkin = []() -> UISkin* { return new WFStretchedPieceSkin(u"SkinRedX"_qs, false); }},
    {.className = "WFScratchOut",
        .create = make<WFScratchOut>,
        .skinClass = "WFScratchOutSkin",
        .createSkin = makeSkin<WFScratchOutSkin>},
    {.className = "WFHotSpot",
        .create = make<WFHotSpot>,
        .skinClass = "WFHotSpotSkin",
        .createSkin = makeSkin<WFHotSpotSkin>},
    {.className = "WFVerticalRule",
        .create = make<WFVerticalRule>,
        .skinClass = "WFVerticalRuleSkin",
        .createSkin = []() -> UISkin* { return new WFRuleSkin(false); }},
};

} // namespace

namespace MediaKinds {

// Must run before the factory is asked for one of these kinds. The pictures go in ahead of the
// kinds, so they are in place by the time a skin can be built from the table.
void install(ControlFactory& factory)
{
    PictureRegistry& pictures = PictureRegistry::instance();
    MediaPictures::registerAll(pictures);
    IconLibraryPictures::registerAll(pictures);
    factory.registerKinds(kMediaKinds);
}

} // namespace MediaKinds
