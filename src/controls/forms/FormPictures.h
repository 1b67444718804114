#pragma once

class PictureRegistry;

/// The sketch theme's pointer pictures of the "Cursor" kind (the arrow, the pointing hand, the arrow with a
/// sand clock and the sand clock alone: black outlines from the sketch pen over white), and the colour
/// picker's empty swatch.
namespace FormPictures {

void registerAll(PictureRegistry& registry);

} // namespace FormPictures
