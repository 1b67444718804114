#include "skinning/SketchThemePieces.h"

#include "skinning/PictureDrawings.h"
#include "skinning/SketchPen.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

const QString kPrefix = u"plandra.wfcomponents.skins.sketchtheme."_qs;

/// Half the stroke, so that a stretched outline stays inside its rectangle.
QRectF inset(const QRectF& rect)
{
    const qreal half = SketchPen::kDefaultWidth / 2;
    return rect.adjusted(half, half, -half, -half);
}

/// The theme's pen, the default one; made once rather than for every piece drawn.
const SketchPen& themePen()
{
    static const SketchPen pen;
    return pen;
}

void normalBorder(QPainter& painter, const QRectF& rect)
{
    // The theme's corner of 6 is a corner ellipse of 6, a radius of 3, as the background's.
    themePen().drawRoundedRect(painter, inset(rect), 3);
}

void checkBox(QPainter& painter, const QRectF& rect)
{
    themePen().drawRoundedRect(painter, inset(rect), 1);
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
    themePen().drawEllipse(painter, inset(rect));
}

void radioButtonDot(QPainter& painter, const QRectF& rect)
{
    const QRectF dot(rect.center() - QPointF(rect.width() * 0.22, rect.height() * 0.22),
        QSizeF(rect.width() * 0.44, rect.height() * 0.44));
    const SketchPen& pen = themePen();
    SketchPen::fill(painter, pen.ellipse(dot), Qt::black);
}

// The tallest switch is this high for its width: its knob then takes a little over half the track.
constexpr qreal kSwitchShape = 0.55;

enum class Point { None, Left, Right };

/// A button outline whose side comes to a point; the point takes 10 of the width.
QPainterPath pointyOutline(const QRectF& rect, Point point)
{
    const qreal depth = std::min<qreal>(10, rect.width() / 3);
    const qreal radius = 3;
    const qreal midY = rect.center().y();
    QPainterPath path;
    const qreal left = point == Point::Left ? rect.left() + depth : rect.left();
    const qreal right = point == Point::Right ? rect.right() - depth : rect.right();
    path.moveTo(left + radius, rect.top());
    path.lineTo(right - (point == Point::Right ? 0 : radius), rect.top());
    if (point == Point::Right) {
        path.lineTo(rect.right(), midY);
        path.lineTo(right, rect.bottom());
    } else {
        path.quadTo(right, rect.top(), right, rect.top() + radius);
        path.lineTo(right, rect.bottom() - radius);
        path.quadTo(right, rect.bottom(), right - radius, rect.bottom());
    }
    path.lineTo(left + (point == Point::Left ? 0 : radius), rect.bottom());
    if (point == Point::Left) {
        path.lineTo(rect.left(), midY);
        path.lineTo(left, rect.top());
    } else {
        path.quadTo(left, rect.bottom(), left, rect.bottom() - radius);
        path.lineTo(left, rect.top() + radius);
        path.quadTo(left, rect.top(), left + radius, rect.top());
    }
    path.closeSubpath();
    return path;
}

template <Point point> void pointyBorder(QPainter& painter, const QRectF& rect)
{
    const SketchPen& pen = themePen();
    pen.stroke(painter, pen.path(pointyOutline(inset(rect), point)));
}

template <Point point> void pointyFill(QPainter& painter, const QRectF& rect)
{
    const SketchPen& pen = themePen();
    SketchPen::fill(painter, pen.path(pointyOutline(inset(rect), point)), Qt::black);
}

/// The switch: a pill with its knob at the side that the state names. A box taller than the pill's shape allows
/// gets the widest pill that fits, centred, so that the knob never outgrows the track it slides in.
void switchPicture(QPainter& painter, const QRectF& rect, bool on)
{
    const QRectF box = inset(rect);
    const qreal height = std::min(box.height(), box.width() * kSwitchShape);
    const QRectF body(box.left(), box.center().y() - height / 2, box.width(), height);
    const qreal radius = body.height() / 2;
    const SketchPen& pen = themePen();
    const QPainterPath outline = pen.roundedRect(body, radius);
    SketchPen::fill(painter, outline, on ? QColor(0x3D, 0x7A, 0xC7) : QColor(0xF4, 0xF4, 0xF4));
    pen.stroke(painter, outline);
    const qreal knob = std::max<qreal>(0, body.height() - 4);
    const QRectF knobRect(on ? body.right() - 2 - knob : body.left() + 2, body.top() + 2, knob, knob);
    const QPainterPath knobPath = pen.ellipse(knobRect);
    SketchPen::fill(painter, knobPath, Qt::white);
    pen.stroke(painter, knobPath);
}

void switchOn(QPainter& painter, const QRectF& rect)
{
    switchPicture(painter, rect, true);
}

void switchOff(QPainter& painter, const QRectF& rect)
{
    switchPicture(painter, rect, false);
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
    {.name = "SkinPointyButtonNormalBorder", .natural = {70, 24}, .draw = pointyBorder<Point::None>},
    {.name = "SkinPointyButtonNormalFill", .natural = {70, 24}, .draw = pointyFill<Point::None>},
    {.name = "SkinPointyButtonLeftBorder", .natural = {70, 24}, .draw = pointyBorder<Point::Left>},
    {.name = "SkinPointyButtonLeftFill", .natural = {70, 24}, .draw = pointyFill<Point::Left>},
    {.name = "SkinPointyButtonRightBorder", .natural = {70, 24}, .draw = pointyBorder<Point::Right>},
    {.name = "SkinPointyButtonRightFill", .natural = {70, 24}, .draw = pointyFill<Point::Right>},
    {.name = "SkinSwitchON", .natural = {70, 25}, .draw = switchOn},
    {.name = "SkinSwitchOFF", .natural = {70, 25}, .draw = switchOff},
};

} // namespace

namespace SketchThemePieces {

void registerAll(PictureRegistry& registry)
{
    for (const PieceDrawing& piece : kPieces) {
        Picture picture = PictureDrawings::stretched(piece.natural, {}, piece.draw);
        // Every piece is strokes and fills of the sketch pen, whose drawings set back what they change of the painter.
        picture.keepsPainter = true;
        picture.hints = QPainter::Antialiasing;
        registry.add(kPrefix + QString::fromLatin1(piece.name), std::move(picture));
    }
}

} // namespace SketchThemePieces
