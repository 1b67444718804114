#include "skinning/DrawnGlyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The icon set's grid, and the weights of its badges: a frame line of one unit, letters six units high with
// stems a little heavier than the frame.
constexpr qreal kGrid = 16;
constexpr qreal kFrameLine = 1;
constexpr qreal kLetterStem = 1.15;
constexpr qreal kCapTop = 5;
constexpr qreal kCapBottom = 11;

/// The badge's outline along the middle of its line: twelve units high and the grid's full width.
QPainterPath frame()
{
    QPainterPath path;
    const qreal half = kFrameLine / 2;
    path.addRoundedRect(QRectF(QPointF(half, 2 + half), QPointF(kGrid - half, 14 - half)), 1.5, 1.5);
    return path;
}

/// An ellipse's box from its centre and radii.
QRectF around(QPointF centre, qreal radiusX, qreal radiusY)
{
    return {centre.x() - radiusX, centre.y() - radiusY, 2 * radiusX, 2 * radiusY};
}

/// A "3" along the middle of its stems: two bowls open to the left, each ending in the short tongue where they
/// meet, so that neither stroke turns back on itself.
QPainterPath three()
{
    const qreal top = kCapTop + kLetterStem / 2;
    const qreal bottom = kCapBottom - kLetterStem / 2;
    const qreal waist = top + (bottom - top) * 0.48;
    const qreal tongue = 4.4;
    const QRectF upper = around({5.15, (top + waist) / 2}, 1.6, (waist - top) / 2);
    const QRectF lower = around({5.2, (waist + bottom) / 2}, 1.75, (bottom - waist) / 2);

    QPainterPath path;
    path.arcMoveTo(upper, 150);
    path.arcTo(upper, 150, -240);
    path.lineTo(tongue, waist);
    path.moveTo(tongue, waist);
    path.arcTo(lower, 90, -250);
    return path;
}

/// A "G" along the middle of its stems: a bowl open at its upper right, closed by a bar that turns inwards at
/// half height.
QPainterPath gee()
{
    const qreal top = kCapTop + kLetterStem / 2;
    const qreal bottom = kCapBottom - kLetterStem / 2;
    const QRectF bowl = around({10.7, (top + bottom) / 2}, 1.8, (bottom - top) / 2);

    QPainterPath path;
    path.arcMoveTo(bowl, 42);
    path.arcTo(bowl, 42, 318);
    path.lineTo(bowl.center().x() + 0.15, bowl.center().y());
    return path;
}

} // namespace

void DrawnGlyphs::paintThreeGBadge(QPainter& painter, const QRectF& target, const QColor& color)
{
    const qreal side = std::min(target.width(), target.height());
    if (side <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.center() - QPointF(side, side) / 2);
    painter.scale(side / kGrid, side / kGrid);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, kFrameLine, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(frame());
    painter.setPen(QPen(color, kLetterStem, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(three());
    painter.drawPath(gee());
    painter.restore();
}
