/*
 * Draws the charts, red cross, scribble, icon frame and help sign in a hand-sketched manner and
 * registers each under the name by which it is looked up. registerAll() ties a name and a natural
 * size to a drawing function, and for charts also a type from 1 to 4. The drawings are worked out
 * from the box they are given, so they follow its size. A type without a case of its own gets the
 * plain form of its chart.
 */
#include "controls/media/MediaPictures.h"

#include "controls/devices/PictureGrid.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

const QString kPiecePrefix = QStringLiteral("plandra.wfcomponents.skins.sketchtheme.");
const QColor kShades[] = {QColor(0x55, 0x55, 0x55), QColor(0xA0, 0xA0, 0xA0), QColor(0xD8, 0xD8, 0xD8)};

/// The plotting area inside a chart's box, with room for the axes' ends.
QRectF plotArea(const QRectF& box)
{
    // The margin is 8 percent of the shorter side, held between 4 and 16. A box of 200 by 150 gets
    // 12 on each side, which leaves a plot of 176 by 126.
    const double margin = std::clamp(std::min(box.width(), box.height()) * 0.08, 4.0, 16.0);
    return box.adjusted(margin, margin, -margin, -margin);
}

void drawAxes(QPainter& painter, const QRectF& area, const SketchPen& pen)
{
    pen.drawLine(painter, area.topLeft(), area.bottomLeft());
    pen.drawLine(painter, area.bottomLeft(), area.bottomRight());
}

void sketchedBox(QPainter& painter, const QRectF& box, const QColor& fill, const SketchPen& pen)
{
    // Also drops boxes of negative size, so callers must pass their edges in ascending order.
    if (box.width() < 0.5 || box.height() < 0.5)
        return;
    // One outline serves both fill and stroke, so the colour follows the same uneven edge as the
    // line.
    const QPainterPath outline = pen.rect(box);
    SketchPen::fill(painter, outline, fill);
    pen.stroke(painter, outline);
}

// Values of the sample series, as fractions of the plot.
constexpr double kSeriesA[] = {0.55, 0.85, 0.4, 0.7};
constexpr double kSeriesB[] = {0.35, 0.6, 0.75, 0.3};
constexpr double kSigned[] = {0.6, -0.35, 0.8, -0.55};

/// Bars along one axis: `across` true draws columns, false bars from the left.
void barChart(QPainter& painter, const QRectF& box, int type, bool columns)
{
    const SketchPen pen;
    const QRectF area = plotArea(box);
    const int count = 4;
    // `along` is the side on which the bars are lined up and `length` the side on which they grow.
    // Swapping the two is all that separates columns from horizontal bars.
    const double along = columns ? area.width() : area.height();
    const double length = columns ? area.height() : area.width();
    const double slot = along / count;
    // `start` and `end` are fractions of the plot's length, while `offset` and `thickness` are
    // already in drawing units within the slot. Since y grows downwards, a column's top edge comes
    // from `end`.
    auto bar = [&](int index, double start, double end, double offset, double thickness, const QColor& fill) {
        const double a = slot * index + offset;
        if (columns)
            sketchedBox(painter,
                QRectF(area.left() + a, area.bottom() - end * length, thickness, (end - start) * length), fill, pen);
        else
            sketchedBox(painter,
                QRectF(area.left() + start * length, area.top() + a, (end - start) * length, thickness), fill, pen);
    };
    for (int i = 0; i < count; ++i) {
        switch (type) {
        case 2:
            // The two bars meet at the middle of the slot and leave 12 percent of it free on
            // either side.
            bar(i, 0, kSeriesA[i], slot * 0.12, slot * 0.38, kShades[0]);
            bar(i, 0, kSeriesB[i], slot * 0.5, slot * 0.38, kShades[2]);
            break;
        case 3:
            // The second bar stands on the first. The highest stack is the second one: 0.85 * 0.6
            // + 0.6 * 0.45 = 0.78, so the limit of 0.98 matters only if the sample values are
            // raised.
            bar(i, 0, kSeriesA[i] * 0.6, slot * 0.2, slot * 0.6, kShades[0]);
            bar(i, kSeriesA[i] * 0.6, std::min(0.98, kSeriesA[i] * 0.6 + kSeriesB[i] * 0.45), slot * 0.2, slot * 0.6,
                kShades[2]);
            break;
        case 4: {
            // Halved because each side of the middle axis has half the plot: 0.6 runs from 0.5 to
            // 0.8, and -0.35 from 0.325 to 0.5.
            const double value = kSigned[i] * 0.5;
            bar(i, std::min(0.5, 0.5 + value), std::max(0.5, 0.5 + value), slot * 0.2, slot * 0.6,
                value < 0 ? kShades[2] : kShades[1]);
            break;
        }
        default:
            bar(i, 0, kSeriesA[i], slot * 0.2, slot * 0.6, kShades[1]);
        }
    }
    if (type == 4) {
        // Values either side of a middle axis.
        if (columns)
            pen.drawLine(painter, QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
        else
            pen.drawLine(painter, QPointF(area.center().x(), area.top()), QPointF(area.center().x(), area.bottom()));
        // Adds only the axis along which the values are measured; the middle line takes the place
        // of the other one, so drawAxes() is not called.
        pen.drawLine(
            painter, columns ? area.topLeft() : area.bottomLeft(), columns ? area.bottomLeft() : area.bottomRight());
        return;
    }
    drawAxes(painter, area, pen);
}

void columnChart(QPainter& painter, const QRectF& box, int type)
{
    barChart(painter, box, type, true);
}

void horizontalBarChart(QPainter& painter, const QRectF& box, int type)
{
    barChart(painter, box, type, false);
}

QPolygonF seriesPoints(const QRectF& area, const double (&values)[4])
{
    QPolygonF points;
    // Points sit in the middle of four equal slots, at 1/8, 3/8, 5/8 and 7/8 of the width, and the
    // value is taken upwards from the bottom edge.
    for (int i = 0; i < 4; ++i)
        points << QPointF(area.left() + area.width() * (i + 0.5) / 4, area.bottom() - values[i] * area.height());
    return points;
}

void lineChart(QPainter& painter, const QRectF& box, int type)
{
    const SketchPen pen;
    const QRectF area = plotArea(box);
    QPolygonF first = seriesPoints(area, kSeriesA);
    if (type == 3) {
        // Two corners on the base line, below the first and the last point, turn the line into an
        // area that can be filled.
        QPolygonF filled = first;
        filled.prepend(QPointF(first.first().x(), area.bottom()));
        filled.append(QPointF(first.last().x(), area.bottom()));
        const QPainterPath outline = pen.polyline(filled, true);
        SketchPen::fill(painter, outline, kShades[2]);
        pen.stroke(painter, outline);
    } else {
        SketchPen thick(Qt::black, 2);
        thick.drawPolyline(painter, first);
    }
    if (type == 2) {
        SketchPen second(kShades[0], 2);
        // A seed of its own keeps the second line's unevenness from repeating that of the first.
        second.setSeed(0x5EEE);
        second.drawPolyline(painter, seriesPoints(area, kSeriesB));
    }
    if (type == 4) {
        // This is a radius: a plot of 176 by 126 gives 6.3, so the markers are 12.6 across. Their
        // white fill covers the line beneath, which is why they come after it.
        const double dot = std::clamp(std::min(area.width(), area.height()) * 0.05, 3.0, 7.0);
        for (const QPointF& point : first) {
            const QPainterPath marker = pen.ellipse(QRectF(point.x() - dot, point.y() - dot, 2 * dot, 2 * dot));
            SketchPen::fill(painter, marker, Qt::white);
            pen.stroke(painter, marker);
        }
    }
    drawAxes(painter, area, pen);
}

void pieChart(QPainter& painter, const QRectF& box, int type)
{
    const SketchPen pen;
    QRectF area = plotArea(box);
    if (type == 4) {
        // Room on the right for the legend.
        const double legendWidth = area.width() * 0.32;
        const double swatch = std::clamp(area.height() * 0.1, 4.0, 12.0);
        for (int i = 0; i < 3; ++i) {
            // The three rows are centred at 25, 50 and 75 percent of the plot's height.
            const double y = area.top() + area.height() * (0.25 + 0.25 * i) - swatch / 2;
            const double x = area.right() - legendWidth + legendWidth * 0.15;
            sketchedBox(painter, QRectF(x, y, swatch, swatch), kShades[i], pen);
            pen.drawLine(painter, QPointF(x + swatch * 1.6, y + swatch / 2), QPointF(area.right(), y + swatch / 2));
        }
        // Narrowed only after the legend is placed, so the disc is centred in what is left. A plot
        // of 126 by 126 leaves about 85.7 of width, which then limits the diameter.
        area.setWidth(area.width() - legendWidth);
    }
    const double diameter = std::min(area.width(), area.height());
    const QRectF disc(area.center().x() - diameter / 2, area.center().y() - diameter / 2, diameter, diameter);
    // Degrees that add up to a full turn. Qt counts them anticlockwise from three o'clock, so a
    // start of 90 puts the first edge at the top.
    const double spans[] = {150, 120, 90};
    double start = 90;
    for (int i = 0; i < 3; ++i) {
        QRectF slice = disc;
        if (type == 3 && i == 0) {
            // The first slice pulled out along its middle.
            const double middle = (start + spans[i] / 2) * std::numbers::pi / 180;
            // The middle of the first slice is at 90 + 75 = 165 degrees, so it moves left and
            // slightly up. The sine is negated because angles turn anticlockwise while y grows
            // downwards.
            slice.translate(diameter * 0.06 * std::cos(middle), -diameter * 0.06 * std::sin(middle));
        }
        QPainterPath exact(slice.center());
        exact.arcTo(slice, start, spans[i]);
        exact.closeSubpath();
        const QPainterPath outline = pen.path(exact);
        SketchPen::fill(painter, outline, kShades[i]);
        pen.stroke(painter, outline);
        start += spans[i];
    }
    if (type == 2) {
        // The ring is made by covering the centre with white, not by cutting it out, so what lies
        // behind the chart does not show through.
        const double hole = diameter * 0.45;
        const QPainterPath centre
            = pen.ellipse(QRectF(disc.center().x() - hole / 2, disc.center().y() - hole / 2, hole, hole));
        SketchPen::fill(painter, centre, Qt::white);
        pen.stroke(painter, centre);
    }
}

void redX(QPainter& painter, const QRectF& box)
{
    SketchPen pen(QColor(0xE0, 0x1B, 0x1B), 3);
    // Ends stay 2 inside the corners, more than half of the stroke's width of 3.
    pen.drawLine(painter, box.topLeft() + QPointF(2, 2), box.bottomRight() - QPointF(2, 2));
    pen.drawLine(painter, box.topRight() + QPointF(-2, 2), box.bottomLeft() + QPointF(2, -2));
}

/// Zig-zag strokes across the box, as crossed out with a felt pen.
void scratch(QPainter& painter, const QRectF& box)
{
    SketchPen pen(Qt::black, 3);
    // About one stroke for each 10 of height: a box 100 high gets 10 strokes and thus 11 points,
    // since the loop includes both ends.
    const int strokes = std::clamp(int(box.height() / 10), 3, 40);
    QPolygonF zigzag;
    for (int i = 0; i <= strokes; ++i) {
        const double y = box.top() + 3 + (box.height() - 6) * i / strokes;
        zigzag << QPointF(i % 2 ? box.right() - 3 : box.left() + 3, y);
    }
    pen.drawPolyline(painter, zigzag);
    QPolygonF back;
    for (int i = 0; i <= strokes; ++i) {
        // The way back starts at the opposite side and is shifted by half a step, so it crosses
        // the first pass. In a box 100 high it runs from about 7.3 to 92.7, inside the first
        // pass's 3 to 97.
        const double y = box.top() + 3 + (box.height() - 6) * (i + 0.5) / (strokes + 1);
        back << QPointF(i % 2 ? box.left() + 3 : box.right() - 3, y);
    }
    pen.setSeed(0x5EEF);
    pen.drawPolyline(painter, back);
}

void iconBorder(QPainter& painter, const QRectF& box)
{
    const SketchPen pen;
    pen.drawRoundedRect(painter, box.adjusted(1, 1, -1, -1), 2);
}

/// A question mark in a circle.
void helpIcon(QPainter& painter, const QRectF& box)
{
    const double size = std::min(box.width(), box.height());
    // Line widths follow the shorter side: at the natural size of 20 the ring is about 1.4 wide
    // and the hook about 2.2. The lower limits keep small icons legible.
    SketchPen pen(Qt::black, std::max(1.0, size / 14));
    // Inset by half the stroke and its wobble, so that the whole ring lies inside the icon's box.
    const double inset = pen.width() / 2 + pen.wobble();
    const QRectF disc(
        box.center().x() - size / 2 + inset, box.center().y() - size / 2 + inset, size - 2 * inset, size - 2 * inset);
    const QPainterPath circle = pen.ellipse(disc);
    SketchPen::fill(painter, circle, QColor(0xF2, 0xF2, 0xF2));
    pen.stroke(painter, circle);
    const QPointF c = disc.center();
    const double r = disc.width() / 2;
    QPainterPath hook;
    const QRectF bow(c.x() - r * 0.32, c.y() - r * 0.58, r * 0.64, r * 0.6);
    // Moving to the arc's start first avoids a stray line into it. The sweep of -230 runs
    // clockwise from the left over the top to just right of the bottom, from where the stem goes
    // down the middle.
    hook.arcMoveTo(bow, 160);
    hook.arcTo(bow, 160, -230);
    hook.lineTo(c.x(), c.y() + r * 0.22);
    pen.setWidth(std::max(1.2, size / 9));
    pen.drawPath(painter, hook);
    // The dot is drawn by the painter itself and stays perfectly round; the painter's pen and
    // brush are left changed afterwards.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(c.x(), c.y() + r * 0.52), r * 0.1, r * 0.1);
}

// One signature for the chart functions lets registerAll() handle them in a single loop.
struct ChartFamily {
    const char* piece;
    void (*draw)(QPainter&, const QRectF&, int);
    QSizeF natural;
};

const ChartFamily kCharts[] = {
    {.piece = "SkinBarChart", .draw = horizontalBarChart, .natural = {200, 150}},
    {.piece = "SkinColumnChart", .draw = columnChart, .natural = {200, 150}},
    {.piece = "SkinLineChart", .draw = lineChart, .natural = {200, 150}},
    {.piece = "SkinPieChart", .draw = pieChart, .natural = {150, 150}},
};

} // namespace

namespace MediaPictures {

void registerAll(PictureRegistry& registry)
{
    for (const ChartFamily& chart : kCharts) {
        for (int type = 1; type <= 4; ++type) {
            // The number is part of the name, as in SkinPieChart2. The function and type are
            // captured by value because the picture is drawn after the loop has ended.
            registry.add(kPiecePrefix + QString::fromLatin1(chart.piece) + QString::number(type),
                antialiasedPicture(
                    chart.natural, [draw = chart.draw, type](QPainter& p, const QRectF& r) { draw(p, r, type); }));
        }
    }
    // Only the cross takes the prefix here; the other three go by their plain names. A changed
    // name has to be changed wherever the picture is looked up.
    registry.add(kPiecePrefix + u"SkinRedX"_qs, antialiasedPicture({100, 100}, redX));
    registry.add(u"wf_scratch_sketchtheme"_qs, antialiasedPicture({100, 100}, scratch));
    registry.add(u"wf_border_sketchtheme"_qs, antialiasedPicture({48, 48}, iconBorder));
    registry.add(u"wf_help_sketchtheme"_qs, antialiasedPicture({20, 20}, helpIcon));
}

} // namespace MediaPictures
