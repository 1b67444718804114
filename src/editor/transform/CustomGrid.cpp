/*
 * Draws the page grid as one-pixel lines and rounds points to its multiples. Both rest on one
 * spacing in page units: painting uses it directly, while snapping first multiplies it by the
 * zoom, because the points it gets are in holder units.
 */
#include "editor/transform/CustomGrid.h"

#include "base/Constants.h"
#include "base/Numbers.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

constexpr QRgb kLineColour = 0xA8A8A8;
constexpr double kLineAlpha = 0.3;

} // namespace

CustomGrid::CustomGrid(QGraphicsItem* parent)
    : UIComponent(parent)
    , numSpacing(Constants::INT_UNSCALED_GRID_SPACE)
{
    setTouchable(false);
    setHasContents(true);
}

void CustomGrid::setSpacing(double value)
{
    // A NaN or infinite spacing is dropped and the old one stays, since paint steps through the
    // page by this value.
    if (value == numSpacing || !std::isfinite(value))
        return;
    numSpacing = value;
    update();
}

QPointF CustomGrid::snap(const QPointF& point, double zoom, const QPointF& screenPos, bool withOffset) const
{
    const double g = gridSpace(zoom);
    if (!isSnapToGrid || !(g > 0) || !std::isfinite(g))
        return point;
    // With g 10, 47 rounds to 5 steps, so 50; a screen offset of 23 adds 3 and gives 53, while an
    // offset of -23 gives 47.
    const auto axis = [&](double v, double offset) {
        double snapped = double(Numbers::round(v / g)) * g;
        if (withOffset)
            snapped += std::fmod(offset, g);
        return snapped;
    };
    return {axis(point.x(), screenPos.x()), axis(point.y(), screenPos.y())};
}

void CustomGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    if (!(numSpacing > 0))
        return;
    QColor colour = QColor::fromRgb(kLineColour);
    colour.setAlphaF(kLineAlpha);
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    const double w = width();
    const double h = height();
    // Only the lines inside the exposed part are drawn: a screen view is 4095 units square.
    const QRectF exposed
        = option->exposedRect.isValid() ? option->exposedRect.intersected(QRectF(0, 0, w, h)) : QRectF(0, 0, w, h);
    // Counting starts at the last line at or before the exposed edge: with spacing 10 and a left
    // edge of 37, column 3 at x 30 comes first.
    const int firstColumn = std::max(0, int(std::floor(exposed.left() / numSpacing)));
    for (int k = firstColumn;; ++k) {
        const double x = k * numSpacing;
        if (x > exposed.right() + numSpacing)
            break;
        painter->drawLine(QPointF(x, 0), QPointF(x, h));
        if (x >= w)
            break;
    }
    const int firstRow = std::max(0, int(std::floor(exposed.top() / numSpacing)));
    for (int k = firstRow; k * numSpacing < h && k * numSpacing <= exposed.bottom() + numSpacing; ++k)
        painter->drawLine(QPointF(0, k * numSpacing), QPointF(w, k * numSpacing));
}
