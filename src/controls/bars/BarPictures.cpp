/*
 * Draws the star and separator pictures in code and registers them under the names the bar
 * controls and skins look up. Outline and fill share one star shape and one inset, so the two
 * cover each other exactly when stacked.
 */
#include "controls/bars/BarPictures.h"

#include "skinning/PictureDrawings.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

const QString kPiecePrefix = QStringLiteral("plandra.wfcomponents.skins.sketchtheme.");

/// A five-pointed star filling the box.
QPolygonF star(const QRectF& box)
{
    QPolygonF points;
    const QPointF centre = box.center() + QPointF(0, box.height() * 0.04);
    const double outer = std::min(box.width(), box.height()) / 2;
    const double inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between the outer and inner radius, starting at
        // the top because y grows downwards. In a 15 by 15 box the radii are 7.5 and 3.375, and
        // the centre moves down by 0.6, since the lower tips reach less far than the top one.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? inner : outer;
        points << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    return points;
}

void starOutline(QPainter& painter, const QRectF& rect)
{
    SketchPen pen(Qt::black, 1.2);
    pen.setWobble(0.35);
    pen.drawPolyline(painter, star(rect.adjusted(1, 1, -1, -1)), true);
}

// Black, so that the skin's colour transform gives it any colour.
void starFill(QPainter& painter, const QRectF& rect)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(star(rect.adjusted(1, 1, -1, -1)));
}

void separator(QPainter& painter, const QRectF& rect)
{
    SketchPen pen(Qt::black, 1);
    pen.setWobble(0.2);
    // Runs down the middle and stops 1 short of both ends.
    pen.drawLine(painter, QPointF(rect.center().x(), rect.top() + 1), QPointF(rect.center().x(), rect.bottom() - 1));
}

} // namespace

namespace BarPictures {

void registerAll(PictureRegistry& registry)
{
    registry.add(kPiecePrefix + u"SkinRatingButton"_qs, PictureDrawings::stretched(QSizeF(17, 17), {}, starOutline));
    registry.add(kPiecePrefix + u"SkinRatingButtonFill"_qs, PictureDrawings::stretched(QSizeF(17, 17), {}, starFill));
    registry.add(u"wf_linkbar_separator_sketchtheme"_qs, PictureDrawings::stretched(QSizeF(2, 16), {}, separator));
}

} // namespace BarPictures
