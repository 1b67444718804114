/*
 * Lists the player and form controls defined for the factory, pairing each class name with a
 * function that makes the control, a skin name and a function that makes the skin. install
 * registers the drawings and then hands the whole table over, and controls and skins are made
 * later through the stored functions.
 */
#include "controls/core/ControlFactory.h"
#include "controls/forms/FormKinds.h"
#include "controls/player/FormSkins.h"
#include "controls/player/PlayerKinds.h"
#include "controls/player/PlayerPictures.h"
#include "controls/player/PlayerSkins.h"
#include "skinning/PictureRegistry.h"

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// The webcam and the video player share WFFramedMediaSkin, whose constructor takes a piece name
// and a flag, so lambdas replace makeSkin there. Their skinClass texts therefore differ from the
// C++ class that is created.
const ControlKind kPlayerKinds[] = {
    {.className = "WFVolumeSlider",
        .create = make<WFVolumeSlider>,
        .skinClass = "WFVolumeSliderSkin",
        .createSkin = makeSkin<WFVolumeSliderSkin>},
    {.className = "WFPlaybackControls",
        .create = make<WFPlaybackControls>,
        .skinClass = "WFPlaybackControlsSkin",
        .createSkin = makeSkin<WFPlaybackControlsSkin>},
    {.className = "WFGauge", .create = make<WFGauge>, .skinClass = "WFGaugeSkin", .createSkin = makeSkin<WFGaugeSkin>},
    {.className = "WFCoverFlow",
        .create = make<WFCoverFlow>,
        .skinClass = "WFCoverFlowSkin",
        .createSkin = makeSkin<WFCoverFlowSkin>},
    {.className = "WFMap", .create = make<WFMap>, .skinClass = "WFMapSkin", .createSkin = makeSkin<WFMapSkin>},
    {.className = "WFWebcam",
        .create = make<WFWebcam>,
        .skinClass = "WFWebcamSkin",
        .createSkin = []() -> UISkin* { return new WFFramedMediaSkin(u"SkinWebcam"_qs, false); }},
    {.className = "WFVideoPlayer",
        .create = make<WFVideoPlayer>,
        .skinClass = "WFVideoPlayerSkin",
        .createSkin = []() -> UISkin* { return new WFFramedMediaSkin(u"SkinVideoPlayer"_qs, true); }},
    {.className = "WFCaptcha",
        .create = make<WFCaptcha>,
        .skinClass = "WFCaptchaSkin",
        .createSkin = makeSkin<WFCaptchaSkin>},
    {.className = "WFProgressBar",
        .create = make<WFProgressBar>,
        .skinClass = "WFProgressBarSkin",
        .createSkin = makeSkin<WFProgressBarSkin>},
    {.className = "WFToolBar",
        .create = make<WFToolBar>,
        .skinClass = "WFToolBarSkin",
        .createSkin = makeSkin<WFToolBarSkin>},
};

} // namespace

namespace PlayerKinds {

void install(ControlFactory& factory)
{
    // Pictures go first, so they are in the registry before the factory can build a skin from this
    // table.
    PlayerPictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kPlayerKinds);
}

} // namespace PlayerKinds
