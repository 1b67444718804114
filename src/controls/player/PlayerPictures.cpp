/*
 * Draws the sketch theme's pictures of the media controls and registers them by name. registerAll
 * pairs each name with a natural size and a drawing function, and the functions keep no state
 * between calls: they get a painter and a rectangle and fill it. Some measures are fixed and
 * others follow the rectangle, so a picture drawn larger is laid out anew rather than just
 * magnified. The gauge's dial and the player's frame must agree with measures used outside: the
 * needle's angles and the places of the player's icons.
 */
#include "controls/player/PlayerPictures.h"

#include "controls/devices/PictureGrid.h"
#include "controls/media/DrawnPicture.h"
#include "skinning/Fonts.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Goes in front of the names that begin with Skin in registerAll; the wf_ names are registered as
// they stand.
const QString kPrefix = u"plandra.wfcomponents.skins.sketchtheme."_qs;
const QColor kLight(0xEE, 0xEE, 0xEE);
const QColor kMid(0xB8, 0xB8, 0xB8);
const QColor kDark(0x55, 0x55, 0x55);

// Direction 1 points right and -1 left. The tip is the anchor: tip (10, 10), size 5 and direction
// 1 put the two back corners at (5, 6) and (5, 14).
QPolygonF triangle(const QPointF& tip, qreal size, int direction)
{
    const qreal back = tip.x() - direction * size;
    return QPolygonF({tip, QPointF(back, tip.y() - size * 0.8), QPointF(back, tip.y() + size * 0.8)});
}

/// A player: the screen with a big play button, and the control bar with its seek line along the bottom.
void videoPlayer(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen;
    const QRectF box = inset(rect);
    pen.drawRoundedRect(painter, box, 3);
    // The bar stays 37 high at any size because the skin's icons over it do not scale either; the
    // highest of them reaches 6 + 25 = 31 above the bottom edge.
    const qreal barTop = rect.bottom() - 37;
    pen.drawLine(painter, QPointF(box.left(), barTop), QPointF(box.right(), barTop));
    const qreal seekY = rect.bottom() - 19;
    // The seek line runs between the icons: the left one ends at 8 + 25 = 33, and the volume icon
    // begins 35 + 22 = 57 from the right. Moving an icon in the skin means moving these two ends
    // as well.
    const qreal seekLeft = rect.left() + 42;
    const qreal seekRight = rect.right() - 64;
    // The two ends take 42 + 64 = 106, so a player 116 wide or less has no seek line. At 320 it
    // runs from 42 to 256.
    if (seekRight > seekLeft + 10) {
        const QPainterPath seek = pen.roundedRect(QRectF(seekLeft, seekY - 3, seekRight - seekLeft, 6), 3);
        filledOutline(painter, seek, kLight, pen);
        // The played part is a fixed 35 percent from the left, drawn over the empty line.
        const QPainterPath played = pen.roundedRect(QRectF(seekLeft, seekY - 3, (seekRight - seekLeft) * 0.35, 6), 3);
        SketchPen::fill(painter, played, kDark);
    }
    const QRectF screen(box.left(), box.top(), box.width(), barTop - box.top());
    // The button is sized by the shorter side of the screen above the bar. It is left out at 8 or
    // less, which is a screen with a side under about 23.
    const qreal d = std::min(screen.width(), screen.height()) * 0.35;
    if (d > 8) {
        const QPointF c = screen.center();
        filledOutline(painter, pen.ellipse(QRectF(c.x() - d / 2, c.y() - d / 2, d, d)), Qt::white, pen);
        const SketchPen thin(Qt::black, 1);
        // The triangle reaches from 0.14 of the diameter left of the centre to 0.22 right of it,
        // which puts its centre of mass almost on the button's centre.
        filledOutline(painter, thin.polyline(triangle(c + QPointF(d * 0.22, 0), d * 0.36, 1), true), kDark, thin);
    }
}

/// A camera view: head and shoulders in grey.
void webcam(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen;
    const QRectF box = inset(rect);
    pen.drawRoundedRect(painter, box, 3);
    const qreal unit = std::min(box.width(), box.height());
    const QPointF c(box.center().x(), box.top() + box.height() * 0.42);
    const qreal head = unit * 0.26;
    QPainterPath shoulders;
    const QRectF bust(c.x() - unit * 0.34, c.y() + head * 0.55, unit * 0.68, unit * 0.6);
    // The curve starts and ends on the bottom of the box, with both control points at the top of
    // the bust. A cubic curve like this rises three quarters of the way to them, so the shoulders
    // stay lower than bust.top().
    shoulders.moveTo(bust.left(), box.bottom());
    shoulders.cubicTo(bust.left(), bust.top(), bust.right(), bust.top(), bust.right(), box.bottom());
    shoulders.closeSubpath();
    filledOutline(painter, pen.path(shoulders), kMid, pen);
    // The head comes after the shoulders so that it covers the top of their curve. It is a little
    // taller than wide and sits mostly above the point c.
    filledOutline(
        painter, pen.ellipse(QRectF(c.x() - head / 2, c.y() - head / 2 - head * 0.2, head, head * 1.15)), kMid, pen);
}

/// A wedge that grows to the right; the thumb marks the level.
void volumeTrack(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen(Qt::black, 1.2);
    const QRectF box = inset(rect, 1);
    // The wedge has no height at its left end and the full height of the box at its right.
    const QPolygonF wedge({box.bottomLeft(), box.topRight(), box.bottomRight()});
    filledOutline(painter, pen.polyline(wedge, true), kLight, pen);
}

void volumeThumb(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen(Qt::black, 1);
    filledOutline(painter, pen.roundedRect(inset(rect, 0.5), 1.5), Qt::white, pen);
}

/// Round media buttons: `kind` -1 rewind, 0 play, 1 forward.
void mediaButton(QPainter& painter, const QRectF& rect, int kind)
{
    const SketchPen pen;
    const QRectF disc = inset(rect, 1);
    filledOutline(painter, pen.ellipse(disc), Qt::white, pen);
    const QPointF c = disc.center();
    // The symbols are measured in fifths of the disc's width, so they grow with the button.
    const qreal s = disc.width() * 0.2;
    const SketchPen thin(Qt::black, 1);
    if (kind == 0) {
        // The play triangle runs from 0.7 s left of the centre to 1.1 s right of it, a little to
        // the right because its weight lies at the back.
        filledOutline(painter, thin.polyline(triangle(c + QPointF(s * 1.1, 0), s * 1.8, 1), true), Qt::black, thin);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        // The sign of kind both turns the triangles and picks the side they move to. Their tips
        // are at 0.1 s and 1.3 s and each is 1.2 s long, so the back of the second stands exactly
        // on the tip of the first.
        const QPointF tip = c + QPointF(kind * s * (i == 0 ? 0.1 : 1.3), 0);
        filledOutline(painter, thin.polyline(triangle(tip, s * 1.2, kind), true), Qt::black, thin);
    }
}

// The table in registerAll takes functions of a painter and a rectangle alone, so each button
// needs a function of its own that fixes the kind.
void rewind(QPainter& painter, const QRectF& rect)
{
    mediaButton(painter, rect, -1);
}

void play(QPainter& painter, const QRectF& rect)
{
    mediaButton(painter, rect, 0);
}

void forward(QPainter& painter, const QRectF& rect)
{
    mediaButton(painter, rect, 1);
}

/// The dial: ticks every 5 along 276 degrees through the top from 132, the last fifth in red, and the hub.
void gaugeDial(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen;
    const QRectF face = inset(rect, 1);
    filledOutline(painter, pen.ellipse(face), Qt::white, pen);
    const QPointF c = face.center();
    const qreal rx = face.width() / 2;
    const qreal ry = face.height() / 2;
    // The angle must stay the same formula as in WFGauge::needleEnd, or the needle would point
    // beside the ticks. Each axis has its own radius, so a stretched dial gets stretched ticks.
    // Value 25 lies at 132 + 69 = 201 degrees, to the left and slightly above the middle.
    const auto at = [&](qreal value, qreal fraction) {
        const qreal angle = 2 * std::numbers::pi * (132.0 / 360 + value * (276.0 / 360) / 100);
        return QPointF(c.x() + rx * fraction * std::cos(angle), c.y() + ry * fraction * std::sin(angle));
    };
    QPainterPath zone;
    // The arc is made of 20 short straight lines, one for each step of the value, 2.76 degrees
    // apart.
    for (int v = 80; v <= 100; ++v)
        v == 80 ? zone.moveTo(at(v, 0.84)) : zone.lineTo(at(v, 0.84));
    // The zone is as thick as the narrower radius allows, so that a dial stretched flat keeps it on its face.
    SketchPen red(QColor(0xD0, 0x30, 0x30), std::max(2.0, std::min(rx, ry) * 0.08));
    red.setWobble(0);
    red.drawPath(painter, zone);
    // There are 21 ticks, with 0, 25, 50, 75 and 100 longer and thicker. All end at 0.9 of the
    // radius, so those from 80 on cross the red zone, which lies beneath them at 0.84.
    for (int v = 0; v <= 100; v += 5) {
        const bool major = v % 25 == 0;
        SketchPen tick(Qt::black, major ? 2 : 1.2);
        tick.setWobble(0.3);
        tick.drawLine(painter, at(v, major ? 0.68 : 0.76), at(v, 0.9));
    }
    // One radius for both directions, taken from the narrower side, keeps the hub round on a
    // stretched dial.
    const qreal hub = std::min(rx, ry) * 0.16;
    filledOutline(painter, pen.ellipse(QRectF(c.x() - hub, c.y() - hub, 2 * hub, 2 * hub)), kDark, pen);
}

/// A cover turned away from the centre: its edge at the centre is the tall one.
void sideCover(QPainter& painter, const QRectF& rect, bool left)
{
    const SketchPen pen;
    const QRectF box = inset(rect.adjusted(4, 4, -4, -4));
    // The slant is taken off at the top and again at the bottom, so the outer edge is 76 percent
    // as tall as the inner one.
    const qreal slant = box.height() * 0.12;
    const qreal outer = left ? box.left() : box.right();
    const qreal inner = left ? box.right() : box.left();
    // The corners run round the cover from the outer top one. The cross below counts on this
    // order: corners 0 and 2 as well as 1 and 3 are opposite each other.
    const QPolygonF cover({QPointF(outer, box.top() + slant), QPointF(inner, box.top()), QPointF(inner, box.bottom()),
        QPointF(outer, box.bottom() - slant)});
    filledOutline(painter, pen.polyline(cover, true), kLight, pen);
    SketchPen cross(kMid, 1.2);
    cross.drawLine(painter, cover[0], cover[2]);
    cross.drawLine(painter, cover[1], cover[3]);
}

void leftCover(QPainter& painter, const QRectF& rect)
{
    sideCover(painter, rect, true);
}

void rightCover(QPainter& painter, const QRectF& rect)
{
    sideCover(painter, rect, false);
}

/// The formatting toolbar: bold, italic, underline, the struck "abc", the style box, a numbered list, the three
/// alignments and a bulleted list.
void toolbar(QPainter& painter, const QRectF& rect)
{
    // Drawn in the piece's own units, 255 x 26: its texts stand where the toolbar has always had them.
    const qreal sx = rect.width() / 255;
    // Width and height have scales of their own, so the drawing fills a rectangle of any
    // proportions.
    const qreal sy = rect.height() / 26;
    const auto at = [&](qreal x, qreal y) { return QPointF(rect.left() + x * sx, rect.top() + y * sy); };
    const SketchPen pen(Qt::black, 1.2);
    // A text whose box has its top-left corner at (x, y), with the two units of room a text box keeps.
    const auto text
        = [&](const QString& shown, qreal size, qreal x, qreal y, bool bold, bool italic, bool underline, bool strike) {
              QFont font(Fonts::kHandwriting);
              // Letters follow the height alone and keep their shape when the toolbar is just
              // widened. At least one pixel is asked for, because Qt refuses a pixel size of 0.
              font.setPixelSize(std::max(1, int(std::lround(size * sy))));
              font.setBold(bold);
              font.setItalic(italic);
              font.setUnderline(underline);
              font.setStrikeOut(strike);
              painter.setFont(font);
              painter.setPen(Qt::black);
              // drawText takes the baseline, so the font's ascent is added to get there from the
              // top of the text. The ascent is already in the painter's units and must not be
              // scaled again.
              painter.drawText(at(x + 2, y + 2) + QPointF(0, QFontMetricsF(font).ascent()), shown);
          };
    text(u"B"_qs, 16, 8, 1, true, false, false, false);
    text(u"I"_qs, 16, 23, 0, false, true, false, false);
    text(u"U"_qs, 16, 39, 0, false, false, true, false);
    text(u"abc"_qs, 12, 59, 3, false, false, false, true);

    // The style box, with its drop-down arrow.
    const QRectF styleBox(at(85, 4), at(137, 23));
    filledOutline(painter, pen.rect(styleBox), Qt::white, pen);
    text(u"style"_qs, 11, 87, 3, false, false, false, false);
    // The arrow points down: its tip lies 6 units from the right edge of the box, and the base
    // above it is 6 wide and 4 higher.
    const QPointF tip(styleBox.right() - 6 * sx, styleBox.center().y() + 2 * sy);
    SketchPen::fill(painter,
        pen.polyline(QPolygonF({tip, tip + QPointF(-3 * sx, -4 * sy), tip + QPointF(3 * sx, -4 * sy)}), true),
        Qt::black);

    // A numbered list: tiny figures before three lines.
    const char* figures[] = {"1", "2", "3"};
    const qreal rows[] = {7, 13, 18};
    for (int i = 0; i < 3; ++i) {
        // The 2 taken off here undoes the room that text adds, so a figure starts exactly at its
        // row. The line at row + 3 then passes beside the figure.
        text(QString::fromLatin1(figures[i]), 4, 144, rows[i] - 2, false, false, false, false);
        const QPointF start = at(151, rows[i] + 3);
        pen.drawLine(painter, start, QPointF(at(162, 0).x(), start.y()));
    }
    pen.drawLine(painter, at(168, 4), at(168, 22));

    // Left, centred and right alignment.
    for (int i = 0; i < 3; ++i) {
        // The blocks start at 173, 192 and 211 and are 14 wide, so the last ends at 225, ahead of
        // the separator at 234.
        const qreal left = 173 + i * 19;
        const qreal width = 14;
        for (int line = 0; line < 4; ++line) {
            const qreal length = line % 2 ? width * 0.65 : width;
            // Every second line is 14 * 0.65 = 9.1 long. The 4.9 left over goes to the right in
            // the first block, half to each side in the second and to the left in the third.
            const qreal start = i == 0 ? left : i == 1 ? left + (width - length) / 2 : left + width - length;
            const qreal y = 6 + 4.5 * line;
            pen.drawLine(painter, at(start, y), at(start + length, y));
        }
    }
    pen.drawLine(painter, at(234, 4), at(234, 22));

    // A bulleted list.
    for (int line = 0; line < 3; ++line) {
        const QPointF dot = at(240, 7 + 6 * line);
        // The centre of a dot is scaled but its size of 3 is not, so the dots stay round when the
        // toolbar is stretched.
        SketchPen::fill(painter, pen.ellipse(QRectF(dot.x() - 1.5, dot.y() - 1.5, 3, 3)), Qt::black);
        pen.drawLine(painter, at(244, 7 + 6 * line), at(254, 7 + 6 * line));
    }
}

/// Letters a reader can hardly make out, wavy and tilted, crossed by a wave.
void captcha(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen(Qt::black, 1);
    SketchPen::fill(painter, pen.rect(inset(rect, 0.5)), kLight);
    QFont font(Fonts::kHandwriting);
    font.setPixelSize(int(std::max(6.0, rect.height() * 0.7)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kDark);
    const QString letters = u"xq7bmK"_qs;
    // Six letters share seven steps. At a width of 200 a step is about 28.6, and the letters are
    // centred from 0.9 to 5.9 steps, about 26 to 169.
    const qreal step = rect.width() / (letters.size() + 1);
    for (int i = 0; i < letters.size(); ++i) {
        painter.save();
        // The origin moves to the letter's middle before turning, so that it tilts in place. The
        // save and restore around each letter keep the shifts and turns from adding up.
        painter.translate(rect.left() + step * (i + 0.9), rect.center().y() + (i % 2 ? -2 : 3));
        painter.rotate(i % 2 ? 14 : -11);
        painter.drawText(
            QRectF(-step / 2, -rect.height() / 2, step, rect.height()), Qt::AlignCenter, letters.mid(i, 1));
        painter.restore();
    }
    QPainterPath wave;
    wave.moveTo(rect.left() + 4, rect.center().y());
    const qreal start = rect.left() + 4;
    // This step counts points 2 units apart and hides the letter spacing of the same name. The
    // sine repeats about every 56.5 units, so a wider picture gets more waves rather than longer
    // ones.
    for (int step = 0; start + 2 * step < rect.right() - 4; ++step) {
        const qreal x = start + 2 * step;
        wave.lineTo(x, rect.center().y() + std::sin(x / 9) * rect.height() * 0.18);
    }
    SketchPen(kDark, 1.5).drawPath(painter, wave);
}

void progressBorder(QPainter& painter, const QRectF& rect)
{
    const SketchPen pen;
    const QRectF box = inset(rect);
    // On a bar lower than 6 the radius shrinks to half the height, so the round corners do not
    // overlap.
    pen.drawRoundedRect(painter, box, std::min<qreal>(3, box.height() / 2));
}

void progressFill(QPainter& painter, const QRectF& rect)
{
    painter.fillRect(rect.adjusted(1, 1, -1, -1), kMid);
}

/// Diagonal stripes that join from tile to tile.
void progressStripes(QPainter& painter, const QRectF& rect)
{
    painter.fillRect(rect, kLight);
    painter.save();
    // Intersecting keeps a clip the caller has already set, where the default would replace it.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMid);
    const qreal w = rect.width();
    // A stripe is half a tile wide and leans by the other half. At a width of 16 it covers 0 to 8
    // at the bottom and 8 to 16 at the top, and the next one begins 16 further on, which is why
    // tiles set side by side continue each other.
    for (int i = -1; i <= 1; ++i) {
        const qreal x = rect.left() + i * w;
        painter.drawPolygon(QPolygonF({QPointF(x, rect.bottom()), QPointF(x + w / 2, rect.top()),
            QPointF(x + w, rect.top()), QPointF(x + w / 2, rect.bottom())}));
    }
    painter.restore();
}

// One row of the table below. The function is a plain pointer, so a drawing cannot carry values of
// its own.
struct Drawing {
    QString name;
    QSizeF natural;
    void (*draw)(QPainter&, const QRectF&);
};

} // namespace

namespace PlayerPictures {

void registerAll(PictureRegistry& registry)
{
    // The toolbar's 255 x 26 must stay equal to the numbers its drawing divides by, so that both
    // its scales are 1 at the natural size. The volume pieces' sizes matter to the skin as well,
    // which reads measured sizes to decide what has room.
    const Drawing drawings[] = {
        {kPrefix + u"SkinVideoPlayer"_qs, {320, 240}, videoPlayer},
        {kPrefix + u"SkinWebcam"_qs, {320, 240}, webcam},
        {kPrefix + u"SkinVolumeSlider"_qs, {100, 14}, volumeTrack},
        {kPrefix + u"SkinVolumeSliderThumb"_qs, {6, 16}, volumeThumb},
        {kPrefix + u"SkinCoverFlowPlaceHolderLeft"_qs, {164, 200}, leftCover},
        {kPrefix + u"SkinCoverFlowPlaceHolderRight"_qs, {164, 200}, rightCover},
        {kPrefix + u"SkinToolbar"_qs, {255, 26}, toolbar},
        {u"wf_rewind_sketchtheme"_qs, {30, 30}, rewind},
        {u"wf_play_sketchtheme"_qs, {30, 30}, play},
        {u"wf_forward_sketchtheme"_qs, {30, 30}, forward},
        {u"wf_gauge_sketchtheme"_qs, {150, 150}, gaugeDial},
        {u"wf_captcha_sketchtheme"_qs, {200, 30}, captcha},
        {kPrefix + u"SkinProgressBar"_qs, {100, 20}, progressFill},
        {kPrefix + u"SkinProgressBarBorder"_qs, {100, 20}, progressBorder},
        {u"wf_progressindeterminate_sketchtheme"_qs, {16, 16}, progressStripes},
    };
    for (const Drawing& drawing : drawings) {
        registry.add(drawing.name, drawnPicture(drawing.natural, drawing.draw));
    }
}

} // namespace PlayerPictures
