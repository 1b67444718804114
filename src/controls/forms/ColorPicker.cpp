/*
 * Shows a colour swatch that opens a palette popup with an eyedropper. WFColorPicker puts a
 * WFCustomColorPicker into its skin's "content" part and colours it from its background style. A
 * tap on the swatch opens a WFColorPickerBox in the overlay layer; the box reports a choice by
 * signal, and the swatch then reads the colour and closes it. While the eyedropper is on, the box
 * filters the events of the whole application and refuses to be closed, so it must be switched off
 * before removeColorPicker.
 */
#include "controls/forms/ColorPicker.h"

#include "components/AppStage.h"
#include "components/OverlayLayer.h"
#include "components/PropertyIcon.h"
#include "components/StandardColorPicker.h"
#include "model/vocab/WFConstants.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"

#include <QApplication>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

/// The eyedropper's tile: the selectable tile with a pipette on it.
class EyedropperToggle final : public PropertyIcon {
public:
    using PropertyIcon::PropertyIcon;

protected:
    // The pipette is drawn upright around the origin, in units of a 22 pixel tile, and then turned
    // by 45 degrees: its bulb ends at the upper right and its tip at the lower left. A tile of 44
    // doubles every measure.
    void paintEvent(QPaintEvent* event) override
    {
        PropertyIcon::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(45);
        const double s = std::min(width(), height()) / 22.0;
        painter.setPen(QPen(isSelected() ? QColor(0x33, 0x33, 0x33) : Qt::white, 1.2 * s));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(-1.8 * s, -7.5 * s, 3.6 * s, 4 * s), 1 * s, 1 * s);
        painter.drawLine(QPointF(-3.2 * s, -3.5 * s), QPointF(3.2 * s, -3.5 * s));
        painter.drawRect(QRectF(-1.2 * s, -3.5 * s, 2.4 * s, 8 * s));
        painter.drawLine(QPointF(0, 4.5 * s), QPointF(0, 7.5 * s));
    }
};

/// A palette cell that, under the pointer, comes to the top of the palette and shows a white border.
class PaletteCell final : public ColorItem {
public:
    using ColorItem::ColorItem;

protected:
    void enterEvent(QEnterEvent* event) override
    {
        ColorItem::enterEvent(event);
        raise();
        update();
    }
    // paintEvent decides by underMouse(), so leaving needs a repaint as much as entering does;
    // otherwise the white border would stay.
    void leaveEvent(QEvent* event) override
    {
        ColorItem::leaveEvent(event);
        update();
    }
    void paintEvent(QPaintEvent* event) override
    {
        ColorItem::paintEvent(event);
        if (!underMouse())
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::white, 1));
        // The half pixel inset centres the line on the outermost pixels: in a cell 20 wide it runs
        // at 0.5 and 19.5.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// Returns the first visible view of the item's scene, or null when there is no scene or no such
// view; openPopup then opens nothing.
QGraphicsView* viewOf(const QGraphicsItem* item)
{
    if (!item->scene())
        return nullptr;
    for (QGraphicsView* view : item->scene()->views()) {
        if (view->isVisible())
            return view;
    }
    return nullptr;
}

} // namespace

// Popup.

WFColorPickerBox::WFColorPickerBox(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"colorPickerBox"_qs);
    setFocusPolicy(Qt::StrongFocus);
    resize(kWidth, kHeight);
    const int columns = StandardColorPicker::kColumns;
    // Cells are laid out row by row with a margin of 5. Index columns + 2 stands in the second
    // row, third column, at x = 5 + 2 * kCell and y = 5 + kCell.
    for (int k = 0; k < columns * StandardColorPicker::kRows; ++k) {
        auto* item = new PaletteCell(k, this);
        item->setColor(StandardColorPicker::kColors[k]);
        item->setGeometry(5 + kCell * (k % columns), 5 + kCell * (k / columns), kCell, kCell);
        item->setAccessibleName(QString::asprintf("#%06x", StandardColorPicker::kColors[k]));
        connect(item, &ColorItem::tapped, this, &WFColorPickerBox::cellTapped);
        cells.append(item);
    }
    toggle = new EyedropperToggle(this);
    toggle->setObjectName(u"btnEyedropper"_qs);
    toggle->setAccessibleName(u"Eyedropper"_qs);
    toggle->setGeometry(4, kHeight - 5 - 22, 22, 22);
    connect(toggle, &PropertyIcon::clicked, this, [this] { setPickerEnabled(!boolPicker); });
}

WFColorPickerBox::~WFColorPickerBox()
{
    if (boolPicker)
        qApp->removeEventFilter(this);
}

ColorItem* WFColorPickerBox::cell(int index) const
{
    return index >= 0 && index < cells.size() ? cells[index] : nullptr;
}

void WFColorPickerBox::setSelectedAlpha(double value)
{
    // An infinite or NaN opacity is ignored and the previous one stays.
    if (std::isfinite(value))
        alpha = value;
}

void WFColorPickerBox::cellTapped(quint32 value)
{
    // Only the lower 24 bits count. Tapping the colour that is already selected sends no signal,
    // so the popup stays open.
    if ((value & 0xFFFFFF) == color)
        return;
    color = value & 0xFFFFFF;
    Q_EMIT colorChanged();
}

// Switching on takes one picture of the window and then starts the event filter, so colours are
// read from that moment's picture and not from later changes. Switching off removes the filter and
// frees the picture.
void WFColorPickerBox::setPickerEnabled(bool value)
{
    if (value == boolPicker)
        return;
    boolPicker = value;
    toggle->setSelected(value);
    if (value && window()) {
        // The whole window, so that every point a finger can reach has a colour.
        snapshot = window()->grab().toImage();
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        snapshot = QImage();
    }
}

// Points over the popup leave the colour alone. Elsewhere the point is converted to window
// coordinates and then to image pixels: at a pixel ratio of 2, (100, 40) reads pixel (200, 80). A
// point outside the picture gives black.
void WFColorPickerBox::pickAt(const QPoint& global)
{
    if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global))
        return;
    const QPoint local = window()->mapFromGlobal(global);
    const QPoint pixel = (QPointF(local) * snapshot.devicePixelRatio()).toPoint();
    color = snapshot.valid(pixel) ? snapshot.pixel(pixel) & 0xFFFFFF : 0;
}

bool WFColorPickerBox::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and so sees the events of every object; those for
    // anything but widgets are passed over.
    if (!boolPicker || !watched->isWidgetType())
        return false;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        const bool outside = !QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global);
        // The colour must be read before the signal goes out, because applySelectedColor takes it
        // and switches the eyedropper off, which drops the picture. Moves only update the colour;
        // a press outside the popup confirms it.
        pickAt(global);
        if (event->type() == QEvent::MouseButtonPress && outside)
            Q_EMIT colorPicked();
    }
    // The event is never swallowed, so a press that picks a colour also reaches the widget beneath
    // it.
    return false;
}

void WFColorPickerBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF1, 0xF1, 0xF1));
    painter.setPen(QColor(0x61, 0x61, 0x61));
    // drawRect with a thin pen reaches one pixel past the given width and height, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Return applies the current colour and closes, even if nothing was changed. Escape closes without
// applying, but has no effect while the eyedropper is on, since removeColorPicker then returns
// early.
void WFColorPickerBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Q_EMIT colorChanged();
    else if (event->key() == Qt::Key_Escape)
        Q_EMIT closeRequested();
    else
        QWidget::keyPressEvent(event);
}

// Swatch.

WFCustomColorPicker::WFCustomColorPicker(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setHasContents(true);
    setTouchFill(true);
    setSize(22, 22);
}

WFCustomColorPicker::~WFCustomColorPicker()
{
    // The popup is a child of the overlay layer, not of the swatch, so it has to be closed here or
    // it would outlive its owner.
    removeEvents();
}

void WFCustomColorPicker::setSelectedColor(quint32 value)
{
    // Drops the top byte; opacity is kept apart in alpha. Setting the colour here sends no
    // colorChanged, which comes only from applySelectedColor.
    color = value & 0xFFFFFF;
    update();
}

void WFCustomColorPicker::setSelectedAlpha(double value)
{
    alpha = value;
    update();
}

void WFCustomColorPicker::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QColor fill = QColor::fromRgb(QRgb(color));
    // The stored opacity is unchecked, so it is brought into range here: NaN becomes 1, and 1.7
    // becomes 1.
    fill.setAlphaF(std::clamp(std::isfinite(alpha) ? alpha : 1.0, 0.0, 1.0));
    drawSwatch(*painter, QRectF(0, 0, width(), height()), fill);
}

void WFCustomColorPicker::drawSwatch(QPainter& painter, const QRectF& box, const QColor& fill)
{
    // White goes first so that a translucent fill blends with white and not with what lies behind
    // the swatch.
    painter.fillRect(box, Qt::white);
    painter.fillRect(box, fill);
    painter.setPen(QPen(QColor(0xCC, 0xCC, 0xCC), 2));
    painter.drawRect(box.adjusted(1, 1, -1, -1));
}

void WFCustomColorPicker::addEvents()
{
    // A tapListener of 0 means that none is attached, so repeated calls add no second listener.
    if (tapListener)
        return;
    tapListener = addEventListener(QString::fromLatin1(PointerEvents::CLICK), [this](UIEvent&) { openPopup(); });
}

void WFCustomColorPicker::removeEvents()
{
    if (tapListener)
        removeEventListener(tapListener);
    tapListener = 0;
    if (box) {
        // removeColorPicker does nothing while the eyedropper is on, so it goes off first.
        box->setPickerEnabled(false);
        removeColorPicker();
    }
}

// Takes the swatch's top left corner in layer coordinates. For a corner at (300, 200), a swatch 22
// wide and a popup of 160 by 120, "leftTop" gives (140, 78) and "rightBottom" gives (322, 200). An
// unknown alignment gives (0, 0).
QPoint WFCustomColorPicker::placement(
    const QPoint& corner, int swatchWidth, const QSize& popupSize, const QString& align)
{
    const int pw = popupSize.width();
    const int ph = popupSize.height();
    if (align == u"leftTop")
        return {corner.x() - pw, corner.y() - (ph + 2)};
    if (align == u"leftBottom")
        return {corner.x() - pw, corner.y()};
    if (align == u"rightTop")
        return {corner.x() + swatchWidth, corner.y() - (ph + 2)};
    if (align == u"rightBottom")
        return {corner.x() + swatchWidth, corner.y()};
    return {};
}

void WFCustomColorPicker::openPopup()
{
    // An open popup is closed and a new one built in its place. With the eyedropper on it cannot
    // be closed, so box is still set and the tap ends here.
    if (box) {
        removeColorPicker();
        if (box)
            return;
    }
    QGraphicsView* view = viewOf(this);
    OverlayLayer* layer = AppStage::instance().layer();
    if (!view || !layer)
        return;
    // Maps the swatch from item to scene, viewport, screen and finally layer. The width is taken
    // after the view's transform: at double zoom a swatch of 22 counts as 44, so the popup still
    // lands beside it.
    const QRectF onView = view->viewportTransform().mapRect(mapRectToScene(QRectF(0, 0, width(), height())));
    const QPoint corner = layer->mapFromGlobal(view->viewport()->mapToGlobal(onView.topLeft().toPoint()));
    box = new WFColorPickerBox(layer);
    box->move(placement(corner, int(std::lround(onView.width())), box->size(), align));
    layer->addPopup(box, OverlayLayer::Modality::NonModal);
    box->setSelectedColor(color);
    box->setSelectedAlpha(alpha);
    connect(box, &WFColorPickerBox::colorChanged, this, &WFCustomColorPicker::applySelectedColor);
    connect(box, &WFColorPickerBox::colorPicked, this, &WFCustomColorPicker::applySelectedColor);
    connect(box, &WFColorPickerBox::closeRequested, this, &WFCustomColorPicker::removeColorPicker);
    // The layer names the popup that was pressed outside of, so others are ignored. With box as
    // the context object the connection ends together with the popup.
    connect(layer, &OverlayLayer::pressOutside, box, [this](QWidget* popup) {
        if (popup == box)
            removeColorPicker();
    });
    box->show();
    box->setFocus();
}

void WFCustomColorPicker::applySelectedColor()
{
    if (!box)
        return;
    setSelectedColor(box->selectedColor());
    // Listeners are told while the popup is still open, but the swatch already holds the new
    // colour.
    Q_EMIT colorChanged();
    box->setPickerEnabled(false);
    removeColorPicker();
}

void WFCustomColorPicker::removeColorPicker()
{
    if (!box || box->pickerEnabled())
        return;
    WFColorPickerBox* closing = box;
    // Clearing the member first makes a nested call return at once.
    box = nullptr;
    disconnect(closing, nullptr, this, nullptr);
    if (OverlayLayer* layer = AppStage::instance().layer())
        layer->removePopup(closing);
    // The call may come from a signal of the popup itself, with its key or mouse handler still
    // running, so deletion waits for the event loop.
    closing->deleteLater();
}

// Control.

void WFColorPicker::partAdded(const QString& name, QGraphicsItem* part)
{
    WFSimpleControlBase::partAdded(name, part);
    if (name != u"content")
        return;
    auto* content = dynamic_cast<UIComponent*>(part);
    // Only one swatch is ever made; a further "content" part gets none while picker is set.
    if (!content || picker)
        return;
    picker = new WFCustomColorPicker;
    picker->align = u"rightBottom"_qs;
    // The swatch stays out of the automatic layout because updateDisplayList gives it the
    // control's full size.
    picker->setIncludeInLayout(false);
    content->addChild(picker);
    picker->addEvents();
    invalidateDisplayList();
}

void WFColorPicker::updateDisplayList(double width, double height)
{
    WFSimpleControlBase::updateDisplayList(width, height);
    if (!picker)
        return;
    picker->setActualSize(width, height);
    picker->setPos(0, 0);
    const QVariant background = getStyle(u"backgroundColor"_qs);
    // With an invalid or empty background the swatch keeps its last colour and opacity.
    if (SkinUtil::isColorValid(background) && !background.toString().isEmpty()) {
        picker->setSelectedColor(SkinUtil::colorValue(background));
        const double alpha = styleNumber(u"backgroundAlpha"_qs, 1);
        picker->setSelectedAlpha(std::isfinite(alpha) ? alpha : 1);
    }
}

void WFColorPicker::modeChanged(const QString& previous, const QString& current)
{
    WFSimpleControlBase::modeChanged(previous, current);
    if (current == WFConstants::STR_APP_STATE_PREVIEW) {
        // Remembers the background on entering preview. Going from preview to the normal state
        // puts it back, and the new layout passes it on to the swatch.
        savedBackground = getStyle(u"backgroundColor"_qs);
    } else if (current == WFConstants::STR_APP_STATE_NORMAL && previous == WFConstants::STR_APP_STATE_PREVIEW) {
        if (picker) {
            // A popup left open from preview closes with it.
            picker->removeEvents();
            picker->addEvents();
        }
        setStyle(u"backgroundColor"_qs, savedBackground);
        invalidateDisplayList();
    }
}

void WFColorPicker::removeAllItems()
{
    // Runs before the base class removes the items, so that the tap listener and an open popup are
    // gone first.
    if (picker)
        picker->removeEvents();
    WFSimpleControlBase::removeAllItems();
}

void WFColorPickerSkin::createChildren()
{
    auto* group = new UIComponent(this);
    // The swatch inside takes the taps of preview.
    group->setMouseEnabled(false);
    // The group fills the whole skin; WFColorPicker::partAdded receives it as "content" and adds
    // the swatch to it.
    group->setEdges(0, 0, 0, 0);
    declarePart(u"content"_qs, group);
    updateSkin();
}
