/*
 * Turns pointer positions over two rectangles into a colour and paints the same colour back as
 * gradients, a marker and handles. The colour is held twice, as hue, saturation and value and as
 * red, green and blue, and whoever changes one triple has to refresh the other. A drag sets the
 * first triple and derives the second from it, while setColorRGB goes the opposite way. Painting
 * and hit testing share one geometry, computed afresh from the widget's size and the skin's scale,
 * so what is drawn matches what is picked.
 */
#include "components/MoreColorPicker.h"

#include "base/Numbers.h"
#include "components/AppSkin.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Layout sizes before scaling; they become pixels only when multiplied by AppSkin::scale().
constexpr qreal kBarGapUnits = 10;
constexpr qreal kBarWidthUnits = 30;
constexpr qreal kBottomUnits = 10;

QColor colorOf(quint32 rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

/// Draws a picture of the registry centred on a point, or with its left edge there.
void paintPicture(QPainter& painter, const QString& name, const QPointF& at, bool centred)
{
    const AppSkin::Icon icon = AppSkin::picture(name);
    if (!icon)
        return;
    const QSizeF size = icon.size * AppSkin::scale();
    const QPointF topLeft
        = centred ? at - QPointF(size.width() / 2, size.height() / 2) : QPointF(at.x(), at.y() - size.height() / 2);
    icon.draw(painter, QRectF(topLeft, size));
}

} // namespace

MoreColorPicker::MoreColorPicker(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent leaves the gap beside the area and the strip below it unpainted, so Qt has to
    // supply the background there.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

quint32 MoreColorPicker::rgb2int(double r, double g, double b)
{
    // Clamping keeps a component slightly outside 0 to 1 from spilling into its neighbour's byte.
    auto byte = [](double c) { return quint32(std::clamp<qint64>(Numbers::round(c * 255), 0, 255)); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

std::array<double, 3> MoreColorPicker::rgb2hsl(double r, double g, double b)
{
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double v = max;
    const double s = max == 0 ? 0 : (max - min) / max;
    // Greys and black have no hue and would divide by zero below, so they report hue 0.
    if (s == 0)
        return {0, s, v};
    // Each value is the component's distance from the largest, as a share of the spread. For (1,
    // 0.5, 0) they are 0, 0.5 and 1, so h is 0.5 and, divided by 6, about 0.083.
    const double rc = (max - r) / (max - min);
    const double gc = (max - g) / (max - min);
    const double bc = (max - b) / (max - min);
    double h = 0;
    if (r == max)
        h = bc - gc;
    else if (g == max)
        h = 2 + rc - bc;
    else
        h = 4 + gc - rc;
    h /= 6;
    // Reds that lean towards blue come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to
    // about 0.917.
    if (h < 0)
        h += 1;
    return {h, s, v};
}

std::array<double, 3> MoreColorPicker::hsl2rgb(double h, double s, double v)
{
    if (s == 0)
        return {v, v, v};
    // Dropping the whole part makes hue 1, the bottom end of the bar, the same red as hue 0. The
    // integer part of x then selects one of six sectors and f is the position within it.
    const double x = (h - std::floor(h)) * 6;
    const int i = int(std::floor(x));
    const double f = x - i;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    switch (i) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

void MoreColorPicker::setColorRGB(quint32 color)
{
    numRedValue = ((color >> 16) & 255) / 255.0;
    numGreenValue = ((color >> 8) & 255) / 255.0;
    numBlueValue = (color & 255) / 255.0;
    setHSLvalues();
    update();
}

quint32 MoreColorPicker::getColorRGB() const
{
    return rgb2int(numRedValue, numGreenValue, numBlueValue);
}

// The hue is not recomputed from the result, so it survives a drag to white, grey or black, where
// rgb2hsl would return 0.
void MoreColorPicker::setRGBvalues()
{
    const auto [r, g, b] = hsl2rgb(hue, saturation, lightness);
    numRedValue = r;
    numGreenValue = g;
    numBlueValue = b;
}

void MoreColorPicker::setHSLvalues()
{
    const auto [h, s, v] = rgb2hsl(numRedValue, numGreenValue, numBlueValue);
    hue = h;
    saturation = s;
    lightness = v;
}

// At scale 1 a 300 x 210 widget has a 260 x 200 area, and the bar starts at x = 270 with width 30.
// The lower bound of 0 prevents negative sizes in a tiny widget.
QRectF MoreColorPicker::areaRect() const
{
    const qreal s = AppSkin::scale();
    return {0, 0, std::max<qreal>(0, width() - (kBarGapUnits + kBarWidthUnits) * s),
        std::max<qreal>(0, height() - kBottomUnits * s)};
}

QRectF MoreColorPicker::barRect() const
{
    const QRectF area = areaRect();
    const qreal x = area.width() + kBarGapUnits * AppSkin::scale();
    return {x, 0, std::max<qreal>(0, width() - x), area.height()};
}

// The inverse of followArea: in a 260 x 200 area, saturation 0.25 and value 0.75 give (65, 50).
QPointF MoreColorPicker::markerPosition() const
{
    const QRectF area = areaRect();
    return {qreal(Numbers::round(area.width() * saturation)),
        qreal(Numbers::round(area.height() - area.height() * lightness))};
}

qreal MoreColorPicker::handleY() const
{
    const QRectF b = barRect();
    return b.top() + b.height() * hue;
}

void MoreColorPicker::resizeEvent(QResizeEvent*)
{
    // Only drops the cached strip; the next paint rebuilds it at the new height.
    bar = QImage();
}

void MoreColorPicker::renderBar()
{
    const QRectF b = barRect();
    const int h = int(b.height());
    // One pixel wide, because drawImage stretches it across the bar. The minimum height of 1
    // avoids a null image, and at h = 0 the loop with its division does not run.
    bar = QImage(1, std::max(1, h), QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto [r, g, bl] = hsl2rgb(double(y) / h, 1, 1);
        bar.setPixel(0, y, 0xFF000000 | rgb2int(r, g, bl));
    }
}

void MoreColorPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = areaRect();
    const QRectF b = barRect();

    // Pure hue, lightened towards white on the left (screen) and darkened towards black at the bottom
    // (multiply): the pixel at (x, y) shows the colour that a touch there picks.
    const auto [hr, hg, hb] = hsl2rgb(hue, 1, 1);
    painter.fillRect(area, colorOf(rgb2int(hr, hg, hb)));
    QLinearGradient white(area.topLeft(), area.topRight());
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, Qt::black);
    // Check with hue 0, saturation 0.25, value 0.5: screening red with grey 0.75 gives (1, 0.75,
    // 0.75), and multiplying by 0.5 gives (0.5, 0.375, 0.375), just as hsl2rgb does.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.fillRect(area, white);
    QLinearGradient black(area.topLeft(), area.bottomLeft());
    black.setColorAt(0, Qt::white);
    black.setColorAt(1, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(area, black);
    // Without this reset the bar, outlines and handles would be multiplied into what is already
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    if (bar.isNull() || bar.height() != int(b.height()))
        renderBar();
    painter.drawImage(b, bar);

    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    // The half-pixel inset centres the one-pixel pen on the outermost pixels, inside the
    // rectangle.
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawRect(b.adjusted(0.5, 0.5, -0.5, -0.5));
    paintPicture(painter, QStringLiteral("colorpickerarea_circle_handle"), markerPosition(), true);
    // The handles stand on the bar's edges, pointing in at its hue.
    const qreal handleWidth
        = AppSkin::picture(QStringLiteral("colorpickerbar_right_handle")).size.width() * AppSkin::scale();
    paintPicture(painter, QStringLiteral("colorpickerbar_left_handle"), QPointF(b.left(), handleY()), false);
    paintPicture(
        painter, QStringLiteral("colorpickerbar_right_handle"), QPointF(b.right() - handleWidth, handleY()), false);
}

void MoreColorPicker::followArea(const QPointF& pos)
{
    const QRectF area = areaRect();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const qreal x = std::clamp(pos.x(), 0.0, area.width());
    const qreal y = std::clamp(pos.y(), 0.0, area.height());
    saturation = x / area.width();
    lightness = (area.height() - y) / area.height();
    setRGBvalues();
    // Paints at once instead of queuing an update, so the marker has moved before listeners handle
    // the signal.
    repaint();
    Q_EMIT moreColorItemChanged(getColorRGB());
}

void MoreColorPicker::followBar(const QPointF& pos)
{
    const QRectF b = barRect();
    if (b.height() <= 0)
        return;
    // A drag past either end sticks there: in a 200 pixel bar, y = -15 gives 0 and y = 230 gives
    // 1. Hue 1 is not wrapped, which keeps the handles at the bottom.
    hue = std::clamp(pos.y(), 0.0, b.height()) / b.height();
    setRGBvalues();
    repaint();
    Q_EMIT moreColorItemChanged(getColorRGB());
}

void MoreColorPicker::mousePressEvent(QMouseEvent* event)
{
    // listening stays false once a double tap has closed the picker, so later presses start no
    // drag.
    if (!listening || event->button() != Qt::LeftButton)
        return;
    const QPointF pos = event->position();
    if (areaRect().contains(pos)) {
        drag = Drag::Area;
        followArea(pos);
    } else if (barRect().contains(pos)) {
        drag = Drag::Bar;
        followBar(pos);
    }
}

void MoreColorPicker::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // Moves off the area are not followed: the colour stays at the last point over it.
    if (drag == Drag::Area && areaRect().contains(pos))
        followArea(pos);
    else if (drag == Drag::Bar)
        followBar(pos);
}

void MoreColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (drag == Drag::None || event->button() != Qt::LeftButton)
        return;
    // Cleared before the signals, so a slot that runs during them finds the drag finished.
    drag = Drag::None;
    Q_EMIT moreColorItemChanged(getColorRGB());
    Q_EMIT applyColorChange();
}

void MoreColorPicker::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click. On the bar it has to count
    // as an ordinary press, or rapid taps there would be lost.
    if (!listening || !areaRect().contains(event->position())) {
        mousePressEvent(event);
        return;
    }
    // The second tap picks where it lands, like the first.
    followArea(event->position());
    listening = false;
    // The release that follows finds no drag and returns, so applyColorChange is not emitted after
    // closed.
    drag = Drag::None;
    Q_EMIT moreColorItemChanged(getColorRGB());
    Q_EMIT closed();
}
