#include "skinning/PictureDrawings.h"

#include <QPainterPath>

#include <cmath>

namespace PictureDrawings {

namespace {

// The crop handles stand on the dark veil over the cut-away parts of the picture.
const QColor kVeil{0x5A, 0x5A, 0x5A};

/// A selection-frame handle: a white disc ringed in blue, with a double arrow along the axis it resizes.
Picture scaleHandle(qreal angleDegrees, bool corner)
{
    const qreal side = corner ? 22 : 20;
    return scaled(QSizeF(side, side), QColor(), [=](QPainter& p) {
        const QPointF c(side / 2, side / 2);
        const qreal r = side / 2 - 1.5;
        p.setPen(QPen(QColor(0, 0, 0, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c + QPointF(0, 0.8), r + 0.6, r + 0.6);
        p.setPen(QPen(kBlue, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(c, r, r);

        p.save();
        p.translate(c);
        p.rotate(angleDegrees);
        const qreal reach = r - 3.2;
        const qreal head = 2.6;
        p.setPen(QPen(kDarkBlue, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(-reach, 0), QPointF(reach, 0));
        p.drawPolyline(QPolygonF({QPointF(-reach + head, -head), QPointF(-reach, 0), QPointF(-reach + head, head)}));
        p.drawPolyline(QPolygonF({QPointF(reach - head, -head), QPointF(reach, 0), QPointF(reach - head, head)}));
        p.restore();
    });
}

void outlinedStroke(QPainter& p, const QPainterPath& path, qreal width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x22, 0x22, 0x22, 200), width + 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
}

/// A corner of the crop frame: a thick white bracket with a dark edge, its corner at the given side.
Picture cropCorner(bool left, bool top)
{
    return scaled(QSizeF(24, 24), kVeil, [=](QPainter& p) {
        const qreal x = left ? 4 : 20;
        const qreal y = top ? 4 : 20;
        const qreal dx = left ? 14 : -14;
        const qreal dy = top ? 14 : -14;
        QPainterPath bracket(QPointF(x + dx, y));
        bracket.lineTo(x, y);
        bracket.lineTo(x, y + dy);
        outlinedStroke(p, bracket, 4);
    });
}

/// The middle of a crop frame's edge: a short thick bar along the edge.
Picture cropEdge(bool horizontal)
{
    const QSizeF size = horizontal ? QSizeF(30, 12) : QSizeF(12, 30);
    return scaled(size, kVeil, [=](QPainter& p) {
        QPainterPath bar;
        if (horizontal) {
            bar.moveTo(5, 6);
            bar.lineTo(25, 6);
        } else {
            bar.moveTo(6, 5);
            bar.lineTo(6, 25);
        }
        outlinedStroke(p, bar, 4);
    });
}

Picture cropMove()
{
    return scaled(QSizeF(32, 32), kVeil, [](QPainter& p) {
        p.setPen(QPen(QColor(0x22, 0x22, 0x22, 200), 1.2));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(QPointF(16, 16), 14, 14);
        p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int quarter = 0; quarter < 4; ++quarter) {
            p.save();
            p.translate(16, 16);
            p.rotate(90 * quarter);
            p.drawLine(QPointF(0, 0), QPointF(9.5, 0));
            p.drawPolyline(QPolygonF({QPointF(6.5, -3), QPointF(9.5, 0), QPointF(6.5, 3)}));
            p.restore();
        }
    });
}

/// The colour area's marker: a ring meant to be centred on the picked colour.
Picture colourAreaMarker()
{
    return scaled(QSizeF(14, 14), QColor(), [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1.2));
        p.drawEllipse(QPointF(7, 7), 5.6, 5.6);
        p.setPen(QPen(Qt::white, 1.6));
        p.drawEllipse(QPointF(7, 7), 4.2, 4.2);
        p.setPen(QPen(QColor(0, 0, 0, 140), 0.8));
        p.drawEllipse(QPointF(7, 7), 3.0, 3.0);
    });
}

/// A hue bar handle: a triangle pointing into the bar, its tip at the middle of its height.
Picture hueBarHandle(bool pointsRight)
{
    return scaled(QSizeF(9, 12), QColor(), [=](QPainter& p) {
        const QPolygonF triangle = pointsRight ? QPolygonF({QPointF(0.8, 0.8), QPointF(8.2, 6), QPointF(0.8, 11.2)})
                                               : QPolygonF({QPointF(8.2, 0.8), QPointF(0.8, 6), QPointF(8.2, 11.2)});
        p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0x2D, 0x2D, 0x2D));
        p.drawPolygon(triangle);
    });
}

/// The dialog frame's resize grip: three ridges across the lower right corner.
Picture resizeGrip()
{
    return scaled(QSizeF(16, 16), QColor(), [](QPainter& p) {
        for (int i = 0; i < 3; ++i) {
            const qreal from = 4 + i * 4;
            p.setPen(QPen(QColor(255, 255, 255, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(from + 1, 15), QPointF(15, from + 1));
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(from, 14), QPointF(14, from));
        }
    });
}

} // namespace

void registerHandles(PictureRegistry& registry)
{
    registry.add(u"btn_scale_topleft"_qs, scaleHandle(45, true));
    registry.add(u"btn_scale_bottomright"_qs, scaleHandle(45, true));
    registry.add(u"btn_scale_topright"_qs, scaleHandle(-45, true));
    registry.add(u"btn_scale_bottomleft"_qs, scaleHandle(-45, true));
    registry.add(u"btn_scale_top"_qs, scaleHandle(90, false));
    registry.add(u"btn_scale_bottom"_qs, scaleHandle(90, false));
    registry.add(u"btn_scale_left"_qs, scaleHandle(0, false));
    registry.add(u"btn_scale_right"_qs, scaleHandle(0, false));

    registry.add(u"imagecrop_lefttop"_qs, cropCorner(true, true));
    registry.add(u"imagecrop_righttop"_qs, cropCorner(false, true));
    registry.add(u"imagecrop_leftbottom"_qs, cropCorner(true, false));
    registry.add(u"imagecrop_rightbottom"_qs, cropCorner(false, false));
    registry.add(u"imagecrop_horizontal"_qs, cropEdge(true));
    registry.add(u"imagecrop_vertical"_qs, cropEdge(false));
    registry.add(u"imagecrop_movehandle"_qs, cropMove());

    registry.add(u"colorpickerarea_circle_handle"_qs, colourAreaMarker());
    registry.add(u"colorpickerbar_left_handle"_qs, hueBarHandle(true));
    registry.add(u"colorpickerbar_right_handle"_qs, hueBarHandle(false));
    registry.add(u"resizepopup"_qs, resizeGrip());
}

} // namespace PictureDrawings
