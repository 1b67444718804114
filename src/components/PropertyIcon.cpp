/*
 * Paints two small clickable widgets, a two-tone tile and a picture, and turns a press followed by
 * a release inside the widget into `clicked`. Both keep a `pressed` flag between the two events,
 * whichever mouse button is used. A picture goes from `fromRegistry` to `setIcon`, which sizes the
 * widget, and is then drawn into the whole of it.
 */
#include "components/PropertyIcon.h"

#include "skinning/PictureRegistry.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr QRgb kBorder = 0x666666;
constexpr QRgb kSelectedFill = 0xCCCCCC;
constexpr QRgb kFill = 0x333333;

} // namespace

PropertyIcon::PropertyIcon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("propertyIcon"));
}

void PropertyIcon::setSelected(bool value)
{
    if (selected == value)
        return;
    selected = value;
    update();
}

void PropertyIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(selected ? kSelectedFill : kFill));
    painter.setPen(QColor::fromRgb(kBorder));
    // A one-pixel pen draws a rectangle one pixel wider and higher than given, so without the -1
    // the right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PropertyIcon::mousePressEvent(QMouseEvent*)
{
    pressed = true;
}

void PropertyIcon::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tapped = pressed && rect().contains(event->position().toPoint());
    pressed = false;
    if (tapped)
        Q_EMIT clicked();
}

CustomIcon::CustomIcon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customIcon"));
}

AppSkin::Icon CustomIcon::fromRegistry(const QString& name)
{
    const Picture* found = PictureRegistry::instance().find(name);
    if (!found)
        return {};
    return {.size = found->naturalSize, .draw = found->paint};
}

void CustomIcon::setIcon(const AppSkin::Icon& icon)
{
    picture = icon;
    // At scale 1.5 a picture of 33 by 21 gives 49.5 by 31.5, so the widget becomes 50 by 32. A
    // null icon leaves the old size.
    if (picture) {
        const QSizeF scaled = picture.size * AppSkin::scale();
        resize(int(std::round(scaled.width())), int(std::round(scaled.height())));
    }
    update();
}

void CustomIcon::paintEvent(QPaintEvent*)
{
    if (!picture)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture.draw(painter, QRectF(rect()));
}

void CustomIcon::mousePressEvent(QMouseEvent*)
{
    pressed = true;
}

void CustomIcon::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tapped = pressed && rect().contains(event->position().toPoint());
    pressed = false;
    if (tapped)
        Q_EMIT clicked();
}
