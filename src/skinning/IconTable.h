#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class PictureRegistry;
class QPainter;

/// The table from our icon names to the compiled-in glyphs that draw them.
namespace IconTable {

/// Registers every icon of the table.
void registerGlyphIcons(PictureRegistry& registry);
/// The names the table holds.
QStringList glyphIconNames();

/// Draws a compiled-in glyph, square and centred in the target, in one colour.
void paintGlyph(QPainter& painter, const QRectF& target, const QString& glyph, const QColor& color);
/// Where a compiled-in glyph lives among the resources.
QString glyphPath(const QString& glyph);

} // namespace IconTable
