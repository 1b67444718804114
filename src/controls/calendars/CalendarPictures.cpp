/*
 * Draws the sketch theme's calendar pictures and enters the drawing functions in the picture
 * registry under the names the calendar skins rely on. The month views and the button place their
 * parts on a PictureGrid of their design size, so the parts keep their arrangement in a stretched
 * box. Both month views use the same month constants and count cells from the Sunday that opens
 * the first week. Each fill comes before the outline or text that lies on it.
 */
#include "controls/calendars/CalendarPictures.h"

#include "controls/devices/PictureGrid.h"
#include "skinning/Fonts.h"
#include "skinning/SketchPen.h"

#include <QPainter>

namespace {

const QString kPiecePrefix = QStringLiteral("plandra.wfcomponents.skins.sketchtheme.");
const QColor kSelection(0x97, 0xB9, 0xE5);
const QColor kHeader(0xE4, 0xE4, 0xE4);
const QColor kGrey(0x88, 0x88, 0x88);

// The month shown: December 2010 begins on a Wednesday.
constexpr int kFirstWeekday = 3;
constexpr int kDays = 31;
constexpr int kSelectedDay = 12;

// The size is cut to whole pixels and held at 5 or more, since Qt does not accept a pixel size of
// zero or less: 10.9 gives 10 and 0.4 gives 5.
QFont handwriting(double pixels, bool bold = false)
{
    QFont font(Fonts::kHandwriting);
    font.setPixelSize(std::max(5, int(pixels)));
    font.setBold(bold);
    return font;
}

void chevron(QPainter& painter, const QPointF& centre, double size, bool right, const SketchPen& pen)
{
    // The sign of d mirrors the arrow: at size 4 its tip lies 2 to the right or 2 to the left of
    // the centre.
    const double d = right ? size / 2 : -size / 2;
    pen.drawPolyline(
        painter, QPolygonF({centre + QPointF(-d, -size), centre + QPointF(d, 0), centre + QPointF(-d, size)}));
}

/// The small month sheet: a title with arrows, the weekday initials and six weeks of numbers.
void monthSheet(QPainter& painter, const QRectF& box)
{
    const PictureGrid grid{box, {175, 127}};
    const SketchPen pen(Qt::black, 1.2);
    const QRectF title = grid.rect(0, 0, 175, 20);
    painter.fillRect(title, kHeader);
    painter.setPen(Qt::black);
    painter.setFont(handwriting(grid.length(11), true));
    painter.drawText(title, Qt::AlignCenter, u"December 2010"_qs);
    chevron(painter, grid(12, 10), grid.length(4), false, pen);
    chevron(painter, grid(163, 10), grid.length(4), true, pen);

    const double column = 175.0 / 7;
    const char* weekdays[] = {"S", "M", "T", "W", "T", "F", "S"};
    painter.setFont(handwriting(grid.length(9), true));
    for (int d = 0; d < 7; ++d)
        painter.drawText(grid.rect(d * column, 21, column, 14), Qt::AlignCenter, QString::fromLatin1(weekdays[d]));
    pen.drawLine(painter, grid(4, 36), grid(171, 36));

    painter.setFont(handwriting(grid.length(9)));
    const double row = (127.0 - 38) / 6;
    for (int day = 1; day <= kDays; ++day) {
        // Day 1 is cell 3, so week 0 and the Wednesday column. Day 31 is cell 33 in the fifth row,
        // which leaves the sixth row empty for this month.
        const int cell = kFirstWeekday + day - 1;
        const int week = cell / 7;
        const QRectF at = grid.rect((cell % 7) * column, 38 + week * row, column, row);
        if (day == kSelectedDay) {
            // The inset is taken after the grid has mapped the cell, so it stays 2 and 1 in the
            // painter's units however far the sheet is stretched.
            const QPainterPath mark = pen.roundedRect(at.adjusted(2, 1, -2, -1), 3);
            SketchPen::fill(painter, mark, kSelection);
            pen.stroke(painter, mark);
        }
        painter.setPen(Qt::black);
        painter.drawText(at, Qt::AlignCenter, QString::number(day));
    }
}

/// The phone's month view: a title bar, weekday names and a grid of days with the neighbouring months grey.
void phoneMonth(QPainter& painter, const QRectF& box)
{
    const QSizeF native(228, 230);
    const PictureGrid grid{box, native};
    SketchPen pen(Qt::black, 1.2);
    const QPainterPath outline = pen.rect(grid.rect(1, 1, 226, 228));
    SketchPen::fill(painter, outline, Qt::white);
    const QRectF title = grid.rect(1, 1, 226, 44);
    painter.fillRect(title, kHeader);
    painter.setPen(Qt::black);
    painter.setFont(handwriting(grid.length(14), true));
    painter.drawText(grid.rect(1, 1, 226, 28), Qt::AlignCenter, u"December 2010"_qs);
    chevron(painter, grid(18, 15), grid.length(5), false, pen);
    chevron(painter, grid(210, 15), grid.length(5), true, pen);
    const char* weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const double column = 226.0 / 7;
    painter.setFont(handwriting(grid.length(8)));
    for (int d = 0; d < 7; ++d)
        painter.drawText(grid.rect(1 + d * column, 29, column, 15), Qt::AlignCenter, QString::fromLatin1(weekdays[d]));

    const double top = 45;
    const double row = (229.0 - top) / 5;
    painter.setFont(handwriting(grid.length(13), true));
    for (int cell = 0; cell < 35; ++cell) {
        const int week = cell / 7;
        const QRectF at = grid.rect(1 + (cell % 7) * column, top + week * row, column, row);
        // The reverse of the month sheet's step from day to cell: cell 3 gives day 1, cells 0 to 2
        // give -2 to 0, and cell 34 gives 32.
        const int day = cell - kFirstWeekday + 1;
        const bool inMonth = day >= 1 && day <= kDays;
        if (day == kSelectedDay)
            painter.fillRect(at, kSelection);
        // The 30 is the length of the month before: day -2 shows as 28 and day 0 as 30. Past the
        // end, day 32 shows as 1.
        const int shown = inMonth ? day : day < 1 ? 30 + day : day - kDays;
        painter.setPen(inMonth ? Qt::black : kGrey);
        painter.drawText(at, Qt::AlignCenter, QString::number(shown));
    }
    pen.setWidth(1);
    for (int r = 0; r <= 4; ++r)
        pen.drawLine(painter, grid(1, top + r * row), grid(227, top + r * row));
    for (int c = 1; c < 7; ++c)
        pen.drawLine(painter, grid(1 + c * column, top), grid(1 + c * column, 229));
    pen.setWidth(1.2);
    // Stroked last, since the title band and the grid lines reach the edge and would cover part of
    // the outline.
    pen.stroke(painter, outline);
}

void border(QPainter& painter, const QRectF& box)
{
    SketchPen().drawRect(painter, box.adjusted(1, 1, -1, -1));
}

/// The calendar button at the right end of the date chooser: a leaf of a desk calendar with its rings.
void selector(QPainter& painter, const QRectF& box)
{
    const PictureGrid grid{box, {26, 24}};
    const SketchPen pen(Qt::black, 1.2);
    const QRectF leaf = grid.rect(4, 5, 18, 15);
    const QPainterPath outline = pen.rect(leaf);
    SketchPen::fill(painter, outline, Qt::white);
    painter.fillRect(grid.rect(4, 5, 18, 4), kHeader);
    // Stroked after the grey band, which would otherwise cover the inner half of the outline.
    pen.stroke(painter, outline);
    pen.drawLine(painter, grid(4, 9), grid(22, 9));
    pen.drawLine(painter, grid(9, 3), grid(9, 7));
    pen.drawLine(painter, grid(17, 3), grid(17, 7));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c)
            painter.drawRect(grid.rect(6.5 + c * 3.6, 11.5 + r * 4, 1.8, 1.8));
    }
}

} // namespace

namespace CalendarPictures {

// The month pictures carry the theme at the end of their names and the skin pieces carry it in the
// prefix, while the skins ask for short names such as wf_calendar_month and SkinCalendar. For the
// pictures drawn on a grid, the size given here equals that grid's size, so change the two
// together.
void registerAll(PictureRegistry& registry)
{
    registry.add(u"wf_calendar_month_sketchtheme"_qs, antialiasedPicture({175, 127}, monthSheet));
    registry.add(u"wf_iphone_calendar_sketchtheme"_qs, antialiasedPicture({228, 230}, phoneMonth));
    registry.add(kPiecePrefix + u"SkinCalendar"_qs, antialiasedPicture({175, 127}, border));
    registry.add(kPiecePrefix + u"SkinDateChooser"_qs, antialiasedPicture({71, 30}, border));
    registry.add(kPiecePrefix + u"SkinDateChooserSelector"_qs, antialiasedPicture({26, 24}, selector));
}

} // namespace CalendarPictures
