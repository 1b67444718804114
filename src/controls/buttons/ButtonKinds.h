#pragma once

class ControlFactory;

/// The button family: "Button" and its skins.
namespace ButtonKinds {

void install(ControlFactory& factory);

} // namespace ButtonKinds
