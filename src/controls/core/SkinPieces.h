#pragma once

class QPainter;
class QRectF;
class ThemePiece;
class UIComponent;

/// What the control skins share: dropping the theme pieces they placed, and the plain background.
namespace SkinPieces {

/// Takes the piece out of its parent and deletes it; the pointer is null afterwards. Nothing for null.
void drop(ThemePiece*& piece);

/// Fills the skin's whole box with its background colour, opaque whatever `backgroundAlpha` says, with the
/// corners of its `cornerRadius`.
void paintOpaqueBackground(QPainter& painter, const UIComponent* skin);

/// Fills `box` with the skin's background colour at its `backgroundAlpha`, with the corners of its
/// `cornerRadius`.
void paintBackground(QPainter& painter, const UIComponent* skin, const QRectF& box);

} // namespace SkinPieces
