/*
 * Registers one picture per gesture, each a list of strokes on a 60 by 60 unit square.
 * registerGestureHelp builds the strokes from polyline, box, circle and at, and add stores them in
 * a lambda that calls drawStrokes when the picture is painted. The paths must keep the order and
 * direction of the finger's movement, because the first element places the dot and the final
 * stretch aims the head.
 */
#include "skinning/PictureDrawings.h"
#include "skinning/SketchPen.h"

#include <QPainterPath>

#include <cmath>

// The gesture help list shows, for each kind that a drawn gesture makes, the strokes to draw: each stroke
// in the sketch hand, a dot where the finger goes down and a head where it lifts.
namespace PictureDrawings {

namespace {

constexpr qreal kSide = 60;
const QColor kStartDot{0x33, 0x74, 0xC8};

using Strokes = std::vector<QPainterPath>;

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    // The first point only moves the path; without that the line would begin at (0, 0).
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    return path;
}

QPainterPath box(const QRectF& r)
{
    // Drawn as a finger draws it: down the left side first, then round, ending just short of where it began.
    return polyline({r.topLeft(), r.bottomLeft(), r.bottomRight(), r.topRight(), r.topLeft() + QPointF(7, 0)});
}

QPainterPath circle(const QPointF& c, qreal radius)
{
    // Left open on purpose, since a stroke has to have two separate ends for dot and head.
    QPainterPath path;
    const QRectF r(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // Angles count anticlockwise from three o'clock, so 100 is just left of the top. The sweep of
    // 350 goes down the left side and ends at 450, that is at the top, leaving a gap of 10
    // degrees.
    path.arcMoveTo(r, 100);
    path.arcTo(r, 100, 350);
    return path;
}

void drawStrokes(QPainter& p, const Strokes& strokes)
{
    SketchPen pen(kInk, 2.6);
    pen.setWobble(0.6);
    for (const QPainterPath& stroke : strokes) {
        // Only the drawn line is the wobbly one; dot and head are placed from the exact path.
        const QPainterPath traced = pen.path(stroke);
        pen.stroke(p, traced);

        const QPointF end = stroke.currentPosition();
        QPointF before = end;
        // The direction in which the stroke arrives, from a point a little way back along it.
        const QList<QPolygonF> parts = stroke.toSubpathPolygons();
        if (!parts.isEmpty()) {
            const QPolygonF& last = parts.last();
            // Walks back until a point is more than 4 units from the end, because a flattened
            // curve ends in tiny segments whose direction would be unreliable. On a shorter stroke
            // the walk stops at the first point.
            for (int i = int(last.size()) - 2; i >= 0; --i) {
                before = last[i];
                if (QLineF(before, end).length() > 4)
                    break;
            }
        }
        QLineF back(end, before);
        // A stroke without length has no direction, so it gets no head.
        if (back.length() > 0.01) {
            // Setting the angle keeps the length, so both sides of the head are 7 long and open 28
            // degrees either way from the end.
            back.setLength(7);
            QLineF left = back;
            left.setAngle(back.angle() + 28);
            QLineF right = back;
            right.setAngle(back.angle() - 28);
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawPolygon(QPolygonF({end, left.p2(), right.p2()}));
        }
        // Needs a path with at least one element. The dot comes after the line so that it covers
        // its beginning, and the white rim sets it off.
        const QPointF start = stroke.elementAt(0);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(kStartDot);
        p.drawEllipse(start, 3.6, 3.6);
    }
}

void add(PictureRegistry& registry, const char* name, Strokes strokes)
{
    // The strokes move into the lambda, which owns them for as long as it exists.
    registry.add(QString::fromLatin1(name),
        scaled(QSizeF(kSide, kSide), QColor(Qt::white),
            [strokes = std::move(strokes)](QPainter& p) { drawStrokes(p, strokes); }));
}

QPainterPath at()
{
    // An "@": the small circle first, then the tail sweeping round it.
    QPainterPath path(QPointF(37, 24));
    path.cubicTo(QPointF(33, 19), QPointF(22, 21), QPointF(23, 31));
    path.cubicTo(QPointF(24, 38), QPointF(33, 38), QPointF(36, 31));
    path.lineTo(QPointF(37, 24));
    path.cubicTo(QPointF(36, 33), QPointF(38, 38), QPointF(43, 36));
    path.cubicTo(QPointF(52, 30), QPointF(48, 12), QPointF(32, 11));
    path.cubicTo(QPointF(16, 10), QPointF(9, 24), QPointF(12, 36));
    path.cubicTo(QPointF(15, 48), QPointF(32, 53), QPointF(44, 46));
    return path;
}

} // namespace

void registerGestureHelp(PictureRegistry& registry)
{
    add(registry, "accordion_gest",
        {box(QRectF(12, 8, 36, 44)), polyline({{12, 20}, {48, 20}}), polyline({{12, 32}, {48, 32}})});
    add(registry, "arrow_gest", {polyline({{6, 30}, {54, 30}})});
    add(registry, "varrow_gest", {polyline({{30, 6}, {30, 54}})});
    add(registry, "breadcrumb_gest",
        {polyline({{12, 14}, {28, 30}, {12, 46}}), polyline({{30, 14}, {46, 30}, {30, 46}})});
    add(registry, "button_gest", {box(QRectF(18, 22, 24, 16))});
    add(registry, "buttonbar_gest",
        {box(QRectF(6, 20, 48, 20)), polyline({{22, 20}, {22, 40}}), polyline({{38, 20}, {38, 40}})});
    add(registry, "canvas_gest", {box(QRectF(8, 8, 44, 44))});
    add(registry, "checkbox_gest", {polyline({{10, 30}, {24, 46}, {50, 12}})});
    add(registry, "combobox_gest", {box(QRectF(6, 20, 48, 20)), polyline({{38, 26}, {43, 34}, {48, 26}})});
    add(registry, "image_gest", {polyline({{10, 10}, {50, 50}}), polyline({{50, 10}, {10, 50}})});
    add(registry, "label_gest", {polyline({{18, 8}, {18, 50}, {44, 50}})});
    add(registry, "link_gest", {at()});
    // Repeating the first corner makes the triangle come back to its start.
    add(registry, "mediaplayer_gest", {box(QRectF(6, 12, 48, 36)), polyline({{24, 20}, {24, 40}, {40, 30}, {24, 20}})});
    add(registry, "menubar_gest",
        {box(QRectF(4, 22, 52, 14)), polyline({{18, 22}, {18, 36}}), polyline({{32, 22}, {32, 36}}),
            polyline({{46, 22}, {46, 36}})});
    add(registry, "vmenubar_gest",
        {box(QRectF(20, 4, 20, 52)), polyline({{20, 17}, {40, 17}}), polyline({{20, 30}, {40, 30}}),
            polyline({{20, 43}, {40, 43}})});
    add(registry, "paragragh_gest",
        {polyline({{8, 14}, {52, 14}}), polyline({{8, 26}, {52, 26}}), polyline({{8, 38}, {52, 38}}),
            polyline({{8, 50}, {34, 50}})});
    add(registry, "piechart_gest", {circle(QPointF(30, 30), 22)});
    add(registry, "radio_gest", {circle(QPointF(30, 30), 20), circle(QPointF(30, 30), 5)});
    // One stroke: up, across and down for the tab, then along the base line.
    add(registry, "tabbar_gest", {polyline({{4, 40}, {4, 22}, {22, 22}, {22, 40}, {56, 40}})});
    add(registry, "vtabbar_gest", {polyline({{20, 4}, {38, 4}, {38, 22}, {20, 22}, {20, 56}})});
    add(registry, "table_gest", {polyline({{8, 30}, {52, 30}}), polyline({{30, 8}, {30, 52}})});
    add(registry, "textarea_gest", {box(QRectF(6, 16, 48, 28))});
    add(registry, "textinput_gest", {box(QRectF(4, 24, 52, 12)), polyline({{10, 27}, {10, 33}})});
    add(registry, "window_gest", {box(QRectF(3, 10, 54, 40))});
}

} // namespace PictureDrawings
