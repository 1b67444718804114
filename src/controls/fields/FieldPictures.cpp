/*
 * Draws three small field images, two stepper buttons and a magnifier, with the hand-drawn strokes
 * of SketchPen. registerAll files each drawing in a PictureRegistry under a name, as a callback
 * that paints when it is given a painter. The drawings keep no state between calls.
 */
#include "controls/fields/FieldPictures.h"

#include "skinning/PictureDrawings.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QPainter>

namespace {

// FieldSkins.cpp names the same two button pieces without this prefix, so the rest of each name
// must stay equal in both files.
const QString kPiecePrefix = QStringLiteral("plandra.wfcomponents.skins.sketchtheme.");

/// A stepper button: its sketched box and a small solid arrow, pointing up or down.
void stepperButton(QPainter& painter, const QRectF& rect, bool up)
{
    const SketchPen pen;
    const QRectF box = rect.adjusted(0.75, 0.75, -0.75, -0.75);
    pen.drawRect(painter, box);
    // The arrow shrinks with a small box but never grows past 8 wide. At 19 by 12 the box is 17.5
    // by 10.5, so w is 8 and h is min(4.8, 4.725) = 4.725.
    const double w = std::min(8.0, box.width() * 0.5);
    const double h = std::min(w * 0.6, box.height() * 0.45);
    const QPointF centre = box.center();
    QPolygonF arrow;
    if (up)
        arrow << QPointF(centre.x() - w / 2, centre.y() + h / 2) << QPointF(centre.x() + w / 2, centre.y() + h / 2)
              << QPointF(centre.x(), centre.y() - h / 2);
    else
        arrow << QPointF(centre.x() - w / 2, centre.y() - h / 2) << QPointF(centre.x() + w / 2, centre.y() - h / 2)
              << QPointF(centre.x(), centre.y() + h / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
}

void magnifier(QPainter& painter, const QRectF& rect)
{
    SketchPen pen(Qt::black, 1.5);
    pen.setWobble(0.3);
    // The shorter side sets the scale. With 14 by 14 the lens runs from 1.12 to 9.24, and the
    // handle from 8.4 to 12.88 on the diagonal.
    const double s = std::min(rect.width(), rect.height());
    const QRectF lens(rect.left() + s * 0.08, rect.top() + s * 0.08, s * 0.58, s * 0.58);
    pen.drawEllipse(painter, lens);
    pen.setWidth(2.2);
    pen.drawLine(painter, QPointF(lens.right() - s * 0.06, lens.bottom() - s * 0.06),
        QPointF(rect.left() + s * 0.92, rect.top() + s * 0.92));
}

} // namespace

namespace FieldPictures {

void registerAll(PictureRegistry& registry)
{
    // A stretched picture hands its callback the target rectangle, so the button is laid out anew
    // for it; the scaled magnifier draws in fixed 14 by 14 coordinates.
    registry.add(kPiecePrefix + u"SkinNumericStepperIncrementButton"_qs,
        PictureDrawings::stretched(
            QSizeF(19, 12), {}, [](QPainter& p, const QRectF& r) { stepperButton(p, r, true); }));
    registry.add(kPiecePrefix + u"SkinNumericStepperDecrementButton"_qs,
        PictureDrawings::stretched(
            QSizeF(19, 12), {}, [](QPainter& p, const QRectF& r) { stepperButton(p, r, false); }));
    registry.add(u"wf_search_sketchtheme"_qs,
        PictureDrawings::scaled(QSizeF(14, 14), {}, [](QPainter& p) { magnifier(p, QRectF(0, 0, 14, 14)); }));
}

} // namespace FieldPictures
