#pragma once

class PictureRegistry;

/// The sketch theme's drawings of the scroll bars, sliders and splitters: tracks with their arrow buttons,
/// thumbs, bars and grips.
namespace ScrollPictures {

void registerAll(PictureRegistry& registry);

} // namespace ScrollPictures
