/*
 * Draws the cursor pictures and the empty colour swatch in code and registers each under a name
 * with a nominal size. Shapes are written in small grid units, and `Grid` places them in the box
 * that the drawing function receives. The arrow and the sand clock are separate functions so that
 * one picture can combine them.
 */
#include "controls/forms/FormPictures.h"

#include "controls/devices/PictureGrid.h"
#include "controls/forms/ColorPicker.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QPainter>

namespace {

using Grid = PictureGrid;

void outlined(QPainter& painter, const QPolygonF& shape, const SketchPen& pen, const QColor& fill = Qt::white)
{
    filledOutline(painter, pen.polyline(shape, true), fill, pen);
}

const QSizeF kCursorSize(18, 24);

// `scale` shrinks the arrow towards its tip, the first point, which stays in place. With 0.72 in
// an 18 by 24 box, the point (1, 18) moves to (1, 13.24), which leaves the lower right free for
// the sand clock.
void arrow(QPainter& painter, const Grid& grid, double scale = 1)
{
    const SketchPen pen(Qt::black, 1.2);
    QPolygonF points = grid.polygon({{1, 1}, {1, 18}, {5, 14.5}, {8, 21.5}, {11, 20.2}, {8.2, 13.5}, {13, 13.2}});
    if (scale != 1) {
        const QPointF tip = points.first();
        for (QPointF& point : points)
            point = tip + (point - tip) * scale;
    }
    outlined(painter, points, pen);
}

void hand(QPainter& painter, const Grid& grid)
{
    const SketchPen pen(Qt::black, 1.2);
    // A pointing finger above a closed fist.
    outlined(painter,
        grid.polygon({{6, 1.5}, {8.5, 1.5}, {8.5, 10}, {10.5, 9.5}, {12.5, 10.2}, {14.5, 11}, {16.5, 12.2},
            {16.5, 18.5}, {14.5, 22.5}, {7, 22.5}, {2.5, 16.5}, {1.5, 13.5}, {3.5, 12.8}, {6, 15}}),
        pen);
    // The finger lines start at corners of the outline above, so moving such a corner means moving
    // its line too. They come after the outline because its white fill would cover them.
    pen.drawLine(painter, grid(10.5, 9.5), grid(10.5, 14));
    pen.drawLine(painter, grid(12.5, 10.2), grid(12.5, 14.5));
    pen.drawLine(painter, grid(14.5, 11), grid(14.5, 14.8));
}

// Uses its own 10 by 14 grid inside `box`, so the same points serve both the small clock beside
// the arrow (8.5 by 12 cursor units) and the large one alone (14 by 20).
void sandClock(QPainter& painter, const QRectF& box)
{
    const SketchPen pen(Qt::black, 1.2);
    const Grid grid{box, {10, 14}};
    outlined(painter,
        grid.polygon({{1, 1}, {9, 1}, {9, 2.5}, {5.8, 7}, {9, 11.5}, {9, 13}, {1, 13}, {1, 11.5}, {4.2, 7}, {1, 2.5}}),
        pen);
    // The sand: a heap below and a thin stream.
    QPainterPath sand;
    sand.addPolygon(grid.polygon({{2.2, 12.2}, {7.8, 12.2}, {5, 9.6}}));
    painter.fillPath(sand, QColor(0x55, 0x55, 0x55));
    // Runs from the neck at 7 to 9.8, slightly past the heap's peak at 9.6, so that no gap shows
    // between stream and heap.
    pen.drawLine(painter, grid(5, 7), grid(5, 9.8));
}

} // namespace

namespace FormPictures {

void registerAll(PictureRegistry& registry)
{
    registry.add(u"wf_cursor_sketchtheme"_qs, antialiasedPicture(kCursorSize, [](QPainter& painter, const QRectF& box) {
        arrow(painter, Grid{box, kCursorSize});
    }));
    registry.add(
        u"wf_hand_cursor_sketchtheme"_qs, antialiasedPicture(kCursorSize, [](QPainter& painter, const QRectF& box) {
            hand(painter, Grid{box, kCursorSize});
        }));
    registry.add(u"wf_cursor_with_sandclock_sketchtheme"_qs,
        antialiasedPicture(kCursorSize, [](QPainter& painter, const QRectF& box) {
            const Grid grid{box, kCursorSize};
            arrow(painter, grid, 0.72);
            sandClock(painter, QRectF(grid(9, 11), grid(17.5, 23)));
        }));
    registry.add(u"wf_sand_clock_cursor_sketchtheme"_qs,
        antialiasedPicture(kCursorSize, [](QPainter& painter, const QRectF& box) {
            const Grid grid{box, kCursorSize};
            sandClock(painter, QRectF(grid(2, 2), grid(16, 22)));
        }));
    registry.add(u"plandra.wfcomponents.skins.sketchtheme.SkinColorPicker"_qs,
        antialiasedPicture(QSizeF(20, 20), [](QPainter& painter, const QRectF& box) {
            // Uses the live control's own drawing, so the picture and an actual swatch keep the
            // same frame.
            WFCustomColorPicker::drawSwatch(painter, box, Qt::transparent);
        }));
}

} // namespace FormPictures
