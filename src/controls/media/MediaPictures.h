#pragma once

class PictureRegistry;

/// The drawings of the picture kinds in the sketch theme: the four charts in their four types, the red cross,
/// the scratch marks, the icon border and the help icon. Black line art from the sketch pen, with grey fills.
namespace MediaPictures {

void registerAll(PictureRegistry& registry);

} // namespace MediaPictures
