#pragma once

#include <QString>

/// The compiled-in typefaces: Comic Neue, the handwriting of mockups, and Roboto, the application's own text.
namespace Fonts {

/// The family that mockup text asks for ("segoepr") and the one of editable text in skins
/// ("segoeprUnembedded"); both resolve to Comic Neue, in normal and bold weight.
inline const QString kHandwriting = u"segoepr"_qs;
inline const QString kHandwritingEditable = u"segoeprUnembedded"_qs;
/// The family of the application's own text.
inline const QString kApplication = u"Roboto"_qs;

/// Registers the compiled-in fonts and the family names above. Call once at start-up, after the
/// application object exists; calling again does nothing. False when a font could not be loaded.
bool registerApplicationFonts();

} // namespace Fonts
