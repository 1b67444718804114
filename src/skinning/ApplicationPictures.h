#pragma once

#include <QColor>
#include <QStringList>

class PictureRegistry;

/// The pictures of the application's own screens: icons of menus, bars, panels and dialogs, handles,
/// the advanced-property editors, the gesture help, logos and the splash picture.
namespace ApplicationPictures {

/// Icons drawn for the blue application bars and menus read in this colour ...
inline const QColor kOnBar{0xFF, 0xFF, 0xFF};
/// ... and those of the light panel sections (0xF3F4F5) in this one.
inline const QColor kOnSection{0x33, 0x33, 0x33};

/// Registers every picture of this catalogue.
void registerAll(PictureRegistry& registry);

/// The names the application declares for its own screens, each of which has a drawing.
const QStringList& iconDeclarations();
/// The pictures of the gesture help list.
const QStringList& gestureHelpDeclarations();
/// Further pictures that screens and dialogs name: dialog grip, colour picker markers, sharing, sign-in.
const QStringList& otherDeclarations();

} // namespace ApplicationPictures
