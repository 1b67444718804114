/*
 * Shows a picture with a crop rectangle that can be resized by eight handles or moved as a whole.
 * fit centres the scaled picture in the widget and turns the stored clip into widget pixels, the
 * unit in which dragging and painting then work. A press picks a handle or starts a move, mouse
 * moves change the live crop objCroppedCoord within the shown picture objOrgCoord, and the release
 * calls storeCroppedRef and emits handlesResized. Resizing measures from objCropRefCoord, so the
 * edges that are not dragged stay where they were.
 */
#include "ui/dialogs/CropImage.h"

#include "components/AppSkin.h"
#include "skinning/PictureRegistry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

struct Handle {
    const char* name;
    const char* picture;
};

// In the order they are stacked: a later handle lies above an earlier one.
constexpr Handle kHandles[] = {
    {"TopLeft", "imagecrop_lefttop"},
    {"Top", "imagecrop_horizontal"},
    {"TopRight", "imagecrop_righttop"},
    {"Right", "imagecrop_vertical"},
    {"BottomRight", "imagecrop_rightbottom"},
    {"Bottom", "imagecrop_horizontal"},
    {"BottomLeft", "imagecrop_leftbottom"},
    {"Left", "imagecrop_vertical"},
};

constexpr QRgb kBackground = 0x4D4D4D;
constexpr double kVeilAlpha = 0.6;

const char* pictureOf(const QString& name)
{
    for (const Handle& handle : kHandles)
        if (name == QLatin1String(handle.name))
            return handle.picture;
    return nullptr;
}

double nearest(double value)
{
    // Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
    return std::floor(value + 0.5);
}

} // namespace

CropImage::CropImage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("uiCropImage"));
}

CropImage::Margins CropImage::margins() const
{
    const QRectF& c = objCroppedCoord;
    const QRectF& p = objOrgCoord;
    const double left = c.x() - p.x();
    const double top = c.y() - p.y();
    // Right and bottom are what is left of the real size: a real width of 200 with a left margin
    // of 30 and a crop 100 wide leaves 70.
    return {.left = left,
        .top = top,
        .right = realWidth() - (left + c.width()),
        .bottom = realHeight() - (top + c.height())};
}

void CropImage::fit()
{
    const double w = bmpSource.width();
    const double h = bmpSource.height();
    // Without a picture this stays a default QSizeF with sides of -1, so objOrgCoord is empty and
    // paintEvent stops after the background.
    QSizeF shown;
    if (w > 0 && h > 0)
        shown = BWDisplayUtils::calculateAspectRatio(w, h, width() - 20, height() - 10);
    const double rw = shown.width();
    const double rh = shown.height();
    objOrgCoord = QRectF(width() / 2.0 - rw / 2, height() / 2.0 - rh / 2, rw, rh);
    QRectF clipped(0, 0, rw, rh);
    // The clip is in source pixels. For a source 400 wide shown at 200, a clip at x 100 with width
    // 200 becomes x 50 with width 100. Without a clip the whole picture is the crop.
    if (clip && w > 0 && h > 0)
        clipped = QRectF(clip->x() * rw / w, clip->y() * rh / h, clip->width() / w * rw, clip->height() / h * rh);
    objCroppedCoord = clipped.translated(objOrgCoord.topLeft());
    objCropRefCoord = objCroppedCoord;
    update();
    Q_EMIT setBounds();
}

// Brings the crop back into the picture: first its origin, then its size, and last the minimum
// size. With a picture from 0 to 200 and a minimum of 20, a crop at 195 with width 5 is moved to
// 180 and then widened to 20, ending exactly at the edge.
void CropImage::setCoordIfOutofBounds()
{
    QRectF& c = objCroppedCoord;
    const QRectF& p = objOrgCoord;
    const double m = minCropSize;
    if (c.x() < p.x())
        c.moveLeft(p.x());
    if (c.y() < p.y())
        c.moveTop(p.y());
    if (c.width() > p.width())
        c.setWidth(p.width());
    if (c.height() > p.height())
        c.setHeight(p.height());
    if (c.x() + c.width() > p.x() + p.width())
        c.setWidth(p.x() + p.width() - c.x());
    if (c.y() + c.height() > p.y() + p.height())
        c.setHeight(p.y() + p.height() - c.y());
    if (c.x() > p.x() + p.width() - m)
        c.moveLeft(p.x() + p.width() - m);
    if (c.y() > p.y() + p.height() - m)
        c.moveTop(p.y() + p.height() - m);
    if (c.width() < m)
        c.setWidth(m);
    if (c.height() < m)
        c.setHeight(m);
    update();
}

// Handles lie inside the crop, flush with its corners and edges. An unknown name gives an empty
// rectangle, which contains no point, and so the last branch below is left for "Left" alone.
QRectF CropImage::handleRect(const QString& name) const
{
    const char* picture = pictureOf(name);
    if (!picture)
        return {};
    QSizeF size = PictureRegistry::instance().naturalSize(QLatin1String(picture));
    // A picture without a known size counts as 12 by 12 before scaling, so its handle can still be
    // grabbed.
    if (size.isEmpty())
        size = QSizeF(12, 12);
    size *= AppSkin::scale();
    const double hw = size.width();
    const double hh = size.height();
    const double cw = objCroppedCoord.width();
    const double ch = objCroppedCoord.height();
    QPointF at;
    if (name == u"TopLeft")
        at = {0, 0};
    else if (name == u"Top")
        at = {cw / 2 - hw / 2, 0};
    else if (name == u"TopRight")
        at = {cw - hw, 0};
    else if (name == u"Right")
        at = {cw - hw, ch / 2 - hh / 2};
    else if (name == u"BottomRight")
        at = {cw - hw, ch - hh};
    else if (name == u"Bottom")
        at = {cw / 2 - hw / 2, ch - hh};
    else if (name == u"BottomLeft")
        at = {0, ch - hh};
    else
        at = {0, ch / 2 - hh / 2};
    return QRectF(QPointF(nearest(objCroppedCoord.x() + at.x()), nearest(objCroppedCoord.y() + at.y())), size);
}

QString CropImage::handleAt(const QPointF& point) const
{
    // Searched from the top of the stack down, so where handles overlap on a small crop the one
    // painted last is taken, as "Left" before "TopLeft".
    for (auto it = std::rbegin(kHandles); it != std::rend(kHandles); ++it) {
        QString name = QLatin1String(it->name);
        if (handleRect(name).contains(point))
            return name;
    }
    return {};
}

void CropImage::removeAllItems()
{
    dragHandle.clear();
    moving = false;
    bmpSource = QImage();
    BWDisplayUtils::removeAllItems(this);
}

void CropImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The crop is rebuilt from the clip at every resize of the widget.
    fit();
}

void CropImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kBackground));
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 2, 2);
    if (bmpSource.isNull() || objOrgCoord.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(objOrgCoord, bmpSource);

    QPainterPath veil;
    veil.addRect(objOrgCoord);
    veil.addRect(objCroppedCoord);
    // The crop lies in both rectangles, so the odd-even rule leaves it unfilled and the veil
    // covers only what is cut away.
    veil.setFillRule(Qt::OddEvenFill);
    QColor white(Qt::white);
    white.setAlphaF(float(kVeilAlpha));
    painter.fillPath(veil, white);

    const PictureRegistry& registry = PictureRegistry::instance();
    for (const Handle& handle : kHandles)
        registry.paint(QLatin1String(handle.picture), painter, handleRect(QLatin1String(handle.name)));
}

void CropImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragHandle.isEmpty() || moving)
        return;
    const QPointF point = event->position();
    // Handles are tried before the inside of the crop, since they lie within it and a press on one
    // would otherwise start a move.
    dragHandle = handleAt(point);
    if (!dragHandle.isEmpty())
        return;
    const QRectF& c = objCroppedCoord;
    if (point.x() > c.left() && point.x() < c.right() && point.y() > c.top() && point.y() < c.bottom()) {
        moving = true;
        // The offset keeps the grabbed point under the pointer: a crop at x 50 pressed at 70
        // stores -20, and a pointer at 90 then puts it at 70.
        dragOffset = c.topLeft() - point;
    }
}

void CropImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragHandle.isEmpty())
        resizeBy(event->position());
    else if (moving)
        moveTo(event->position());
}

void CropImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A left release that ends no drag emits nothing.
    if (event->button() != Qt::LeftButton || (dragHandle.isEmpty() && !moving))
        return;
    dragHandle.clear();
    moving = false;
    storeCroppedRef();
    Q_EMIT handlesResized();
}

void CropImage::resizeBy(const QPointF& point)
{
    QRectF& c = objCroppedCoord;
    const QRectF& p = objOrgCoord;
    const QRectF& r = objCropRefCoord;
    // A corner name sets two of these flags and an edge name one: "TopLeft" gives top and left,
    // "Top" only top.
    const bool left = dragHandle.endsWith(u"Left");
    const bool right = dragHandle.endsWith(u"Right");
    const bool top = dragHandle.startsWith(u"Top");
    const bool bottom = dragHandle.startsWith(u"Bottom");
    // Width and height are kept apart from the position: QRectF's setters move the opposite edge.
    double x = c.x();
    double y = c.y();
    double w = c.width();
    double h = c.height();
    if (left) {
        x = point.x() > p.x() ? point.x() : p.x();
        // The right edge stays at its reference: with x 50 and width 100, a pointer at 80 gives
        // width 70, again ending at 150. A pointer beyond 150 makes the width negative, and
        // setCoordIfOutofBounds raises it to the minimum.
        w = r.x() + r.width() - x;
    }
    if (right)
        w = point.x() - r.x();
    if (top) {
        y = point.y() > p.y() ? point.y() : p.y();
        h = r.y() + r.height() - y;
    }
    if (bottom)
        h = point.y() - r.y();
    c = QRectF(x, y, w, h);
    setCoordIfOutofBounds();
}

void CropImage::moveTo(const QPointF& point)
{
    QRectF& c = objCroppedCoord;
    const QRectF& p = objOrgCoord;
    const double x = point.x() + dragOffset.x();
    const double y = point.y() + dragOffset.y();
    c.moveLeft(x > p.x() ? x : p.x());
    c.moveTop(y > p.y() ? y : p.y());
    // Moving keeps the size, so the far edge limits the position: in a picture from 0 to 200, a
    // crop 80 wide wanted at 150 stops at 120.
    if (c.x() + c.width() > p.x() + p.width())
        c.moveLeft(p.x() + p.width() - c.width());
    if (c.y() + c.height() > p.y() + p.height())
        c.moveTop(p.y() + p.height() - c.height());
    update();
}
