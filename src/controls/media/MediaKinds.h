#pragma once

class ControlFactory;

/// The picture family: "Image", "Icon", "Help Icon", "Icon and Text", the four charts, "Red X",
/// "Scratch out", "HotSpot" and "Vertical Rule" with their skins, and the pictures they show, the icon
/// library's among them.
namespace MediaKinds {

void install(ControlFactory& factory);

} // namespace MediaKinds
