#include "controls/forms/ShapePictures.h"

#include "controls/devices/PictureGrid.h"
#include "skinning/Fonts.h"
#include "skinning/SketchPen.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

const QString kPiecePrefix = QStringLiteral("plandra.wfcomponents.skins.sketchtheme.");

QPolygonF starPoints(const QRectF& box)
{
    QPolygonF points;
    const QPointF c = box.center();
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 ? 0.4 : 1.0;
        points << QPointF(c.x() + std::cos(angle) * radius * box.width() / 2,
            c.y() + (std::sin(angle) * radius + 0.1) * box.height() / 2);
    }
    return points;
}

/// The outline of each shape inside its box, traced by the sketch pen.
struct ShapeOutline {
    const char* word;
    QPainterPath (*trace)(const SketchPen&, const QRectF&);
};

const ShapeOutline kShapes[] = {
    {"Rectangle", [](const SketchPen& pen, const QRectF& r) { return pen.rect(r); }},
    {"Circle", [](const SketchPen& pen, const QRectF& r) { return pen.ellipse(r); }},
    {"RoundedRectangle",
        [](const SketchPen& pen, const QRectF& r) {
            return pen.roundedRect(r, std::min(12.0, std::min(r.width(), r.height()) / 4));
        }},
    {"Diamond",
        [](const SketchPen& pen, const QRectF& r) {
            return pen.polyline(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                    QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}),
                true);
        }},
    {"Star", [](const SketchPen& pen, const QRectF& r) { return pen.polyline(starPoints(r), true); }},
    {"Parallelogram",
        [](const SketchPen& pen, const QRectF& r) {
            const double slant = r.width() * 0.2;
            return pen.polyline(QPolygonF({QPointF(r.left() + slant, r.top()), r.topRight(),
                                    QPointF(r.right() - slant, r.bottom()), r.bottomLeft()}),
                true);
        }},
    {"Triangle",
        [](const SketchPen& pen, const QRectF& r) {
            return pen.polyline(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}), true);
        }},
};

struct Stamp {
    const char* type;
    const char* text;
    QRgb ink;
};

const Stamp kStamps[] = {
    {"approved", "APPROVED", 0x2E8B3D},
    {"change", "CHANGE", 0xE07B00},
    {"classified", "CLASSIFIED", 0xC62828},
    {"correct", "CORRECT", 0x2E8B3D},
    {"draft", "DRAFT", 0x2B5FB4},
    {"outdated", "OUTDATED", 0x707070},
    {"pass", "PASS", 0x2E8B3D},
    {"rejected", "REJECTED", 0xC62828},
    {"sketch", "SKETCH", 0x2B5FB4},
    {"wrong", "WRONG", 0xC62828},
};

/// A rubber stamp: a double frame and the word, slightly turned, in the stamp's ink.
void stamp(QPainter& painter, const QRectF& box, const Stamp& entry)
{
    const QColor ink = QColor::fromRgb(entry.ink);
    // Strokes and margins follow the height that the stamp would have at its own proportions, 150 x 60, so that
    // one stretched tall keeps them as fine as one stretched wide.
    const double thickness = std::min(box.height(), box.width() * 0.4);
    SketchPen pen(ink, std::max(2.0, thickness * 0.05));
    // Turned, the frame's corners reach further out the longer it is. A stamp too long or too tall to take the
    // whole turn at its full size is turned less, down to not at all, and only then each side shrinks to its box.
    const double w = box.width() * 0.9;
    const double h = box.height() * 0.72;
    const double reach = pen.width() + 2 * pen.wobble();
    const auto fitsTurned = [&](double turn) {
        const double angle = std::abs(turn) * std::numbers::pi / 180;
        return w * std::cos(angle) + h * std::sin(angle) <= box.width() - reach
            && w * std::sin(angle) + h * std::cos(angle) <= box.height() - reach;
    };
    double turn = -4;
    while (turn < 0 && !fitsTurned(turn))
        turn = std::min(0.0, turn + 0.5);
    const double across = std::min(w, box.width() - reach);
    const double down = std::min(h, box.height() - reach);
    if (across <= 0 || down <= 0)
        return;
    painter.translate(box.center());
    painter.rotate(turn);
    const QRectF frame(-across / 2, -down / 2, across, down);
    pen.drawRoundedRect(painter, frame, std::min(frame.height() * 0.18, 10.0));
    // A frame too narrow for the inner one and the word keeps its outline alone.
    const double inset = std::max(3.0, thickness * 0.07);
    const QRectF inner = frame.adjusted(inset, inset, -inset, -inset);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    pen.setWidth(1.2);
    pen.setSeed(0x57A3);
    pen.drawRoundedRect(painter, inner, std::min(frame.height() * 0.12, 7.0));
    const QRectF room = frame.adjusted(inset * 2, inset * 1.5, -inset * 2, -inset * 1.5);
    QFont font(Fonts::kHandwriting);
    font.setBold(true);
    const QString text = QString::fromLatin1(entry.text);
    // A word that would need letters below 4 pixels to fit is left out rather than drawn past the frame.
    if (room.height() * 0.8 < 4)
        return;
    font.setPixelSize(int(room.height() * 0.8));
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    if (wide > room.width()) {
        const int narrower = int(font.pixelSize() * room.width() / wide);
        if (narrower < 4)
            return;
        font.setPixelSize(narrower);
    }
    font.setLetterSpacing(QFont::PercentageSpacing, 105);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(room, Qt::AlignCenter, text);
}

} // namespace

namespace ShapePictures {

void registerAll(PictureRegistry& registry)
{
    for (const ShapeOutline& shape : kShapes) {
        const QString word = QString::fromLatin1(shape.word);
        registry.add(kPiecePrefix + u"Skin"_qs + word + u"Border"_qs,
            antialiasedPicture({100, 100}, [trace = shape.trace](QPainter& painter, const QRectF& box) {
                const SketchPen pen;
                pen.stroke(painter, trace(pen, box.adjusted(1, 1, -1, -1)));
            }));
        registry.add(kPiecePrefix + u"Skin"_qs + word + u"Fill"_qs,
            antialiasedPicture({100, 100}, [trace = shape.trace](QPainter& painter, const QRectF& box) {
                const SketchPen pen;
                SketchPen::fill(painter, trace(pen, box.adjusted(1, 1, -1, -1)), Qt::black);
            }));
    }
    for (const Stamp& entry : kStamps) {
        registry.add(u"wf_stamp_"_qs + QString::fromLatin1(entry.type),
            antialiasedPicture(
                {150, 60}, [entry](QPainter& painter, const QRectF& box) { stamp(painter, box, entry); }));
    }
}

} // namespace ShapePictures
