/*
 * Gives the playback controls, the gauge and the cover flow their behaviour on top of the shared
 * control base. A skin hands over its pieces by name through partAdded, and the controls hold on
 * to them until partRemoved. A new gauge value or scroll bar setting is stored first and reaches
 * the pieces in a later updateDisplayList or commitProperties pass. The playback controls take
 * their size from their icons, while the gauge fits its needle to the size it is given.
 */
#include "controls/player/PlayerKinds.h"

#include "base/Numbers.h"
#include "controls/media/ImagePart.h"
#include "controls/player/PlayerSkins.h"
#include "model/vocab/WFControlEventConstants.h"

#include <cmath>
#include <numbers>

// Playback controls.

void WFPlaybackControls::partAdded(const QString& name, QGraphicsItem* part)
{
    WFSimpleControlBase::partAdded(name, part);
    // The order here is the order in the row, since updateDisplayList places the slots 0, 1 and 2
    // from left to right.
    const QString names[] = {u"icoRewind"_qs, u"icoPlay"_qs, u"icoForward"_qs};
    for (int i = 0; i < 3; ++i) {
        if (name == names[i])
            icons[i] = dynamic_cast<UIComponent*>(part);
    }
    // The icons arrive one by one and the row is laid out once all three are there, so each
    // arrival asks for a pass.
    invalidateDisplayList();
}

void WFPlaybackControls::partRemoved(const QString& name, QGraphicsItem* part)
{
    for (QPointer<UIComponent>& icon : icons) {
        // Matched by pointer and not by name. A part that is no UIComponent casts to null and can
        // match just the slots that are already empty.
        if (icon == dynamic_cast<UIComponent*>(part))
            icon = nullptr;
    }
    WFSimpleControlBase::partRemoved(name, part);
}

void WFPlaybackControls::pin(const QString& side, double value)
{
    if (xmlTransform.isEmpty())
        return;
    XmlNode transform = xmlTransform.first();
    const QString text = Numbers::format(value);
    // With side "width" the three names come out as maxwidth, minwidth and width.
    transform.setAttribute(u"max"_qs + side, text);
    transform.setAttribute(u"min"_qs + side, text);
    transform.setAttribute(side, text);
}

void WFPlaybackControls::updateDisplayList(double width, double height)
{
    // With icons of 30 x 30 they stand at x = 2, 37 and 72, which makes the control 72 + 30 + 2 =
    // 104 wide and 2 + 30 + 2 = 34 high.
    if (icons[0] && icons[1] && icons[2]) {
        icons[0]->setPos(2, 2);
        icons[1]->setPos(icons[0]->x() + icons[0]->width() + 5, 2);
        icons[2]->setPos(icons[1]->x() + icons[1]->width() + 5, 2);
        const double naturalWidth = icons[2]->x() + icons[2]->width() + 2;
        const double naturalHeight = icons[0]->y() + icons[0]->height() + 2;
        // A size that already fits is neither written nor announced again, so a repeated pass
        // settles. When both sides differ the event goes out twice.
        if (height != naturalHeight) {
            setHeight(naturalHeight);
            pin(u"height"_qs, naturalHeight);
            dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
        }
        if (width != naturalWidth) {
            setWidth(naturalWidth);
            pin(u"width"_qs, naturalWidth);
            dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
        }
    }
    // The members are read anew because the parameters still hold the size from before the
    // pinning.
    WFSimpleControlBase::updateDisplayList(this->width(), this->height());
    setAutoSize();
}

// Gauge.

void WFGauge::setValue(double value)
{
    dblValue = value;
    invalidateDisplayList();
}

QPointF WFGauge::needleEnd(double value, double width, double height)
{
    // Value 0 gives 132 degrees, 50 gives 132 + 138 = 270, which is straight up because y grows
    // downwards, and 100 gives 408, the same as 48, down and to the right.
    const double angle = 2 * std::numbers::pi * (132.0 / 360 + value * (276.0 / 360) / 100);
    // The dial's picture stretches with the control, so the needle reaches the same way across it: 3/8 of the
    // width sideways and 3/8 of the height up and down, which is 3/8 of the width on a round dial and keeps the
    // needle on the dial, and inside the control, once the proportions are free.
    return {width / 2 + 3 * width / 8 * std::cos(angle), height / 2 + 3 * height / 8 * std::sin(angle)};
}

bool WFGauge::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"value") {
        const double number = propertyNumber(value);
        // A NaN or an infinity would run through the cosine and sine into the needle's end, so it
        // counts as 0.
        setValue(std::isfinite(number) ? number : 0);
        return true;
    }
    return WFSimpleControlBase::acceptAdvancedProperty(name, value);
}

void WFGauge::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFSimpleControlBase::setWFAdvancedProperty(name, value, type);
    if (name == u"value") {
        const double number = propertyNumber(value);
        setValue(std::isfinite(number) ? number : 0);
    }
}

void WFGauge::partAdded(const QString& name, QGraphicsItem* part)
{
    WFSimpleControlBase::partAdded(name, part);
    // QGraphicsItem is no QObject, so the part goes through UIComponent before qobject_cast. A
    // part of another type leaves the needle null.
    if (name == u"pointer")
        needle = qobject_cast<GaugeNeedle*>(dynamic_cast<UIComponent*>(part));
}

void WFGauge::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"pointer")
        needle = nullptr;
    WFSimpleControlBase::partRemoved(name, part);
}

void WFGauge::updateDisplayList(double width, double height)
{
    WFSimpleControlBase::updateDisplayList(width, height);
    // The line is in the needle's own coordinates, which match the control's because the skin ties
    // the needle to all four edges.
    if (needle)
        needle->setLine(QLineF(QPointF(width / 2, height / 2), needleEnd(dblValue, width, height)));
}

// Cover flow.

bool WFCoverFlow::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (!bar.take(name, propertyBool(value), propertyInt(value)))
        return WFImageBase::acceptAdvancedProperty(name, value);
    invalidateProperties();
    return true;
}

void WFCoverFlow::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFImageBase::setWFAdvancedProperty(name, value, type);
    // Just the exact text "true" switches a flag on here.
    if (bar.take(name, valueText(value) == u"true", propertyInt(value)))
        invalidateProperties();
}

void WFCoverFlow::setWFProperty(const QString& name, const QVariant& value)
{
    WFImageBase::setWFProperty(name, value);
    if (name == u"width" || name == u"height")
        refresh();
}

void WFCoverFlow::drawBitmap()
{
    ImagePart* part = imagePart();
    if (!part)
        return;
    if (source().isNull()) {
        part->setDrawing({});
        return;
    }
    // With no crop and no tiling the whole picture is handed over, and the part's box, set by the
    // skin, decides how it is stretched.
    part->setDrawing({.bitmap = source(), .crop = std::nullopt, .grey = sketch(), .tile = false});
}

void WFCoverFlow::partAdded(const QString& name, QGraphicsItem* part)
{
    WFImageBase::partAdded(name, part);
    if (name == u"scrollbar") {
        bar.setHolder(dynamic_cast<UIComponent*>(part));
        // The bar's settings may have come before its holder, so they are committed again now that
        // there is a place for it.
        invalidateProperties();
    }
}

void WFCoverFlow::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"scrollbar")
        bar.setHolder(nullptr);
    WFImageBase::partRemoved(name, part);
}

void WFCoverFlow::commitProperties()
{
    WFImageBase::commitProperties();
    // The skin keeps room at the bottom when the holder has a bar in it, so a changed bar needs a
    // new skin layout. The commit stands first in the condition so that it runs without a skin
    // too.
    if (bar.commit(styleName()) && skin())
        skin()->invalidateDisplayList();
}

void WFCoverFlow::removeAllItems()
{
    bar.drop();
    WFImageBase::removeAllItems();
}
