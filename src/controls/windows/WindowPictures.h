#pragma once

class PictureRegistry;

/// The sketch theme's window pieces: the header and footer lines and the maximize, minimize and drag icons.
namespace WindowPictures {

void registerAll(PictureRegistry& registry);

} // namespace WindowPictures
