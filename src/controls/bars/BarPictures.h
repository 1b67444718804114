#pragma once

class PictureRegistry;

/// The drawings of the bar kinds in the sketch theme: the link bar's separator and the rating's star, as
/// outline and as fill.
namespace BarPictures {

void registerAll(PictureRegistry& registry);

} // namespace BarPictures
