#pragma once

class QPainter;
class QRectF;
class ThemePiece;
class UIComponent;
struct BGValues;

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

/// Fills `box` with the background colour of `values` at `alpha`, with the corners of their `cornerRadius`.
void fillBackground(QPainter& painter, const BGValues& values, const QRectF& box, double alpha);

} // namespace SkinPieces
