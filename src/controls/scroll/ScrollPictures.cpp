/*
 * Draws the tracks, thumbs, grooves, splitters and grips with a sketch pen and registers each
 * under a prefixed name. The drawing functions work out everything from the rectangle they are
 * given, so one function can serve several sizes and, for some pieces, both directions. The
 * `kPieces` table joins name, natural size and function, and `registerAll` walks it. The arrow
 * button sizes here have to agree with the offsets the scroll bar controls use to place their
 * thumbs.
 */
#include "controls/scroll/ScrollPictures.h"

#include "controls/devices/PictureGrid.h"
#include "controls/media/DrawnPicture.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QPainter>

#include <algorithm>

namespace {

// Forms the first part of each registered name, as in this prefix followed by "SkinHSlider"; a
// lookup has to use the joined text.
const QString kPrefix = u"plandra.wfcomponents.skins.sketchtheme."_qs;
const QColor kTrack(0xF2, 0xF2, 0xF2);
const QColor kThumb(0xB4, 0xB4, 0xB4);
const QColor kGroove(0xD6, 0xD6, 0xD6);

/// A small solid triangle pointing along (dx, dy) inside the box.
void arrowHead(QPainter& painter, const QRectF& box, int dx, int dy)
{
    const QPointF c = box.center();
    // Scaled by the shorter side, so the head shrinks with a squeezed button. In a box 16 by 18, s
    // is 4.16: the tip lies 4.16 from the centre and the base 2.91 behind it.
    const qreal s = std::min(box.width(), box.height()) * 0.26;
    QPolygonF head;
    if (dx != 0)
        head << QPointF(c.x() + dx * s, c.y()) << QPointF(c.x() - dx * s * 0.7, c.y() - s)
             << QPointF(c.x() - dx * s * 0.7, c.y() + s);
    else
        head << QPointF(c.x(), c.y() + dy * s) << QPointF(c.x() - s, c.y() - dy * s * 0.7)
             << QPointF(c.x() + s, c.y() - dy * s * 0.7);
    const SketchPen pen(Qt::black, 1);
    filledOutline(painter, pen.polyline(head, true), Qt::black, pen);
}

/// The share of their own length that two arrow buttons of `buttons` together keep on a track of `length`: all
/// of it, or what lets them meet in the middle of a shorter one.
qreal buttonShare(qreal length, qreal buttons)
{
    // A track 21 long for buttons of 35 gives 0.6, so buttons of 16 and 19 become 9.6 and 11.4 and
    // fill the 21 exactly. From 35 upwards the share stays 1.
    return std::clamp(length / buttons, 0.0, 1.0);
}

/// The horizontal track: arrow buttons 16 wide at the left and 19 at the right, where the thumb's travel ends.
void hScrollBar(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen;
    const QRectF box = inset(rect);
    const qreal share = buttonShare(rect.width(), 16 + 19);
    const qreal left = 16 * share;
    const qreal right = 19 * share;
    filledOutline(painter, pen.rect(box), kTrack, pen);
    // Measured from the full rectangle, not the inset box, so that the divider falls at 16, where
    // the thumb's travel starts.
    pen.drawLine(painter, QPointF(rect.left() + left, box.top()), QPointF(rect.left() + left, box.bottom()));
    pen.drawLine(painter, QPointF(rect.right() - right, box.top()), QPointF(rect.right() - right, box.bottom()));
    arrowHead(painter, QRectF(rect.left(), rect.top(), left, rect.height()), -1, 0);
    arrowHead(painter, QRectF(rect.right() - right, rect.top(), right, rect.height()), 1, 0);
}

/// The vertical track: arrow buttons 20 high at either end.
void vScrollBar(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen;
    const QRectF box = inset(rect);
    // A track 30 high gives 20 * 0.75 = 15 for each button, so the two dividers coincide in the
    // middle.
    const qreal button = 20 * buttonShare(rect.height(), 20 + 20);
    filledOutline(painter, pen.rect(box), kTrack, pen);
    pen.drawLine(painter, QPointF(box.left(), rect.top() + button), QPointF(box.right(), rect.top() + button));
    pen.drawLine(painter, QPointF(box.left(), rect.bottom() - button), QPointF(box.right(), rect.bottom() - button));
    arrowHead(painter, QRectF(rect.left(), rect.top(), rect.width(), button), 0, -1);
    arrowHead(painter, QRectF(rect.left(), rect.bottom() - button, rect.width(), button), 0, 1);
}

void scrollThumb(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen(Qt::black, 1);
    const QRectF box = inset(rect, 0.5);
    // Half the shorter side as radius rounds the ends fully, whether the thumb lies or stands;
    // both scroll bars use this function.
    filledOutline(painter, pen.roundedRect(box, std::min(box.width(), box.height()) / 2), kThumb, pen);
}

void sliderGroove(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen(Qt::black, 1);
    const QRectF box = inset(rect, 0.5);
    // The radius follows the shorter side here too, which lets one groove serve the horizontal and
    // the vertical slider.
    filledOutline(painter, pen.roundedRect(box, std::min(box.width(), box.height()) / 2), kGroove, pen);
}

/// A knob pointing down at the groove.
void hSliderThumb(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen(Qt::black, 1);
    const QRectF box = inset(rect, 0.5);
    // Flat on top with straight sides down to 55 percent of the height, then tapering to a point
    // at the bottom centre.
    const QPolygonF knob({box.topLeft(), box.topRight(), QPointF(box.right(), box.top() + box.height() * 0.55),
        QPointF(box.center().x(), box.bottom()), QPointF(box.left(), box.top() + box.height() * 0.55)});
    filledOutline(painter, pen.polyline(knob, true), Qt::white, pen);
}

/// A knob pointing right at the groove.
void vSliderThumb(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen(Qt::black, 1);
    const QRectF box = inset(rect, 0.5);
    // The same knob turned: the flat side is at the left, and the taper starts at 55 percent of
    // the width.
    const QPolygonF knob(
        {box.topLeft(), QPointF(box.left() + box.width() * 0.55, box.top()), QPointF(box.right(), box.center().y()),
            QPointF(box.left() + box.width() * 0.55, box.bottom()), box.bottomLeft()});
    filledOutline(painter, pen.polyline(knob, true), Qt::white, pen);
}

void hSplitter(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen;
    const QRectF box = inset(rect);
    // Filled without an outline, and before the lines so that they stay on top. Only the top and
    // bottom edges are drawn; the ends stay open.
    SketchPen::fill(painter, pen.rect(box), kTrack);
    pen.drawLine(painter, box.topLeft(), box.topRight());
    pen.drawLine(painter, box.bottomLeft(), box.bottomRight());
}

void vSplitter(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen;
    const QRectF box = inset(rect);
    SketchPen::fill(painter, pen.rect(box), kTrack);
    // The open ends are at the top and bottom here.
    pen.drawLine(painter, box.topLeft(), box.bottomLeft());
    pen.drawLine(painter, box.topRight(), box.bottomRight());
}

/// Five dots along the longer side.
void grip(QPainter& painter, const QRectF& rect)
{
    // A square counts as across.
    const bool across = rect.width() >= rect.height();
    const qreal dot = std::min(rect.width(), rect.height());
    const SketchPen pen;
    for (int i = 0; i < 5; ++i) {
        // The middle of each fifth, which leaves half a step free at both ends. Over a width of 24
        // the dots sit at 2.4, 7.2, 12, 16.8 and 21.6; at a height of 4 they are 4 across with
        // gaps of 0.8.
        const qreal t = (i + 0.5) / 5;
        const QPointF c = across ? QPointF(rect.left() + rect.width() * t, rect.center().y())
                                 : QPointF(rect.center().x(), rect.top() + rect.height() * t);
        SketchPen::fill(
            painter, pen.ellipse(QRectF(c.x() - dot / 2, c.y() - dot / 2, dot, dot)), QColor(0x44, 0x44, 0x44));
    }
}

// One row of the picture table.
struct Drawing {
    const char* name;
    // Width and height handed to `drawnPicture` along with the function.
    QSizeF natural;
    void (*draw)(QPainter&, const QRectF&);
};

// `scrollThumb`, `sliderGroove` and `grip` appear twice, since they take their direction from the
// rectangle. The other functions are tied to one direction, so their rows must not swap them.
const Drawing kPieces[] = {
    {.name = "SkinHScrollBar", .natural = {200, 18}, .draw = hScrollBar},
    {.name = "SkinHScrollBarThumb", .natural = {21, 8}, .draw = scrollThumb},
    {.name = "SkinVScrollBar", .natural = {18, 200}, .draw = vScrollBar},
    {.name = "SkinVScrollBarThumb", .natural = {8, 21}, .draw = scrollThumb},
    {.name = "SkinHSlider", .natural = {100, 4}, .draw = sliderGroove},
    {.name = "SkinHSliderThumb", .natural = {10, 8}, .draw = hSliderThumb},
    {.name = "SkinVSlider", .natural = {3, 100}, .draw = sliderGroove},
    {.name = "SkinVSliderThumb", .natural = {8, 10}, .draw = vSliderThumb},
    {.name = "SkinHSplitter", .natural = {100, 14}, .draw = hSplitter},
    {.name = "SkinHSplitterDrag", .natural = {24, 4}, .draw = grip},
    {.name = "SkinVSplitter", .natural = {16, 100}, .draw = vSplitter},
    {.name = "SkinVSplitterDrag", .natural = {4, 24}, .draw = grip},
};

} // namespace

namespace ScrollPictures {

void registerAll(PictureRegistry& registry)
{
    for (const Drawing& piece : kPieces) {
        // A drawing function without a row in the table is not registered, and its picture cannot
        // be found by name.
        registry.add(kPrefix + QString::fromLatin1(piece.name), drawnPicture(piece.natural, piece.draw));
    }
}

} // namespace ScrollPictures
