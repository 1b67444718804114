#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

/// Glyphs that the compiled-in icon set lacks, drawn as our own vectors on the same 16-unit grid and with the
/// same weights, so that they sit beside its glyphs unnoticed.
namespace DrawnGlyphs {

/// The letters "3G" in a rounded badge frame, square and centred in the target, in one colour.
void paintThreeGBadge(QPainter& painter, const QRectF& target, const QColor& color);

} // namespace DrawnGlyphs
