#include "skinning/SketchThemePieces.h"

#include "skinning/PictureDrawings.h"
#include "skinning/SketchPen.h"

#include <QPainter>

namespace {

const QString kPrefix = u"plandra.wfcomponents.skins.sketchtheme."_qs;

/// Half the stroke, so that a stretched outline stays inside its rectangle.
QRectF inset(const QRectF& rect)
{
    const qreal half = SketchPen::kDefaultWidth / 2;
    return rect.adjusted(half, half, -half, -half);
}

void normalBorder(QPainter& painter, const QRectF& rect)
{
    // The theme's corner of 6 is a corner ellipse of 6, a radius of 3, as the background's.
    SketchPen().drawRoundedRect(painter, inset(rect), 3);
}

void checkBox(QPainter& painter, const QRectF& rect)
{
    SketchPen().drawRoundedRect(painter, inset(rect), 1);
}

void checkBoxTick(QPainter& painter, const QRectF& rect)
{
    SketchPen pen(Qt::black, 2);
    const auto at
        = [&rect](qreal x, qreal y) { return QPointF(rect.left() + x * rect.width(), rect.top() + y * rect.height()); };
    pen.drawPolyline(painter, QPolygonF({at(0.18, 0.55), at(0.42, 0.8), at(0.85, 0.2)}));
}

void radioButton(QPainter& painter, const QRectF& rect)
{
    SketchPen().drawEllipse(painter, inset(rect));
}

void radioButtonDot(QPainter& painter, const QRectF& rect)
{
    const QRectF dot(rect.center() - QPointF(rect.width() * 0.22, rect.height() * 0.22),
        QSizeF(rect.width() * 0.44, rect.height() * 0.44));
    const SketchPen pen;
    SketchPen::fill(painter, pen.ellipse(dot), Qt::black);
}

struct PieceDrawing {
    const char* name;
    QSizeF natural;
    void (*draw)(QPainter&, const QRectF&);
};

const PieceDrawing kPieces[] = {
    {.name = "SkinNormalBorder", .natural = {55, 24}, .draw = normalBorder},
    {.name = "SkinCheckBox", .natural = {13, 13}, .draw = checkBox},
    {.name = "SkinCheckBoxTick", .natural = {13, 13}, .draw = checkBoxTick},
    {.name = "SkinRadioButton", .natural = {15, 15}, .draw = radioButton},
    {.name = "SkinRadioButtonDot", .natural = {15, 15}, .draw = radioButtonDot},
};

} // namespace

namespace SketchThemePieces {

void registerAll(PictureRegistry& registry)
{
    for (const PieceDrawing& piece : kPieces)
        registry.add(
            kPrefix + QString::fromLatin1(piece.name), PictureDrawings::stretched(piece.natural, {}, piece.draw));
}

} // namespace SketchThemePieces
