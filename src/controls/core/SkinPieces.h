#pragma once

class ThemePiece;

/// What the control skins do with the theme pieces they place.
namespace SkinPieces {

/// Takes the piece out of its parent and deletes it; the pointer is null afterwards. Nothing for null.
void drop(ThemePiece*& piece);

} // namespace SkinPieces
