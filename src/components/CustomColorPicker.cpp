/*
 * Draws a colour swatch and runs the life of its popup. A left press and release on the armed
 * swatch builds a new box in the window's overlay layer, seeds it with the current colour and
 * alpha, and then connects its signals. Changes in the box come back through applyColor and the
 * alpha handler, which update the swatch before they tell the host. The ways of closing meet in
 * closePopup, which also drops the connections to the layer.
 */
#include "components/CustomColorPicker.h"

#include "components/AppSkin.h"
#include "components/ColorPickerBox.h"
#include "components/OverlayLayer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

CustomColorPicker::CustomColorPicker(QWidget* parent)
    : QWidget(parent)
{
    resize(22, 22);
    setAccessibleName(tr("Colour"));
}

CustomColorPicker::~CustomColorPicker()
{
    // The box is a child of the overlay layer, not of the swatch, so it would outlive the swatch
    // if it were not closed here.
    closePopup();
}

void CustomColorPicker::setSelectedColor(quint32 rgb)
{
    // The top byte is dropped, so 0xFF336699 is kept as 0x336699 and compares equal to the same
    // colour without alpha bits.
    color = rgb & 0xFFFFFF;
    update();
}

void CustomColorPicker::setSelectedAlpha(double value)
{
    alpha = value;
    update();
}

void CustomColorPicker::setShowOpacity(bool show)
{
    boolShowOpacity = show;
    if (uiColorPickerBox)
        uiColorPickerBox->setShowOpacity(show);
}

void CustomColorPicker::addEvents()
{
    armed = true;
}

void CustomColorPicker::removeEvents()
{
    armed = false;
    // A press begun before this call must not open the popup on its release.
    pressed = false;
    if (uiColorPickerBox) {
        uiColorPickerBox->removeEvents();
        // The close waits for the next turn of the event loop. With the swatch as context the call
        // is dropped if the swatch dies first; the destructor closes the box then.
        QTimer::singleShot(0, this, &CustomColorPicker::closePopup);
    }
}

void CustomColorPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor fill = QColor::fromRgb(QRgb(color));
    // NaN compares false with both limits, so clamp would let it through; it is drawn opaque
    // instead.
    fill.setAlphaF(float(std::clamp(std::isnan(alpha) ? 1.0 : alpha, 0.0, 1.0)));
    painter.fillRect(rect(), fill);
    painter.setPen(QPen(QColor::fromRgb(AppSkin::Colors::componentBorder), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void CustomColorPicker::mousePressEvent(QMouseEvent* event)
{
    pressed = armed && event->button() == Qt::LeftButton;
}

void CustomColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed)
        return;
    pressed = false;
    if (armed && rect().contains(event->position().toPoint()))
        openPopup();
}

// Example with units(2) = 2 and units(5) = 5: a 22 x 22 swatch at (100, 50) and a 200 x 150 popup
// at "leftBottom" give x = 100 - 200 - 2 = -102 and y = 50. A bound starting at x = 0 then moves x
// to 5. An unknown align starts from (0, 0).
QPoint CustomColorPicker::placement(
    const QRect& swatch, const QSize& size, const QString& align, const std::optional<QRect>& bound)
{
    const qreal g = AppSkin::units(2);
    const qreal m = AppSkin::units(5);
    const qreal px = swatch.x();
    const qreal py = swatch.y();
    const qreal w = swatch.width();
    const qreal h = swatch.height();
    const qreal W = size.width();
    const qreal H = size.height();
    qreal x = 0;
    qreal y = 0;
    if (align == QLatin1StringView(ColorPickerBox::ALIGN_LEFT_TOP)) {
        x = px - W - g;
        y = py + h - H - g;
    } else if (align == QLatin1StringView(ColorPickerBox::ALIGN_LEFT_BOTTOM)) {
        x = px - W - g;
        y = py;
    } else if (align == QLatin1StringView(ColorPickerBox::ALIGN_RIGHT_TOP)) {
        x = px + w + g;
        y = py + h - H - g;
    } else if (align == QLatin1StringView(ColorPickerBox::ALIGN_RIGHT_BOTTOM)) {
        x = px + w + g;
        y = py;
    }
    if (bound) {
        const QRectF b(*bound);
        if (x < b.left())
            x = b.left() + m;
        if (x + W > b.left() + b.width())
            x = b.left() + b.width() - W - m;
        if (y < b.top())
            y = b.top() + m;
        if (y + H > b.top() + b.height())
            y = b.top() + b.height() - H - m;
    }
    return {int(std::lround(x)), int(std::lround(y))};
}

void CustomColorPicker::openPopup()
{
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer)
        return;
    closePopup();
    auto* box = new ColorPickerBox(layer);
    uiColorPickerBox = box;
    placePopup();
    layer->addPopup(box, OverlayLayer::Modality::NonModal);
    // The box is seeded before its signals are connected, so these calls cannot come back as a
    // choice of the user.
    box->setSelectedColor(color);
    box->setSelectedAlpha(alpha);
    box->setShowOpacity(boolShowOpacity);
    connect(box, &ColorPickerBox::colorChanged, this, [this] { applyColor(true); });
    connect(box, &ColorPickerBox::applyColorChange, this, [this] { applyColor(false); });
    connect(box, &ColorPickerBox::alphaChanged, this, [this] {
        if (!uiColorPickerBox || !uiColorPickerBox->selectedAlpha())
            return;
        alpha = *uiColorPickerBox->selectedAlpha();
        update();
        Q_EMIT alphaChanged();
    });
    connect(box, &ColorPickerBox::closed, this, &CustomColorPicker::closePopup);
    layerConnections[0] = connect(layer, &OverlayLayer::pressOutside, this, [this](QWidget* popup) {
        if (popup == uiColorPickerBox)
            closePopup();
    });
    layerConnections[1] = connect(layer, &OverlayLayer::layerResized, this, &CustomColorPicker::closePopup);
}

void CustomColorPicker::placePopup()
{
    if (!uiColorPickerBox)
        return;
    QWidget* layer = uiColorPickerBox->parentWidget();
    // The swatch is measured in window coordinates because placement and rectBound use them; the
    // result is then mapped into the layer.
    const QRect swatch(mapTo(window(), QPoint(0, 0)), size());
    const QPoint inWindow = placement(swatch, uiColorPickerBox->size(), align, rectBound);
    uiColorPickerBox->move(layer->mapFrom(window(), inWindow));
}

void CustomColorPicker::moveEvent(QMoveEvent*)
{
    placePopup();
}

void CustomColorPicker::resizeEvent(QResizeEvent*)
{
    placePopup();
}

void CustomColorPicker::applyColor(bool close)
{
    if (!uiColorPickerBox)
        return;
    // The colour is read first, because closePopup clears the pointer to the box.
    const quint32 chosen = uiColorPickerBox->selectedColor();
    const bool changed = chosen != color;
    color = chosen;
    update();
    if (close)
        closePopup();
    // Committing the colour already shown changes nothing for the host.
    if (changed)
        Q_EMIT colorChanged();
}

void CustomColorPicker::closePopup()
{
    for (QMetaObject::Connection& connection : layerConnections)
        disconnect(connection);
    ColorPickerBox* box = uiColorPickerBox;
    // The pointer is cleared before the box is taken down, so a nested call finds nothing left to
    // close.
    uiColorPickerBox = nullptr;
    if (!box)
        return;
    box->removeEvents();
    box->disconnect(this);
    if (OverlayLayer* layer = qobject_cast<OverlayLayer*>(box->parentWidget()))
        layer->removePopup(box);
    box->hide();
    // This can run inside a signal of the box itself, so the deletion is deferred.
    box->deleteLater();
}
