#pragma once

class ControlFactory;

/// The button family: "Button", "CheckBox", "RadioButton", "Multiline Button", "Pointy Button", "ON/OFF Switch"
/// and the toggle rows of lists, with their skins.
namespace ButtonKinds {

void install(ControlFactory& factory);

} // namespace ButtonKinds
