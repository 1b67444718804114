#include "controls/markup/MarkupPictures.h"

#include "controls/devices/PictureGrid.h"
#include "skinning/SketchPen.h"

#include <QPainter>

#include <algorithm>

namespace {

const QString kPiecePrefix = QStringLiteral("plandra.wfcomponents.skins.sketchtheme.");

constexpr double kStroke = SketchPen::kDefaultWidth;

/// A brace lying along the top edge of its box, its point up in the middle and its arms curling down at the
/// ends; the vertical brace is the same turned to stand on the left edge, its point to the left.
QPainterPath braceAlongTop(const QRectF& box)
{
    const double mid = box.center().x();
    const double top = box.top() + kStroke;
    const double bottom = box.bottom() - kStroke;
    const double waist = (top + bottom) / 2;
    const double curl = std::min(8.0, box.width() / 8);
    QPainterPath path;
    path.moveTo(box.left() + kStroke, bottom);
    path.quadTo(box.left() + kStroke, waist, box.left() + curl, waist);
    path.lineTo(mid - curl, waist);
    path.quadTo(mid, waist, mid, top);
    path.quadTo(mid, waist, mid + curl, waist);
    path.lineTo(box.right() - curl, waist);
    path.quadTo(box.right() - kStroke, waist, box.right() - kStroke, bottom);
    return path;
}

void horizontalBrace(QPainter& painter, const QRectF& box)
{
    const SketchPen pen(Qt::black, 2);
    pen.drawPath(painter, braceAlongTop(box));
}

void verticalBrace(QPainter& painter, const QRectF& box)
{
    // The horizontal brace turned a quarter: its top edge becomes the left edge.
    QTransform turn;
    turn.translate(box.left(), box.top());
    turn.rotate(-90);
    turn.translate(-box.height(), 0);
    painter.save();
    painter.setTransform(turn, true);
    horizontalBrace(painter, QRectF(0, 0, box.height(), box.width()));
    painter.restore();
}

enum class Corner { NW, NE, SW, SE };

/// A rounded box with a pointer coming out of one corner: the pointer takes 12 of the height at its side and
/// leans towards the corner it comes from.
QPainterPath toolTipOutline(const QRectF& box, Corner corner)
{
    const bool up = corner == Corner::NW || corner == Corner::NE;
    const bool left = corner == Corner::NW || corner == Corner::SW;
    const double pointer = std::min(12.0, box.height() / 3);
    const QRectF body = box.adjusted(kStroke, kStroke + (up ? pointer : 0), -kStroke, -kStroke - (up ? 0 : pointer));
    const double radius = std::min(5.0, std::min(body.width(), body.height()) / 2);
    const double base = std::min(14.0, body.width() / 3);
    // On a narrow box the pointer keeps to the body, moving towards its middle and leaning less.
    const double inset = std::clamp((body.width() - base) / 2, 0.0, radius + 4);
    const double lean = std::min(2.0, base / 2);
    const double from = left ? body.left() + inset : body.right() - inset - base;
    const double tipX = left ? from + lean : from + base - lean;
    const double edgeY = up ? body.top() : body.bottom();
    const double tipY = up ? box.top() + kStroke : box.bottom() - kStroke;

    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    QPainterPath tip;
    tip.moveTo(from, edgeY + (up ? 1 : -1));
    tip.lineTo(tipX, tipY);
    tip.lineTo(from + base, edgeY + (up ? 1 : -1));
    tip.closeSubpath();
    return path.united(tip).simplified();
}

template <Corner corner> void toolTipBorder(QPainter& painter, const QRectF& box)
{
    const SketchPen pen;
    pen.stroke(painter, pen.path(toolTipOutline(box, corner)));
}

template <Corner corner> void toolTipFill(QPainter& painter, const QRectF& box)
{
    const SketchPen pen;
    SketchPen::fill(painter, pen.path(toolTipOutline(box, corner)), Qt::black);
}

/// The callout badge: a circle round a short number, centred in a box taller than wide, and a round-ended
/// box round a longer text.
QPainterPath calloutOutline(const SketchPen& pen, const QRectF& box)
{
    const QRectF body = box.adjusted(kStroke, kStroke, -kStroke, -kStroke);
    if (body.width() <= body.height()) {
        const QRectF circle(body.left(), body.center().y() - body.width() / 2, body.width(), body.width());
        return pen.ellipse(circle);
    }
    return pen.roundedRect(body, body.height() / 2);
}

void calloutFill(QPainter& painter, const QRectF& box)
{
    const SketchPen pen;
    SketchPen::fill(painter, calloutOutline(pen, box), Qt::black);
}

void calloutBorder(QPainter& painter, const QRectF& box)
{
    const SketchPen pen(Qt::black, 2);
    pen.stroke(painter, calloutOutline(pen, box));
}

/// A strip of tape that holds the sticky note, slightly turned, half see-through.
void commentTape(QPainter& painter, const QRectF& box)
{
    painter.translate(box.center());
    painter.rotate(-3);
    // The margins leave room for the turn; they shrink with a tape shrunk onto a small note.
    const qreal marginX = std::min<qreal>(3, box.width() / 4);
    const qreal marginY = std::min<qreal>(4, box.height() / 4);
    const QRectF strip(
        -box.width() / 2 + marginX, -box.height() / 2 + marginY, box.width() - 2 * marginX, box.height() - 2 * marginY);
    SketchPen pen(QColor(0x80, 0x80, 0x80, 200), 1);
    pen.setSeed(0x7A9E);
    const QPainterPath outline = pen.rect(strip);
    SketchPen::fill(painter, outline, QColor(0xE8, 0xE8, 0xE0, 190));
    pen.stroke(painter, outline);
}

struct Piece {
    const char* name;
    QSizeF natural;
    void (*draw)(QPainter&, const QRectF&);
};

const Piece kPieces[] = {
    {"SkinHCurlyBrace", {100, 12}, horizontalBrace},
    {"SkinVCurlyBrace", {12, 100}, verticalBrace},
    {"SkinToolTipBorderNW", {100, 40}, toolTipBorder<Corner::NW>},
    {"SkinToolTipNW", {100, 40}, toolTipFill<Corner::NW>},
    {"SkinToolTipBorderNE", {100, 40}, toolTipBorder<Corner::NE>},
    {"SkinToolTipNE", {100, 40}, toolTipFill<Corner::NE>},
    {"SkinToolTipBorderSW", {100, 40}, toolTipBorder<Corner::SW>},
    {"SkinToolTipSW", {100, 40}, toolTipFill<Corner::SW>},
    {"SkinToolTipBorderSE", {100, 40}, toolTipBorder<Corner::SE>},
    {"SkinToolTipSE", {100, 40}, toolTipFill<Corner::SE>},
    {"SkinCallout", {30, 30}, calloutFill},
    {"SkinCalloutBorder", {30, 30}, calloutBorder},
    {"SkinComment", {56, 28}, commentTape},
};

} // namespace

namespace MarkupPictures {

void registerAll(PictureRegistry& registry)
{
    for (const Piece& piece : kPieces)
        registry.add(kPiecePrefix + QString::fromLatin1(piece.name), antialiasedPicture(piece.natural, piece.draw));
}

} // namespace MarkupPictures
