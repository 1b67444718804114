#include "skinning/Fonts.h"
#include "skinning/PictureDrawings.h"
#include "skinning/SketchPen.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

// The logo in its two colourings, the splash picture, and the street map that the map control shows.
namespace PictureDrawings {

namespace {

const QColor kGreyBlue{0x5B, 0x6F, 0x8A};

/// The mark: a sheet with a sketched screen on it and a pencil across its corner, in a box of 40 x 40.
void mark(QPainter& p, const QColor& sheet, const QColor& ink, const QColor& accent)
{
    p.setPen(Qt::NoPen);
    p.setBrush(sheet);
    p.drawRoundedRect(QRectF(1, 1, 38, 38), 7, 7);

    SketchPen pen(ink, 1.8);
    pen.setWobble(0.45);
    pen.drawRoundedRect(p, QRectF(7, 8, 21, 24), 2.5);
    pen.drawLine(p, QPointF(7, 13), QPointF(28, 13));
    SketchPen thin(ink, 1.4);
    thin.setWobble(0.35);
    thin.drawRect(p, QRectF(10, 16, 15, 6));
    thin.drawLine(p, QPointF(10, 25.5), QPointF(22, 25.5));
    thin.drawLine(p, QPointF(10, 28.5), QPointF(18, 28.5));

    // The pencil, lying across the lower right corner.
    p.save();
    p.translate(29.5, 27.5);
    p.rotate(-45);
    p.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(-3, -11, 6, 16), 1, 1);
    p.setBrush(sheet);
    p.drawPolygon(QPolygonF({QPointF(-3, 5), QPointF(3, 5), QPointF(0, 10.5)}));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(-1, 8.6), QPointF(1, 8.6), QPointF(0, 10.5)}));
    p.restore();
}

void wordmark(QPainter& p, const QRectF& box, const QColor& color)
{
    QFont font(Fonts::kApplication);
    font.setPixelSize(int(box.height() * 0.62));
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::PercentageSpacing, 98);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, u"Plandra"_qs);
}

/// The logo for the blue bars: a white sheet, blue ink, white name.
void logoOnBar(QPainter& p)
{
    mark(p, Qt::white, kDarkBlue, QColor(0xFF, 0xC1, 0x3B));
    wordmark(p, QRectF(48, 0, 112, 40), Qt::white);
}

/// The logo for light screens: grey-blue sheet and name.
void logoOnLight(QPainter& p)
{
    mark(p, kGreyBlue, Qt::white, QColor(0xFF, 0xC1, 0x3B));
    wordmark(p, QRectF(48, 0, 112, 40), kGreyBlue);
}

void splash(QPainter& p, const QRectF& target)
{
    QLinearGradient sky(target.topLeft(), target.bottomLeft());
    sky.setColorAt(0, QColor(0x3F, 0x82, 0xD4));
    sky.setColorAt(1, kDarkBlue);
    p.fillRect(target, sky);
    p.setPen(QPen(QColor(0, 0, 0, 15), 2));
    for (int line = 0; target.left() + line * 6 < target.right(); ++line) {
        const qreal x = target.left() + line * 6;
        p.drawLine(QPointF(x, target.top()), QPointF(x, target.bottom()));
    }

    const qreal unit = std::min(target.width() / 200, target.height() / 90);
    p.save();
    p.translate(target.center() - QPointF(80 * unit, 20 * unit));
    p.scale(unit, unit);
    logoOnBar(p);
    p.restore();
}

/// A street map: blocks, a park, a river, main roads with their casing, side streets and a pin.
void streetMap(QPainter& p, const QRectF& r)
{
    const auto at = [&](qreal fx, qreal fy) { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); };
    // The river and the slanted road run off the edges; the map control's picture ends at its rectangle.
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, QColor(0xF1, 0xEE, 0xE6));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCD, 0xE6, 0xC0));
    p.drawRoundedRect(QRectF(at(0.58, 0.08), at(0.86, 0.34)), 6, 6);
    p.setBrush(QColor(0xDD, 0xD8, 0xCC));
    for (const auto& [x, y] : {std::pair{0.05, 0.08}, {0.28, 0.08}, {0.05, 0.58}, {0.28, 0.58}, {0.62, 0.58}})
        p.drawRect(QRectF(at(x, y), at(x + 0.17, y + 0.22)));

    QPainterPath river(at(-0.02, 0.42));
    river.cubicTo(at(0.25, 0.32), at(0.45, 0.62), at(0.7, 0.46));
    river.cubicTo(at(0.82, 0.38), at(0.92, 0.44), at(1.02, 0.4));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xA9, 0xCB, 0xEA), std::max(qreal(6), r.height() * 0.05), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);

    const qreal side = std::max(qreal(2), r.height() * 0.018);
    const qreal main = std::max(qreal(4), r.height() * 0.035);
    p.setPen(QPen(Qt::white, side, Qt::SolidLine, Qt::FlatCap));
    for (const qreal x : {0.24, 0.5})
        p.drawLine(at(x, 0), at(x, 1));
    for (const qreal y : {0.04, 0.86})
        p.drawLine(at(0, y), at(1, y));
    for (const QColor& c : {QColor(0xD9, 0xB6, 0x6A), QColor(0xFC, 0xDD, 0x8C)}) {
        const qreal w = c == QColor(0xD9, 0xB6, 0x6A) ? main + 2 : main;
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(at(0, 0.54), at(1, 0.54));
        p.drawLine(at(0.9, 0), at(0.55, 1));
    }

    const QPointF pin = at(0.38, 0.5);
    const qreal s = std::max(qreal(8), r.height() * 0.09);
    QPainterPath marker(pin);
    marker.cubicTo(
        pin + QPointF(-s * 0.2, -s * 0.6), pin + QPointF(-s * 0.55, -s * 0.8), pin + QPointF(-s * 0.55, -s * 1.15));
    marker.arcTo(QRectF(pin + QPointF(-s * 0.55, -s * 1.7), QSizeF(s * 1.1, s * 1.1)), 180, -180);
    marker.cubicTo(pin + QPointF(s * 0.55, -s * 0.8), pin + QPointF(s * 0.2, -s * 0.6), pin);
    p.setPen(QPen(QColor(0x8E, 0x1B, 0x1B), 1));
    p.setBrush(QColor(0xE0, 0x3A, 0x3A));
    p.drawPath(marker);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(pin + QPointF(0, -s * 1.15), s * 0.2, s * 0.2);
    p.restore();

    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace

void registerBrand(PictureRegistry& registry)
{
    registry.add(u"wf_logo"_qs, scaled(QSizeF(160, 40), kBarSurface, logoOnBar));
    registry.add(u"wf_logo_greyblue"_qs, scaled(QSizeF(160, 40), QColor(0xEE, 0xEF, 0xF1), logoOnLight));
    registry.add(u"wf_splash"_qs, stretched(QSizeF(640, 400), QColor(), splash));
    registry.add(u"wf_map"_qs, stretched(QSizeF(320, 240), QColor(), streetMap));
}

} // namespace PictureDrawings
