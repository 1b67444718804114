#pragma once

class ControlFactory;

/// The text family: "Label", "Title", "SubTitle", "Paragraph" and "Link" with their skins.
namespace TextKindsCatalogue {

void install(ControlFactory& factory);

} // namespace TextKindsCatalogue
