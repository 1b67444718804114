#pragma once

class PictureRegistry;

/// The sketch theme's shape pieces, an outline and a solid fill per shape that skins recolour, and the rubber
/// stamps.
namespace ShapePictures {

void registerAll(PictureRegistry& registry);

} // namespace ShapePictures
