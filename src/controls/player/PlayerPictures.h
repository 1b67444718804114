#pragma once

class PictureRegistry;

/// The sketch theme's drawings of the media kinds: player and webcam frames, the playback and volume pieces,
/// the gauge's dial, the cover flow's side covers and the formatting toolbar.
namespace PlayerPictures {

void registerAll(PictureRegistry& registry);

} // namespace PlayerPictures
