#pragma once

class PictureRegistry;

/// The theme pieces of "sketchtheme" that the control skins place: black line art drawn by the sketch pen,
/// registered as "plandra.wfcomponents.skins.sketchtheme." + piece name.
namespace SketchThemePieces {

void registerAll(PictureRegistry& registry);

} // namespace SketchThemePieces
