/*
 * Builds and lays out the skins of the text fields and of the numeric stepper. Each skin creates
 * its children once, offers them to its control by name through declarePart, and then calls
 * updateSkin to dress them in the current theme. Later changes of size or state go through
 * updateDisplayList, which sets what depends on them: border colour, scroll bar width, button
 * heights. One skin class serves the text field kinds, with a Form of flags choosing the
 * differences.
 */
#include "controls/fields/FieldSkins.h"
#include "controls/core/SlotScrollBar.h"

#include "base/Numbers.h"
#include "controls/buttons/WFButton.h"
#include "controls/core/IconPart.h"
#include "controls/core/SkinPieces.h"
#include "controls/fields/FieldKinds.h"
#include "skinning/ColorUtil.h"
#include "skinning/CustomLabel.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UITextInput.h"

#include <QPainter>

namespace {

// Equal to the width at which FieldPictures registers the two button drawings.
constexpr double kButtonWidth = 19;

} // namespace

// Text fields.

WFFieldSkin::WFFieldSkin(const Form& value, QGraphicsItem* parent)
    : WFLabelBaseSkin(parent)
    , form(value)
{
    // The skin paints its own background in paint(); the border is a separate child piece.
    setHasContents(true);
}

// The base class must run before labelDisplay() is asked for the label. The order of creation is
// also the stacking order of siblings with equal z: icon, label, live field, scroll bar slot.
void WFFieldSkin::createChildren()
{
    if (form.searchIcon) {
        icon = new IconPart(this);
        icon->setSize(14, 14);
        icon->setLeft(5);
        icon->setVerticalCenter(-1);
        icon->setTouchable(false);
    }
    WFLabelBaseSkin::createChildren();
    if (CustomLabel* label = labelDisplay()) {
        if (form.multiLine) {
            label->setLeft(4);
            label->setTop(5);
            label->setBottom(2);
        } else {
            label->setMaxDisplayedLines(1);
            label->setVerticalCenter(form.searchIcon ? 1 : 0);
            label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
            if (form.searchIcon)
                label->setLineBreak(CustomLabel::LineBreak::Explicit);
        }
    }
    field = new UITextInput(this);
    field->setSingleLine(!form.multiLine);
    // A squeezed field shows its text only within the control, however far its own height reaches.
    field->setCutAtParent(true);
    field->setStyle(u"fontFamily"_qs, u"segoeprUnembedded"_qs);
    // Pinned at top and bottom, the field follows the height of the control: at 100 high it gets
    // 100 - 5 - 1 = 94.
    if (form.multiLine) {
        field->setLeft(2);
        field->setTop(5);
        field->setBottom(1);
    } else {
        // A one-line field keeps its own height, centred, so that its text sits in the middle.
        field->setVerticalCenter(0);
        // WFPassword leaves placeField empty, so this constraint alone decides where its field
        // stands horizontally.
        if (form.centred)
            field->setHorizontalCenter(0);
    }
    declarePart(u"textDisplay"_qs, field);
    // This is only the slot; updateDisplayList looks for the bar among its children. The width of
    // 18 holds until the first layout replaces it with builtInBarThickness.
    if (form.scrollBar) {
        scrollbar = new UIComponent(this);
        scrollbar->setTop(0);
        scrollbar->setRight(0);
        scrollbar->setBottom(0);
        scrollbar->setWidth(18);
        declarePart(u"scrollbar"_qs, scrollbar);
    }
    // Has to come last, since it works on the icon created above.
    updateSkin();
}

void WFFieldSkin::updateSkin()
{
    WFLabelBaseSkin::updateSkin();
    // applySkin is given the present border and returns the one to keep, so the result must be
    // stored back. The z value of -1 holds it beneath the label and the field.
    border = SkinUtil::applySkin(this, border, u"SkinNormalBorder"_qs, 0);
    if (border)
        border->setZValue(-1);
    if (icon)
        SkinUtil::updateControlIcon(icon, u"wf_search"_qs);
    invalidateDisplayList();
}

// The border is a plain pointer, so it is cleared before the base class removes the items;
// otherwise a later layout could reach a deleted piece. The other child members are QPointers and
// clear themselves.
void WFFieldSkin::removeAllItems()
{
    border = nullptr;
    WFLabelBaseSkin::removeAllItems();
}

// The border colour depends on the state but is worked out only in updateDisplayList, so a change
// of state has to ask for a new layout.
void WFFieldSkin::stateChanged(const QString& previous, const QString& current)
{
    WFLabelBaseSkin::stateChanged(previous, current);
    invalidateDisplayList();
}

void WFFieldSkin::updateDisplayList(double width, double height)
{
    WFLabelBaseSkin::updateDisplayList(width, height);
    if (icon)
        SkinUtil::showWhereItFits(icon, width, height);
    if (border) {
        const bool focused = currentState() == u"focused";
        // Outside the focused state the colour is 0, black.
        const double color = focused ? double(SkinUtil::colorValue(getStyle(u"selectionColor"_qs))) : 0;
        // The colour is the field's own, but the border opacity that the panel offers is the control's.
        quint32 borderColor = 0;
        double borderAlpha = 1;
        SkinUtil::getBorderValues(this, borderColor, borderAlpha);
        border->setColorTransform(ColorUtil::colorTransform(color, borderAlpha));
    }
    if (scrollbar) {
        // Becomes true once the slot has a component inside, and then decides the padding below.
        bool holds = false;
        const double across = builtInBarThickness(width);
        // Sizes are set only when they differ, so that a layout pass does not start another one
        // without need.
        if (scrollbar->explicitWidth() != across)
            scrollbar->setWidth(across);
        for (QGraphicsItem* child : scrollbar->childItems()) {
            if (auto* bar = dynamic_cast<UIComponent*>(child)) {
                holds = true;
                if (bar->width() != across || bar->height() != height)
                    bar->setSize(across, height);
            }
        }
        if (UIComponent* host = hostComponent()) {
            // A bar in the slot reserves 25 at the right of the text, an empty slot 5. The skin
            // owns this style while it has a slot: another paddingRight set on the control is
            // replaced at the next layout. The comparison keeps an unchanged value from being set
            // again on every pass.
            const int padding = holds ? 25 : 5;
            if (host->styleNumber(u"paddingRight"_qs, 0) != padding)
                host->setStyle(u"paddingRight"_qs, padding);
        }
    }
    update();
}

void WFFieldSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    SkinPieces::paintBackground(*painter, this, QRectF(0, 0, width(), height()));
}

namespace FieldForms {

// Flags left out are false. Named initialisers must follow the order of declaration in Form:
// multiLine, searchIcon, scrollBar, centred. Each skin copies its form.
const WFFieldSkin::Form textInput{};
const WFFieldSkin::Form password{.centred = true};
const WFFieldSkin::Form searchBox{.searchIcon = true};
const WFFieldSkin::Form textArea{.multiLine = true, .scrollBar = true};

} // namespace FieldForms

// Numeric stepper.

WFNumericStepperSkin::WFNumericStepperSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

// The inner text input and the buttons are controls with skins of their own, so each takes over
// the style name of the host before updateSkin dresses it. Without a host the name is empty.
void WFNumericStepperSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    field = new WFTextInput(this);
    field->setStyleName(hostComponent() ? hostComponent()->styleName() : QString());
    field->setIsAutoSize(true);
    field->setStyle(u"textAlign"_qs, u"center"_qs);
    field->setStyle(u"paddingLeft"_qs, 10);
    field->setStyle(u"paddingRight"_qs, 10);
    field->setStyle(u"paddingTop"_qs, 0);
    field->setStyle(u"paddingBottom"_qs, 0);
    field->setLeft(0);
    field->setVerticalCenter(0);
    // One button hangs from the top edge and the other stands on the bottom edge; their height is
    // left to updateDisplayList.
    auto makeButton = [this](const QString& piece, bool top) {
        auto* button = new WFButton(this);
        button->setStyleName(hostComponent() ? hostComponent()->styleName() : QString());
        button->setButtonBorderName(piece);
        button->setRight(0);
        if (top)
            button->setTop(0);
        else
            button->setBottom(0);
        button->setWidth(kButtonWidth);
        return button;
    };
    increment = makeButton(u"SkinNumericStepperIncrementButton"_qs, true);
    decrement = makeButton(u"SkinNumericStepperDecrementButton"_qs, false);
    declarePart(u"textDisplay"_qs, field);
    declarePart(u"incrementButton"_qs, increment);
    declarePart(u"decrementButton"_qs, decrement);
    updateSkin();
}

void WFNumericStepperSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    // The members are QPointers, so a part that has been destroyed reads as null and is skipped.
    for (UIComponent* part : {static_cast<UIComponent*>(field.data()), static_cast<UIComponent*>(increment.data()),
             static_cast<UIComponent*>(decrement.data())}) {
        if (part)
            SkinUtil::updateControlSkin(part);
    }
    invalidateDisplayList();
}

void WFNumericStepperSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    for (WFButton* button : {increment.data(), decrement.data()}) {
        // Each button takes half the height, so the two meet in the middle: a stepper 24 high gets
        // two buttons of 12.
        if (button && button->height() != height / 2)
            button->setHeight(height / 2);
        SkinUtil::showWhereItFits(button, width, height);
    }
    SkinUtil::showWhereItFits(field, width, height);
    update();
}

void WFNumericStepperSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    SkinPieces::paintOpaqueBackground(*painter, this);
}
