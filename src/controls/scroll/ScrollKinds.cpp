/*
 * Ties each scroll bar, slider and splitter class name to the functions that create the control
 * and its skin, and hands this table to the control factory. The pictures go into the shared
 * picture registry in the same call.
 */
#include "controls/core/ControlFactory.h"
#include "controls/scroll/ScrollBarKinds.h"
#include "controls/scroll/ScrollPictures.h"
#include "controls/scroll/ScrollSkins.h"
#include "skinning/PictureRegistry.h"

namespace {

using ControlKinds::make;
using ControlKinds::makeFormSkin;
using ControlKinds::makeSkin;

// The four track kinds share `WFTrackSkin` and differ by the form given to it; the two splitters
// share `WFSplitterSkin` and differ by a flag, true for `WFVSplitter`. A new kind needs a row here
// to be registered by `install`.
const ControlKind kScrollKinds[] = {
    {.className = "WFHScrollBar",
        .create = make<WFHScrollBar>,
        .skinClass = "WFHScrollBarSkin",
        .createSkin = makeFormSkin<WFTrackSkin, TrackForms::hScrollBar>},
    {.className = "WFVScrollBar",
        .create = make<WFVScrollBar>,
        .skinClass = "WFVScrollBarSkin",
        .createSkin = makeFormSkin<WFTrackSkin, TrackForms::vScrollBar>},
    {.className = "WFHSlider",
        .create = make<WFHSlider>,
        .skinClass = "WFHSliderSkin",
        .createSkin = makeFormSkin<WFTrackSkin, TrackForms::hSlider>},
    {.className = "WFVSlider",
        .create = make<WFVSlider>,
        .skinClass = "WFVSliderSkin",
        .createSkin = makeFormSkin<WFTrackSkin, TrackForms::vSlider>},
    {.className = "WFHSplitter",
        .create = make<WFHSplitter>,
        .skinClass = "WFHSplitterSkin",
        .createSkin = []() -> UISkin* { return new WFSplitterSkin(false); }},
    {.className = "WFVSplitter",
        .create = make<WFVSplitter>,
        .skinClass = "WFVSplitterSkin",
        .createSkin = []() -> UISkin* { return new WFSplitterSkin(true); }},
};

} // namespace

namespace ScrollKinds {

void install(ControlFactory& factory)
{
    ScrollPictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kScrollKinds);
}

} // namespace ScrollKinds
