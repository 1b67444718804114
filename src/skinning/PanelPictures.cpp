#include "skinning/ApplicationPictures.h"
#include "skinning/PictureDrawings.h"

#include <QPainterPath>

// Panel and bar icons that no glyph shows: the zoom reset, the coordinate fields, the table editor's
// row and column buttons, the empty fill, the slider thumb and the text field's border.
namespace PictureDrawings {

namespace {

QPen line(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

/// "1:1" in strokes, centred on the point.
void oneToOne(QPainter& p, const QPointF& c, qreal height, const QColor& color)
{
    const qreal h = height / 2;
    p.setPen(line(color, height * 0.2));
    for (const qreal dx : {-height * 0.55, height * 0.55}) {
        const QPointF top = c + QPointF(dx, -h);
        p.drawLine(top, c + QPointF(dx, h));
        p.drawLine(top, top + QPointF(-height * 0.25, height * 0.25));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c + QPointF(0, -h * 0.45), height * 0.11, height * 0.11);
    p.drawEllipse(c + QPointF(0, h * 0.55), height * 0.11, height * 0.11);
}

void zoomReset(QPainter& p)
{
    const QColor c = ApplicationPictures::kOnBar;
    p.setPen(line(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
    p.setPen(line(c, 2.8));
    p.drawLine(QPointF(15.6, 15.6), QPointF(21.5, 21.5));
    oneToOne(p, QPointF(10, 10), 7, c);
}

/// A coordinate field's letter with the axis it measures.
void axisLetter(QPainter& p, bool x)
{
    p.setPen(line(kInk, 2));
    if (x) {
        p.drawLine(QPointF(7, 3), QPointF(17, 14));
        p.drawLine(QPointF(17, 3), QPointF(7, 14));
    } else {
        p.drawLine(QPointF(6, 3), QPointF(12, 9.5));
        p.drawLine(QPointF(18, 3), QPointF(12, 9.5));
        p.drawLine(QPointF(12, 9.5), QPointF(12, 15));
    }
    p.setPen(line(kInk, 1.3));
    p.drawLine(QPointF(3, 19.5), QPointF(21, 19.5));
    p.drawPolyline(QPolygonF({QPointF(18, 17.5), QPointF(21, 19.5), QPointF(18, 21.5)}));
    if (!x) {
        p.setPen(line(kInk, 1.3));
        p.drawLine(QPointF(3, 19.5), QPointF(3, 4));
        p.drawPolyline(QPolygonF({QPointF(1, 7), QPointF(3, 4), QPointF(5, 7)}));
    }
}

/// A small table with its middle row or column filled in, and a plus or a minus at that row's left end or that
/// column's top end: the stripe and where the badge stands tell rows from columns at a glance.
void tableEdit(QPainter& p, bool column, bool add)
{
    const QColor pick = add ? QColor(0x2E, 0x8B, 0x3E) : QColor(0xC6, 0x28, 0x28);
    const QRectF table = column ? QRectF(3.5, 9.5, 17, 13) : QRectF(9.5, 3.5, 13, 17);
    const int across = column ? 3 : 2;
    const int down = column ? 2 : 3;
    const qreal cellWidth = table.width() / across;
    const qreal cellHeight = table.height() / down;
    const QRectF stripe = column ? QRectF(table.left() + cellWidth, table.top(), cellWidth, table.height())
                                 : QRectF(table.left(), table.top() + cellHeight, table.width(), cellHeight);
    QColor tint = pick;
    tint.setAlphaF(add ? 0.45 : 0.35);
    p.fillRect(stripe, tint);
    p.setPen(QPen(kInk, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(table);
    for (int i = 1; i < across; ++i)
        p.drawLine(
            QPointF(table.left() + i * cellWidth, table.top()), QPointF(table.left() + i * cellWidth, table.bottom()));
    for (int i = 1; i < down; ++i)
        p.drawLine(
            QPointF(table.left(), table.top() + i * cellHeight), QPointF(table.right(), table.top() + i * cellHeight));
    p.setPen(QPen(pick, 1.6));
    p.drawRect(stripe);

    const QPointF badge = column ? QPointF(stripe.center().x(), 5) : QPointF(5, stripe.center().y());
    p.setPen(QPen(kSectionSurface, 1.2));
    p.setBrush(pick);
    p.drawEllipse(badge, 4.8, 4.8);
    p.setPen(line(Qt::white, 1.7));
    p.drawLine(badge - QPointF(2.6, 0), badge + QPointF(2.6, 0));
    if (add)
        p.drawLine(badge - QPointF(0, 2.6), badge + QPointF(0, 2.6));
}

void noFill(QPainter& p)
{
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 4, 16, 16));
    p.setPen(line(QColor(0xD0, 0x2B, 0x2B), 2));
    p.drawLine(QPointF(5, 19), QPointF(19, 5));
}

void sliderGrip(QPainter& p)
{
    for (int i = 0; i < 3; ++i) {
        const qreal x = 4.5 + i * 3.5;
        p.setPen(line(Qt::white, 1.2));
        p.drawLine(QPointF(x + 1, 3.5), QPointF(x + 1, 12.5));
        p.setPen(line(QColor(0x66, 0x66, 0x66), 1.2));
        p.drawLine(QPointF(x, 3), QPointF(x, 12));
    }
}

/// The text field border: white, framed by one grey line with corners of radius 6, whatever the size.
void textInputBorder(QPainter& p, const QRectF& target)
{
    const QRectF frame = target.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 6, 6);
    // A faint inner shade along the top edge, so the field reads as sunk into the panel.
    QLinearGradient shade(frame.topLeft(), frame.topLeft() + QPointF(0, 5));
    shade.setColorAt(0, QColor(0, 0, 0, 28));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    p.drawRoundedRect(frame, 6, 6);
    p.setPen(QPen(QColor(0xA8, 0xA8, 0xA8), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 6, 6);
}

} // namespace

void registerPanelDrawings(PictureRegistry& registry)
{
    registry.add(u"zoom_reset"_qs, scaled(QSizeF(24, 24), kBarSurface, zoomReset));
    registry.add(
        u"prop_position_x"_qs, scaled(QSizeF(24, 24), kSectionSurface, [](QPainter& p) { axisLetter(p, true); }));
    registry.add(
        u"prop_position_y"_qs, scaled(QSizeF(24, 24), kSectionSurface, [](QPainter& p) { axisLetter(p, false); }));
    registry.add(u"prop_data_addcolumn"_qs,
        scaled(QSizeF(24, 24), kSectionSurface, [](QPainter& p) { tableEdit(p, true, true); }));
    registry.add(u"prop_data_addrow"_qs,
        scaled(QSizeF(24, 24), kSectionSurface, [](QPainter& p) { tableEdit(p, false, true); }));
    registry.add(u"prop_data_deletecolumn"_qs,
        scaled(QSizeF(24, 24), kSectionSurface, [](QPainter& p) { tableEdit(p, true, false); }));
    registry.add(u"prop_data_deleterow"_qs,
        scaled(QSizeF(24, 24), kSectionSurface, [](QPainter& p) { tableEdit(p, false, false); }));
    registry.add(u"prop_fill_none"_qs, scaled(QSizeF(24, 24), kSectionSurface, noFill));
    registry.add(u"sliderThumb_icon"_qs, scaled(QSizeF(16, 16), QColor(0xE4, 0xE4, 0xE4), sliderGrip));
    registry.add(u"TextInputBorder"_qs, stretched(QSizeF(440, 50), kSectionSurface, textInputBorder));
}

} // namespace PictureDrawings
