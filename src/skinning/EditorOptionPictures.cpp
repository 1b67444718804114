/*
 * Fills a picture registry with small named drawings laid out on a 24 by 24 unit square.
 * registerEditorOptions runs the group functions; these give add a name and a lambda, and add
 * wraps the lambda with scaled before it goes into the registry. A lambda draws with the shared
 * helpers, whose coordinates are those of the square. The helpers leave their pen and brush set on
 * the painter, so a step that draws directly sets its own first. A save and restore pair surrounds
 * just the code that turns or clips the painter.
 */
#include "skinning/PictureDrawings.h"
#include "skinning/SketchPen.h"

#include <QPainterPath>

#include <cmath>

// The pictures on the advanced-property editors: each shows, in small, the look of a control that the
// choice gives, so they are drawn with the same hand as the mockups, in one ink that a selected button
// can tint white.
namespace PictureDrawings {

namespace {

// Side of the square in which the coordinates below are written; its centre is (12, 12), the point
// about which figures are mirrored and turned. Changing it alone would shift the drawings off
// centre, as their numbers are literal.
constexpr qreal kSide = 24;

// Returns a fresh pen by value, so a caller may keep one for several lines or use a temporary for
// a single shape. Widths are in units of the 24-unit square.
SketchPen ink(qreal width = 1.4)
{
    SketchPen pen(kInk, width);
    pen.setWobble(0.3);
    return pen;
}

// Works on a copy, so the shared kInk keeps its own alpha. Lighter areas are thus the same ink
// made translucent, not a second colour.
QColor faint(qreal alpha = 0.35)
{
    QColor c = kInk;
    c.setAlphaF(alpha);
    return c;
}

using Draw = std::function<void(QPainter&)>;

// Takes the drawing by value and moves it on, so a registered picture must not capture references
// to locals of the registering function; the lambdas here capture nothing.
void add(PictureRegistry& registry, const char* name, Draw draw)
{
    registry.add(QString::fromLatin1(name), scaled(QSizeF(kSide, kSide), kSectionSurface, std::move(draw)));
}

// Devices.

void phone(QPainter& p, bool landscape, const std::function<void(QPainter&, const QRectF&)>& screen)
{
    // The landscape figures are the portrait ones with x and y exchanged: the body turns from 12
    // by 20 to 20 by 12 and the glass from 9 by 14 to 14 by 9, both staying centred on (12, 12).
    const QRectF body = landscape ? QRectF(2, 6, 20, 12) : QRectF(6, 2, 12, 20);
    const QRectF glass = landscape ? QRectF(5, 7.5, 14, 9) : QRectF(7.5, 5, 9, 14);
    // The contents come first so that the outlines of glass and body lie on top of their edges.
    // There is no clip here, so the callback has to stay within the glass it is given.
    screen(p, glass);
    const SketchPen pen = ink();
    pen.drawRoundedRect(p, body, 2.5);
    p.setPen(QPen(kInk, 0.9));
    p.drawRect(glass);
    // The button sits midway between the end of the glass at 19 and the edge of the body at 22,
    // hence 20.5 along the long axis.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    if (landscape)
        p.drawEllipse(QPointF(20.5, 12), 0.8, 0.8);
    else
        p.drawEllipse(QPointF(12, 20.5), 0.8, 0.8);
}

// Paints nothing on purpose: phone calls its callback unconditionally, and calling an empty
// std::function would throw.
void emptyScreen(QPainter&, const QRectF&) { }

void topBar(QPainter& p, const QRectF& glass)
{
    p.fillRect(QRectF(glass.left(), glass.top(), glass.width(), 2.4), kInk);
}

void bottomBar(QPainter& p, const QRectF& glass)
{
    // Measured upwards from the lower edge: on the portrait glass, which ends at 19, the bar
    // covers 16.2 to 19.
    p.fillRect(QRectF(glass.left(), glass.bottom() - 2.8, glass.width(), 2.8), kInk);
}

// Draws rows of equal keys plus one more row for the space bar. Both counts divide or multiply the
// gaps, so columns must be positive and the area large enough to leave a positive key size after
// the gaps.
void keyboard(QPainter& p, const QRectF& area, int columns, int rows)
{
    const SketchPen pen = ink(1.2);
    pen.drawRoundedRect(p, area, 1.5);
    const qreal gap = 0.9;
    // There is a gap on both sides of every key, so one more gap than keys. An area 11 wide with 4
    // columns gives (11 - 4.5) / 4 = 1.625.
    const qreal keyW = (area.width() - gap * (columns + 1)) / columns;
    // The space bar adds a row and therefore a gap as well: 8.5 high with 3 rows gives (8.5 - 4.5)
    // / 4 = 1.
    const qreal keyH = (area.height() - gap * (rows + 2)) / (rows + 1);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            p.drawRect(QRectF(area.left() + gap + c * (keyW + gap), area.top() + gap + r * (keyH + gap), keyW, keyH));
        }
    }
    // The space bar.
    const qreal y = area.top() + gap + rows * (keyH + gap);
    // Half the width of the area and centred in it, so it does not depend on the number of
    // columns.
    p.drawRect(QRectF(area.center().x() - area.width() * 0.25, y, area.width() * 0.5, keyH));
}

// Shapes.

QPolygonF star(const QPointF& c, qreal outer, qreal inner)
{
    QPolygonF points;
    // Ten corners, 36 degrees apart, alternate between a tip and a notch, which makes five tips.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        // With y growing downwards, -90 degrees points up, so corner 0 is the top tip; corner 5 is
        // an inner one and forms the notch at the bottom.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        points << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    return points;
}

QPainterPath pointyButton(bool left, bool right)
{
    // Top and bottom edge of the button. A pointed end takes its 4 units from the body, so the
    // total width stays 2 to 22 with either end pointed or flat.
    const qreal t = 6;
    const qreal b = 18;
    const qreal point = 4;
    // Starts at the upper left corner, moved in to x = 6 when the left end is pointed, and goes
    // round clockwise.
    QPainterPath path(QPointF(left ? 2 + point : 2, t));
    path.lineTo(right ? 22 - point : 22, t);
    if (right)
        path.lineTo(22, 12);
    path.lineTo(right ? 22 - point : 22, b);
    path.lineTo(left ? 2 + point : 2, b);
    // The left tip has to be the last corner, because closing the path then draws the slope from
    // the tip back to the start. For a left point the corners are (6, 6), (22, 6), (22, 18), (6,
    // 18), (2, 12).
    if (left)
        path.lineTo(2, 12);
    path.closeSubpath();
    return path;
}

void labelLines(QPainter& p, const QRectF& area, int lines)
{
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The first line lies on the top edge of the area and the last on the bottom edge. A single
    // line has no spacing, and the test keeps the division from being by zero.
    const qreal step = lines > 1 ? area.height() / (lines - 1) : 0;
    for (int i = 0; i < lines; ++i) {
        const qreal y = area.top() + i * step;
        // The last of several lines stops at 60 percent, like the end of a paragraph; a single
        // line keeps the full width. In an area 11 wide starting at 6.5 the short line ends at
        // 13.1.
        const qreal right = i == lines - 1 && lines > 1 ? area.left() + area.width() * 0.6 : area.right();
        p.drawLine(QPointF(area.left(), y), QPointF(right, y));
    }
}

/// A little picture frame: mountain and sun, as an icon of an image.
void iconGlyph(QPainter& p, const QRectF& r)
{
    const SketchPen pen = ink(1.2);
    pen.drawRoundedRect(p, r, 1.2);
    // The hills keep 1 unit away from the frame so that its outline stays visible. The peaks stand
    // at 40 and 75 percent of the width, with the dip between them at 62.
    QPainterPath hills(QPointF(r.left() + 1, r.bottom() - 1));
    hills.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.45);
    hills.lineTo(r.left() + r.width() * 0.62, r.top() + r.height() * 0.7);
    hills.lineTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.58);
    hills.lineTo(r.right() - 1, r.bottom() - 1);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(hills);
    // Both radii come from the width, so the sun stays round in a frame that is not square: 1.8
    // each way in the 18 by 16 one.
    p.drawEllipse(QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.28), r.width() * 0.1, r.width() * 0.1);
}

// Grids.

void grid(QPainter& p, int highlightRow, int highlightColumn, bool header)
{
    // Three columns of 6 units and four rows of 4 units. A highlight index counts from 0, and a
    // negative one means no highlight.
    const QRectF area(3, 4, 18, 16);
    const qreal cw = area.width() / 3;
    const qreal rh = area.height() / 4;
    if (header)
        p.fillRect(QRectF(area.left(), area.top(), area.width(), rh), kInk);
    // Row 2 covers y from 12 to 16. The fills precede the lines, which would otherwise be dimmed
    // under the translucent ink.
    if (highlightRow >= 0)
        p.fillRect(QRectF(area.left(), area.top() + highlightRow * rh, area.width(), rh), faint(0.45));
    if (highlightColumn >= 0)
        p.fillRect(QRectF(area.left() + highlightColumn * cw, area.top(), cw, area.height()), faint(0.45));
    const SketchPen pen = ink(1.2);
    pen.drawRect(p, area);
    p.setPen(QPen(kInk, 0.9));
    // Starts at 1 because the outline already supplies the outer edges; the same holds for the
    // rows.
    for (int c = 1; c < 3; ++c)
        p.drawLine(QPointF(area.left() + c * cw, area.top()), QPointF(area.left() + c * cw, area.bottom()));
    for (int r = 1; r < 4; ++r)
        p.drawLine(QPointF(area.left(), area.top() + r * rh), QPointF(area.right(), area.top() + r * rh));
}

// Windows.

void window(QPainter& p, const std::function<void(QPainter&, const QRectF&)>& mark)
{
    // The title bar is the strip from 4 to 9 under the top edge of the frame.
    const QRectF frame(2, 4, 20, 16);
    const SketchPen pen = ink();
    pen.drawRect(p, frame);
    pen.drawLine(p, QPointF(2, 9), QPointF(22, 9));
    // The callback gets the right-hand part of the title bar, ending at 20.5 and so 1.5 short of
    // the frame. It runs last and may change pen and brush freely.
    mark(p, QRectF(15, 5, 5.5, 3.2));
}

void curlyBrace(QPainter& p, qreal rotation)
{
    p.save();
    // Puts the origin in the middle of the square, so the brace is written around (0, 0) and turns
    // about its own centre.
    p.translate(12, 12);
    p.rotate(rotation);
    // Drawn opening to the right, its point to the left.
    QPainterPath brace(QPointF(4, -9));
    // Two curves lead from the upper end to the point at (-4, 0), and two more, the same with y
    // negated, lead on to the lower end. Altering one half without the other makes the brace
    // lopsided.
    brace.cubicTo(QPointF(0, -9), QPointF(1, -3), QPointF(-0.5, -1.2));
    brace.cubicTo(QPointF(-1.2, -0.4), QPointF(-2.5, 0), QPointF(-4, 0));
    brace.cubicTo(QPointF(-2.5, 0), QPointF(-1.2, 0.4), QPointF(-0.5, 1.2));
    brace.cubicTo(QPointF(1, 3), QPointF(0, 9), QPointF(4, 9));
    ink(1.6).drawPath(p, brace);
    p.restore();
}

/// A tab navigator with its tabs along one side: 0 top, 90 right, 180 bottom, 270 left.
void tabs(QPainter& p, qreal rotation)
{
    p.save();
    // Moving to the centre, turning and moving back rotates about (12, 12) while the code below
    // keeps using ordinary coordinates of the square. At 90 degrees the top edge at y = 3 becomes
    // the right edge at x = 21.
    p.translate(12, 12);
    p.rotate(rotation);
    p.translate(-12, -12);
    // Drawn with the tabs on top: the chosen tab is filled and open into the body.
    const SketchPen pen = ink(1.3);
    const QRectF chosen(3, 3, 8, 5.5);
    SketchPen::fill(p, pen.rect(chosen), faint(0.45));
    // Runs from lower left over the top to lower right and leaves out the bottom edge, where the
    // tab joins the body.
    pen.drawPolyline(p, QPolygonF({chosen.bottomLeft(), chosen.topLeft(), chosen.topRight(), chosen.bottomRight()}));
    // The other tab is 1.5 units lower than the chosen one, which makes the chosen one stand out
    // further.
    pen.drawPolyline(p, QPolygonF({QPointF(11, 8.5), QPointF(11, 4.5), QPointF(18, 4.5), QPointF(18, 8.5)}));
    // Goes round the body from (3, 8.5) and stops at (11, 8.5); the piece from 3 to 11 stays
    // undrawn because it lies under the chosen tab.
    pen.drawPolyline(
        p, QPolygonF({QPointF(3, 8.5), QPointF(3, 21), QPointF(21, 21), QPointF(21, 8.5), QPointF(11, 8.5)}));
    p.restore();
}

void textBeside(QPainter& p, const QString& side)
{
    // Says where the text goes relative to the icon. Any value other than "right" and "top" ends
    // in the last branch, with the text below.
    if (side == u"right"_qs) {
        iconGlyph(p, QRectF(2, 7, 10, 10));
        labelLines(p, QRectF(14.5, 9.5, 7.5, 5), 2);
    } else if (side == u"top"_qs) {
        labelLines(p, QRectF(6, 3.5, 12, 3), 2);
        iconGlyph(p, QRectF(7, 11, 10, 10));
    } else {
        iconGlyph(p, QRectF(7, 3, 10, 10));
        labelLines(p, QRectF(6, 17.5, 12, 3), 2);
    }
}

void curvedArrow(QPainter& p, bool bowsDown)
{
    // The ends lie on the opposite side from the bow. The curve reaches only halfway to its
    // control point: with ends at 8 and control at 22 its lowest point is y = 15.
    const qreal y = bowsDown ? 8 : 16;
    const qreal bow = bowsDown ? 22 : 2;
    QPainterPath shaft(QPointF(3, y));
    shaft.quadTo(QPointF(12, bow), QPointF(20, y));
    const SketchPen pen = ink(1.5);
    pen.drawPath(p, shaft);
    // The head follows the shaft's arrival direction.
    const QPointF tip(20.5, y);
    // A quadratic curve arrives along the line from its control point to its end, here (8, -14)
    // when it bows down. The x difference of 8 also keeps the length above zero for the division
    // below.
    const QPointF along = QPointF(20, y) - QPointF(12, bow);
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF d = along / length;
    const QPointF n(-d.y(), d.x());
    // A triangle 5 long and 6 wide. Its tip lies half a unit beyond the shaft's end, so the head
    // covers that end.
    QPolygonF head({tip, tip - d * 5 + n * 3, tip - d * 5 - n * 3});
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(head);
}

void straightArrow(QPainter& p, bool headLeft)
{
    const SketchPen pen = ink(1.5);
    // The shaft stops inside the head, 3.5 units from the tip, so that its blunt end does not show
    // beside the point. The two directions are mirror images about x = 12.
    pen.drawLine(p, QPointF(headLeft ? 5 : 2, 12), QPointF(headLeft ? 22 : 19, 12));
    const QPolygonF head = headLeft ? QPolygonF({QPointF(1.5, 12), QPointF(8, 8), QPointF(8, 16)})
                                    : QPolygonF({QPointF(22.5, 12), QPointF(16, 8), QPointF(16, 16)});
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(head);
}

void toggleSwitch(QPainter& p, bool on)
{
    const QRectF track(2, 7, 20, 10);
    const SketchPen pen = ink(1.3);
    // The fill goes under the outline. A corner radius of 5, half the track's height, makes the
    // ends semicircles.
    if (on)
        SketchPen::fill(p, pen.roundedRect(track, 5), kInk);
    pen.drawRoundedRect(p, track, 5);
    // Both positions are 5 units from their end of the track, the centre of its rounding, so the
    // margin round the knob is even.
    const QPointF knob(on ? 17 : 7, 12);
    p.setPen(QPen(kInk, 1.2));
    // A white knob shows up on the inked track. On the empty track this step leaves just a ring,
    // which the disc below fills in.
    p.setBrush(on ? QColor(Qt::white) : QColor(Qt::transparent));
    p.drawEllipse(knob, 3.6, 3.6);
    if (!on) {
        p.setBrush(kInk);
        p.drawEllipse(knob, 3.2, 3.2);
    }
}

void addDeviceScreens(PictureRegistry& registry)
{
    add(registry, "advance_iphone_ori_vertical", [](QPainter& p) { phone(p, false, emptyScreen); });
    add(registry, "advance_iphone_ori_horizontal", [](QPainter& p) { phone(p, true, emptyScreen); });
    // The same drawing as the vertical orientation, registered again because the screen choice
    // looks it up by its own name.
    add(registry, "advance_iphone_scr_blank", [](QPainter& p) { phone(p, false, emptyScreen); });
    add(registry, "advance_iphone_scr_black",
        [](QPainter& p) { phone(p, false, [](QPainter& q, const QRectF& g) { q.fillRect(g, kInk); }); });
    add(registry, "advance_iphone_scr_top_bar", [](QPainter& p) { phone(p, false, topBar); });
    add(registry, "advance_iphone_scr_top_bottom_bar", [](QPainter& p) {
        phone(p, false, [](QPainter& q, const QRectF& g) {
            topBar(q, g);
            bottomBar(q, g);
        });
    });
    add(registry, "advance_iphone_scr_top_bottom_empty_bar", [](QPainter& p) {
        phone(p, false, [](QPainter& q, const QRectF& g) {
            topBar(q, g);
            q.setPen(QPen(kInk, 0.8));
            q.setBrush(Qt::NoBrush);
            // The inset of 0.4 is half the pen width, so the stroke ends flush with the left,
            // right and bottom edges of the glass and does not cross them.
            q.drawRect(QRectF(g.left() + 0.4, g.bottom() - 2.8, g.width() - 0.8, 2.4));
        });
    });
    add(registry, "advance_iphone_scr_transparent", [](QPainter& p) {
        phone(p, false, [](QPainter& q, const QRectF& g) {
            // Four squares across the glass: 9 / 4 = 2.25 each. Rows continue until the height is
            // used up, 7 of them for a height of 14.
            const qreal cell = g.width() / 4;
            for (int r = 0; r * cell < g.height(); ++r) {
                for (int c = 0; c < 4; ++c) {
                    // Every other square is filled. Cutting with the glass matters for the last
                    // row, which starts at 13.5 and has only 0.5 left.
                    if ((r + c) % 2 == 0)
                        q.fillRect(QRectF(g.left() + c * cell, g.top() + r * cell, cell, cell).intersected(g), faint());
                }
            }
        });
    });
    add(registry, "advance_iphone_icon_bar", [](QPainter& p) {
        phone(p, false, [](QPainter& q, const QRectF& g) {
            q.setPen(Qt::NoPen);
            q.setBrush(kInk);
            // Icons 2.2 wide repeat every 2.8, so three of them end at 8.6 of the 9 units
            // available; a fourth would not fit.
            for (int i = 0; i < 3; ++i)
                q.drawRoundedRect(QRectF(g.left() + 0.8 + i * 2.8, g.bottom() - 2.9, 2.2, 2.2), 0.5, 0.5);
            // Uses the same spacing and ends 8.8 below the top of the glass. The row at the bottom
            // begins at 11.1, so a gap keeps the two groups apart.
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c)
                    q.drawRoundedRect(QRectF(g.left() + 0.8 + c * 2.8, g.top() + 1 + r * 2.8, 2.2, 2.2), 0.5, 0.5);
            }
        });
    });
    add(registry, "advance_iphone_keyboard_portrait", [](QPainter& p) {
        ink(1.2).drawRoundedRect(p, QRectF(5, 1.5, 14, 21), 2);
        keyboard(p, QRectF(6.5, 12, 11, 8.5), 4, 3);
    });
    // There is no device outline here: the keyboard takes up nearly the whole width, and its own
    // frame serves as the edge.
    add(registry, "advance_iphone_keyboard_landscape", [](QPainter& p) { keyboard(p, QRectF(1.5, 6, 21, 12), 7, 3); });
}

void addOutlinesAndShapes(PictureRegistry& registry)
{
    add(registry, "advance_outline_rounded", [](QPainter& p) { ink().drawRoundedRect(p, QRectF(3, 5, 18, 14), 4); });
    add(registry, "advance_outline_dotted_rounded", [](QPainter& p) {
        // Dashes need a plain QPen on the painter, so the outline is taken from the sketch pen as
        // a path and stroked here instead of being drawn by it.
        QPen dotted = ink().pen();
        dotted.setDashPattern({1.2, 1.8});
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawPath(ink().roundedRect(QRectF(3, 5, 18, 14), 4));
    });
    add(registry, "advance_outline", [](QPainter& p) { ink(1.6).drawRect(p, QRectF(3, 5, 18, 14)); });
    add(registry, "advance_no_outline", [](QPainter& p) {
        // Without an outline there is nothing to show but the text, so a pale dashed box hints at
        // the extent of the control. Dash lengths count in pen widths, here 1 unit.
        QPen dotted(faint(0.5), 1);
        dotted.setDashPattern({1.5, 2});
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 5, 18, 14));
        labelLines(p, QRectF(6.5, 9.5, 11, 5), 2);
    });
    add(registry, "advance_rect", [](QPainter& p) { ink(1.6).drawRect(p, QRectF(3, 5, 18, 14)); });
    add(registry, "advance_round_rect", [](QPainter& p) { ink(1.6).drawRoundedRect(p, QRectF(3, 5, 18, 14), 4.5); });
    add(registry, "advance_circle", [](QPainter& p) { ink(1.6).drawEllipse(p, QRectF(3, 3, 18, 18)); });
    add(registry, "advance_diamond", [](QPainter& p) {
        ink(1.6).drawPolyline(
            p, QPolygonF({QPointF(12, 2.5), QPointF(21.5, 12), QPointF(12, 21.5), QPointF(2.5, 12)}), true);
    });
    add(registry, "advance_triangle", [](QPainter& p) {
        ink(1.6).drawPolyline(p, QPolygonF({QPointF(12, 3), QPointF(21.5, 20.5), QPointF(2.5, 20.5)}), true);
    });
    add(registry, "advance_parallelogram", [](QPainter& p) {
        ink(1.6).drawPolyline(p, QPolygonF({QPointF(7, 5), QPointF(22, 5), QPointF(17, 19), QPointF(2, 19)}), true);
    });
    // The centre is below the middle because the lower tips reach less far than the top one: the
    // star spans about 2.8 to 20.9 and so looks centred.
    add(registry, "advance_star",
        [](QPainter& p) { ink(1.5).drawPolyline(p, star(QPointF(12, 12.8), 10, 4.2), true); });
    add(registry, "advance_pointy_left", [](QPainter& p) { ink(1.5).drawPath(p, pointyButton(true, false)); });
    add(registry, "advance_pointy_right", [](QPainter& p) { ink(1.5).drawPath(p, pointyButton(false, true)); });
    add(registry, "advance_pointy_nopoint", [](QPainter& p) { ink(1.5).drawPath(p, pointyButton(false, false)); });
}

void addSizeAndData(PictureRegistry& registry)
{
    add(registry, "advance_autosize", [](QPainter& p) {
        QPen dashed(faint(0.6), 1);
        dashed.setDashPattern({2, 1.5});
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 6, 20, 12));
        // A single line uses no spacing, so a height of 0 simply places it at y = 12.
        labelLines(p, QRectF(7.5, 12, 9, 0), 1);
        p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The two chevrons point inwards, with tips at 5.8 and 18.2, and leave room for the text
        // line from 7.5 to 16.5.
        p.drawPolyline(QPolygonF({QPointF(3.5, 9.5), QPointF(5.8, 12), QPointF(3.5, 14.5)}));
        p.drawPolyline(QPolygonF({QPointF(20.5, 9.5), QPointF(18.2, 12), QPointF(20.5, 14.5)}));
    });
    add(registry, "advance_datagrid_column", [](QPainter& p) { grid(p, -1, 1, false); });
    add(registry, "advance_datagrid_row", [](QPainter& p) { grid(p, 2, -1, false); });
    add(registry, "advance_datagrid_header", [](QPainter& p) { grid(p, -1, -1, true); });
}

void addWindowButtons(PictureRegistry& registry)
{
    add(registry, "advance_window_close", [](QPainter& p) {
        window(p, [](QPainter& q, const QRectF& m) {
            q.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
            // A 3 by 3 square at the right end of the mark area, from 17.5 to 20.5; the maximize
            // and minimize marks use the same square, so the three line up.
            const QRectF x = QRectF(m.right() - 3, m.top(), 3, 3);
            q.drawLine(x.topLeft(), x.bottomRight());
            q.drawLine(x.topRight(), x.bottomLeft());
        });
    });
    add(registry, "advance_window_maximize", [](QPainter& p) {
        window(p, [](QPainter& q, const QRectF& m) {
            q.setPen(QPen(kInk, 1));
            q.setBrush(Qt::NoBrush);
            q.drawRect(QRectF(m.right() - 3, m.top(), 3, 3));
        });
    });
    add(registry, "advance_window_minimize", [](QPainter& p) {
        window(p, [](QPainter& q, const QRectF& m) {
            q.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
            q.drawLine(QPointF(m.right() - 3, m.top() + 3), QPointF(m.right(), m.top() + 3));
        });
    });
    add(registry, "advance_window_drag", [](QPainter& p) {
        // Ignores the area offered, as the grip belongs in the middle of the title bar: four pairs
        // of dots from x = 8 to 15.8.
        window(p, [](QPainter& q, const QRectF&) {
            q.setPen(Qt::NoPen);
            q.setBrush(kInk);
            for (int i = 0; i < 4; ++i) {
                q.drawEllipse(QPointF(8 + i * 2.6, 5.8), 0.7, 0.7);
                q.drawEllipse(QPointF(8 + i * 2.6, 7.6), 0.7, 0.7);
            }
        });
    });
}

void addPictureOptions(PictureRegistry& registry)
{
    add(registry, "advance_image", [](QPainter& p) { iconGlyph(p, QRectF(3, 4, 18, 16)); });
    add(registry, "advance_image_sketch", [](QPainter& p) {
        const SketchPen pen = ink(1.3);
        const QRectF frame(3, 4, 18, 16);
        pen.drawRect(p, frame);
        pen.drawLine(p, frame.topLeft(), frame.bottomRight());
        pen.drawLine(p, frame.topRight(), frame.bottomLeft());
    });
}

void addArrowsAndBraces(PictureRegistry& registry)
{
    add(registry, "advance_bottom_arrow", [](QPainter& p) { curvedArrow(p, true); });
    add(registry, "advance_top_arrow", [](QPainter& p) { curvedArrow(p, false); });
    add(registry, "advance_left_arrow_head", [](QPainter& p) { straightArrow(p, true); });
    add(registry, "advance_right_arrow_head", [](QPainter& p) { straightArrow(p, false); });
    add(registry, "advance_bracket_left", [](QPainter& p) { curlyBrace(p, 0); });
    add(registry, "advance_bracket_right", [](QPainter& p) { curlyBrace(p, 180); });
    // Turning by 90 degrees is clockwise here, so the point that faces left at 0 faces up; -90
    // makes it face down.
    add(registry, "advance_bracket_top", [](QPainter& p) { curlyBrace(p, 90); });
    add(registry, "advance_bracket_bottom", [](QPainter& p) { curlyBrace(p, -90); });
}

void addToggles(PictureRegistry& registry)
{
    add(registry, "advance_checkbox", [](QPainter& p) { ink(1.5).drawRect(p, QRectF(5, 5, 14, 14)); });
    add(registry, "advance_checkbox_selected", [](QPainter& p) {
        // The same box as in the unselected picture, so the two differ by the tick alone.
        ink(1.5).drawRect(p, QRectF(5, 5, 14, 14));
        QPainterPath tick(QPointF(8, 12));
        tick.lineTo(11, 15.5);
        tick.lineTo(17, 7.5);
        ink(2.2).drawPath(p, tick);
    });
    add(registry, "advance_radio", [](QPainter& p) { ink(1.5).drawEllipse(p, QRectF(5, 5, 14, 14)); });
    add(registry, "advance_radio_selected", [](QPainter& p) {
        const SketchPen pen = ink(1.5);
        pen.drawEllipse(p, QRectF(5, 5, 14, 14));
        // The dot has the same centre, (12, 12), as the ring: 8.5 plus half of 7.
        SketchPen::fill(p, pen.ellipse(QRectF(8.5, 8.5, 7, 7)), kInk);
    });
    add(registry, "advance_switch_on", [](QPainter& p) { toggleSwitch(p, true); });
    add(registry, "advance_switch_off", [](QPainter& p) { toggleSwitch(p, false); });
}

void addTabsScrollTextAndProgress(PictureRegistry& registry)
{
    add(registry, "advance_tab_top", [](QPainter& p) { tabs(p, 0); });
    add(registry, "advance_tab_right", [](QPainter& p) { tabs(p, 90); });
    add(registry, "advance_tab_bottom", [](QPainter& p) { tabs(p, 180); });
    add(registry, "advance_tab_left", [](QPainter& p) { tabs(p, 270); });
    add(registry, "advance_scroll", [](QPainter& p) {
        const SketchPen pen = ink(1.3);
        pen.drawRoundedRect(p, QRectF(8, 2, 8, 20), 2);
        SketchPen::fill(p, pen.roundedRect(QRectF(9.5, 6, 5, 7), 1.5), kInk);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(12, 3.2), QPointF(14, 5), QPointF(10, 5)}));
        p.drawPolygon(QPolygonF({QPointF(12, 20.8), QPointF(14, 19), QPointF(10, 19)}));
    });
    add(registry, "advance_text_right", [](QPainter& p) { textBeside(p, u"right"_qs); });
    add(registry, "advance_text_top", [](QPainter& p) { textBeside(p, u"top"_qs); });
    add(registry, "advance_text_down", [](QPainter& p) { textBeside(p, u"down"_qs); });
    add(registry, "advance_progress_standard", [](QPainter& p) {
        const SketchPen pen = ink(1.3);
        const QRectF track(2, 8.5, 20, 7);
        // The filled part is 12 of 20 units, or 60 percent, and goes under the outline.
        SketchPen::fill(p, pen.rect(QRectF(2, 8.5, 12, 7)), kInk);
        pen.drawRect(p, track);
    });
    add(registry, "advance_progress_indeterminate", [](QPainter& p) {
        const SketchPen pen = ink(1.3);
        const QRectF track(2, 8.5, 20, 7);
        p.save();
        // The slanted stripes start left of the track, run past its right end and stick out above
        // and below, so they are cut to it.
        p.setClipRect(track);
        p.setPen(QPen(kInk, 2.2));
        for (int stripe = 0; stripe < 7; ++stripe) {
            const qreal x = -6 + stripe * 4.5;
            p.drawLine(QPointF(x, 16), QPointF(x + 7, 8));
        }
        // The clip has to go before the outline is drawn, or the outer half of that line would be
        // cut off.
        p.restore();
        pen.drawRect(p, track);
    });
}

} // namespace

void registerEditorOptions(PictureRegistry& registry)
{
    addDeviceScreens(registry);
    addOutlinesAndShapes(registry);
    addSizeAndData(registry);
    addWindowButtons(registry);
    addPictureOptions(registry);
    addArrowsAndBraces(registry);
    addToggles(registry);
    addTabsScrollTextAndProgress(registry);
}

} // namespace PictureDrawings
