#pragma once

#include <QStringList>

class PictureRegistry;

/// The pictures of the icon library in the sketch theme: "<icon id>_sketchtheme", black line art from the
/// compiled-in glyphs, recoloured by the skins that show them.
namespace IconLibraryPictures {

void registerAll(PictureRegistry& registry);
/// Every icon id that has a picture.
QStringList iconIds();

} // namespace IconLibraryPictures
