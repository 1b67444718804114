#pragma once

class PictureRegistry;

/// The sketch theme's device drawings: the phone and the tablet upright with see-through screens at the insets
/// their skins use, and the phone and tablet keyboards in both orientations.
namespace DevicePictures {

void registerAll(PictureRegistry& registry);

} // namespace DevicePictures
