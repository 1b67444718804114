/*
 * Sets the paddings, label edges and selection rules of the button variants. The `placeLabel`
 * overrides let the base place the label first and then correct its edges. Property and style
 * changes store the new value and invalidate what depends on it. The pointy button works out its
 * paddings before the base layout pass and its label colour after it.
 */
#include "controls/buttons/ButtonVariants.h"

#include "base/Numbers.h"
#include "skinning/ColorUtil.h"
#include "skinning/CustomLabel.h"
#include "skinning/SkinUtil.h"

#include <algorithm>
#include <cmath>

namespace {

/// Moves the label of a check box or radio button off its icon by the gap that the box keeps to what follows it.
/// The right padding gives up that room, so the natural size stays as it is.
void keepLabelOffIcon(WFButtonBase& button)
{
    constexpr int gap = 5;
    CustomLabel* label = button.labelDisplay();
    if (!label || button.iconRoomWidth() == 0)
        return;
    // With paddings 18 and 5 and an icon room of 16, the left edge is 18 + 16 + 5 = 39 and the
    // right edge 0. An auto-sized button keeps the right edge that it already has.
    label->setLeft(button.paddingLeft + button.iconRoomWidth() + gap);
    if (!button.isAutoSize())
        label->setRight(std::max(0, button.paddingRight - gap));
}

} // namespace

WFCheckBox::WFCheckBox(QGraphicsItem* parent)
    : WFToggleButton(parent)
{
    paddingLeft = 18;
    paddingRight = 5;
    paddingTop = 3;
    paddingBottom = 3;
    isSingleItem = true;
    setButtonBorderName(u"SkinCheckBox"_qs);
}

void WFCheckBox::placeLabel(double width)
{
    WFToggleButton::placeLabel(width);
    keepLabelOffIcon(*this);
}

WFRadioButton::WFRadioButton(QGraphicsItem* parent)
    : WFToggleButton(parent)
{
    paddingLeft = 18;
    paddingRight = 5;
    paddingTop = 6;
    paddingBottom = 6;
    setButtonBorderName(u"SkinRadioButton"_qs);
}

void WFRadioButton::mouseDownHandler()
{
    // The value is set, not toggled, and the base handler is not called, so a second press leaves
    // the button selected.
    setSelected(true);
    invalidateSkinState();
}

void WFRadioButton::placeLabel(double width)
{
    WFToggleButton::placeLabel(width);
    keepLabelOffIcon(*this);
}

WFMultilineButton::WFMultilineButton(QGraphicsItem* parent)
    : WFButtonBase(parent)
{
    paddingLeft = 10;
    paddingRight = 10;
    paddingTop = 6;
    paddingBottom = 6;
    setButtonBorderName(u"SkinNormalBorder"_qs);
}

void WFMultilineButton::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFButtonBase::setWFAdvancedProperty(name, value, type);
    if (name == u"kerning" && labelDisplay())
        labelDisplay()->setStyle(u"kerning"_qs, value);
}

WFPointyButton::WFPointyButton(QGraphicsItem* parent)
    : WFButtonBase(parent)
{
    setStyle(u"pointDirection"_qs, u"right"_qs);
    paddingLeft = 5;
    paddingRight = 15;
    paddingTop = 6;
    paddingBottom = 6;
}

void WFMultilineButton::placeLabel(double width)
{
    WFButtonBase::placeLabel(width);
    CustomLabel* label = labelDisplay();
    if (!label || isAutoSize())
        return;
    // A button narrower than its text lends the text its side paddings, so that the text stays centred and whole
    // as long as the button is as wide as the text.
    const double text = std::ceil(label->textBlock().naturalWidth());
    const double room = width - paddingLeft - iconRoomWidth() - paddingRight;
    if (text <= room)
        return;
    // At width 60 with text 50, no icon and paddings of 10, the inset is (60 - 50) / 2 = 5 on both
    // sides. At width 40 it would be -5 and is held at 0. The smaller of padding and inset is
    // used.
    const double inset = std::max(0.0, std::floor((width - iconRoomWidth() - text) / 2));
    label->setLeft(std::min<double>(paddingLeft, inset) + iconRoomWidth());
    label->setRight(std::min<double>(paddingRight, inset));
}

void WFPointyButton::setXmlData(const XmlNode& element)
{
    WFButtonBase::setXmlData(element);
    const XmlNode text = element ? element.firstElement(u"text") : XmlNode();
    // Stored black counts as no choice, which leaves the colour free to follow the background.
    // Nothing in this class clears the flag once it is set.
    if (text && text.hasAttribute(u"color") && text.attribute(u"color") != u"0x000000")
        colorChosen = true;
}

void WFPointyButton::setWFTextStyle(const QString& name, const QVariant& value)
{
    WFButtonBase::setWFTextStyle(name, value);
    if (name == u"color")
        colorChosen = true;
}

void WFPointyButton::styleChanged(const QString& name)
{
    WFButtonBase::styleChanged(name);
    if (name == u"pointDirection")
        SkinUtil::updateControlSkin(this);
    if (name == u"pointDirection" || name == u"backgroundColor") {
        invalidateSize();
        invalidateDisplayList();
    }
}

void WFPointyButton::updateDisplayList(double width, double height)
{
    // The paddings are settled here so that they are current when the base pass runs. An unknown
    // direction keeps the paddings it finds.
    const QString direction = styleText(u"pointDirection"_qs);
    if (direction == u"left")
        std::tie(paddingLeft, paddingRight) = std::pair(15, 5);
    else if (direction == u"right")
        std::tie(paddingLeft, paddingRight) = std::pair(5, 15);
    else if (direction == u"center")
        std::tie(paddingLeft, paddingRight) = std::pair(10, 10);
    if (CustomLabel* label = labelDisplay(); label && !isAutoSize()) {
        const double natural = paddingLeft + labelWidth() + iconRoomWidth() + paddingRight;
        // Here the paddings overflow but the text still fits: at width 60 a label of 50 with
        // paddings of 20 in all needs 70, so it gets an inset of 5 on each side.
        if (natural > this->width() && labelWidth() <= this->width()) {
            const double inset = std::floor((this->width() - labelWidth()) / 2);
            label->setLeft(inset);
            label->setRight(inset);
        }
    }
    WFButtonBase::updateDisplayList(width, height);
    const QVariant background = getStyle(u"backgroundColor"_qs);
    if (colorChosen || !SkinUtil::isColorValid(background) || background.toString().isEmpty())
        return;
    const quint32 color = ColorUtil::getLabelColorBasedOnBackground(SkinUtil::colorValue(background));
    // Keeps a pass from setting its own result again. Both tests are needed, as an inherited
    // colour may match without being the control's own.
    if (SkinUtil::colorValue(getStyle(u"color"_qs)) == color && hasOwnStyle(u"color"_qs))
        return;
    setStyle(u"color"_qs, double(color));
    if (!xmlTextStyle.isEmpty())
        XmlNode(xmlTextStyle.first()).setAttribute(u"color"_qs, textColorForm(double(color)));
}

WFSwitch::WFSwitch(QGraphicsItem* parent)
    : WFToggleButtonBase(parent)
{
}

void WFSwitch::setState(const QString& value)
{
    strState = value;
    // Only the exact text "on" switches it on; an empty or unknown value means off. The paddings
    // keep 26 on the knob's side and 3 on the other, the same insets as the skin gives a switch at
    // least 25 high.
    const bool on = value == u"on";
    setSelected(on);
    paddingLeft = on ? 3 : 26;
    paddingRight = on ? 26 : 3;
    invalidateSize();
    invalidateDisplayList();
    SkinUtil::updateControlSkin(this);
}

bool WFSwitch::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"state") {
        setState(propertyText(value));
        return true;
    }
    return WFToggleButtonBase::acceptAdvancedProperty(name, value);
}

void WFSwitch::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFToggleButtonBase::setWFAdvancedProperty(name, value, type);
    if (name == u"state")
        setState(valueText(value));
}
