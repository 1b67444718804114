#pragma once

class PictureRegistry;

/// The theme pieces of the annotations: the two curly braces, the tool tips of each pointer corner (outline
/// and fill), the callout badge (fill and outline) and the tape of the sticky comment. Outlines and fills are
/// black, for the skins to recolour; the tape keeps its own colours.
namespace MarkupPictures {

void registerAll(PictureRegistry& registry);

} // namespace MarkupPictures
