#pragma once

class QPainter;
class ThemePiece;
class UIComponent;

/// What the control skins share: dropping the theme pieces they placed, and the opaque background.
namespace SkinPieces {

/// Takes the piece out of its parent and deletes it; the pointer is null afterwards. Nothing for null.
void drop(ThemePiece*& piece);

/// Fills the skin's whole box with its background colour, opaque whatever `backgroundAlpha` says, with the
/// corners of its `cornerRadius`.
void paintOpaqueBackground(QPainter& painter, const UIComponent* skin);

} // namespace SkinPieces
