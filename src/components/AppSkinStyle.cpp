/*
 * Paints plain Qt widgets in the application's look through a proxy style laid over Fusion. Qt
 * calls the draw hooks with an option that describes the widget; each handled case reads that
 * option, and at times the widget's dynamic properties, and passes the result to the AppSkin
 * painters or draws shapes itself. The geometry hooks serve both Qt's mouse handling and the
 * drawing code here, so what is painted and what reacts to a click stay the same. The class holds
 * no state of its own, and what a hook does not handle goes on to the base style.
 */
#include "components/AppSkinStyle.h"

#include "components/AppSkin.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace {

// Reduces Qt's state flags to the three inputs of the skin. State_On counts as selected only for a
// checkable button, so the flag cannot make an ordinary push button look selected.
AppSkin::State buttonState(const QStyleOption* option, bool checkable)
{
    const bool enabled = option->state.testFlag(QStyle::State_Enabled);
    const bool down = option->state.testFlag(QStyle::State_Sunken);
    const bool selected = checkable && option->state.testFlag(QStyle::State_On);
    return AppSkin::stateOf(enabled, down, selected);
}

// A null widget and a widget without the property both give an empty name. Painting and size
// calculation both read the look here, so a button is measured for the look it is drawn with.
QString lookOf(const QWidget* widget)
{
    return widget ? widget->property("styleName").toString() : QString();
}

/// The styles a screen set on a plain button as properties of the same names.
AppSkin::Styles stylesOf(const QWidget* widget)
{
    AppSkin::Styles styles;
    if (!widget)
        return styles;
    // Reads a colour stored either as a QColor or as a 0xRRGGBB number. An unset or unreadable
    // property gives nullopt, which keeps "not set" apart from a black that was set on purpose.
    auto colour = [widget](const char* name) -> std::optional<QColor> {
        const QVariant value = widget->property(name);
        if (!value.isValid())
            return std::nullopt;
        // The exact type check matters because canConvert also accepts other types, such as
        // strings; those have to go on to the number branch below.
        if (value.canConvert<QColor>() && value.metaType() == QMetaType::fromType<QColor>())
            return value.value<QColor>();
        bool ok = false;
        const uint rgb = value.toUInt(&ok);
        // The mask drops everything above 24 bits and fromRgb gives an opaque colour, so
        // 0x80FF0000 becomes solid FF0000. Transparency is read separately, from backgroundAlpha.
        return ok ? std::optional<QColor>(QColor::fromRgb(QRgb(rgb & 0xFFFFFF))) : std::nullopt;
    };
    // Numeric text counts as well: a property holding "0.5" gives 0.5, while text that is no
    // number is treated like an unset property.
    auto number = [widget](const char* name) -> std::optional<qreal> {
        const QVariant value = widget->property(name);
        bool ok = false;
        const qreal n = value.toDouble(&ok);
        return value.isValid() && ok ? std::optional<qreal>(n) : std::nullopt;
    };
    styles.backgroundColor = colour("backgroundColor");
    styles.backgroundAlpha = number("backgroundAlpha");
    styles.cornerRadius = number("cornerRadius");
    styles.rollOverColor = colour("rollOverColor");
    styles.color = colour("color");
    styles.fontSize = number("fontSize");
    return styles;
}

// Draws only the mark; the caller has painted the box. All points are fractions of the box, so the
// mark grows with the indicator.
void paintCheckMark(QPainter* painter, const QRectF& box, bool radio, const QColor& color)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (radio) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        // The two numbers are radii, so the dot spans 44% of the box.
        painter->drawEllipse(box.center(), box.width() * 0.22, box.height() * 0.22);
    } else {
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.24, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
        tick.lineTo(box.left() + box.width() * 0.77, box.top() + box.height() * 0.32);
        // The stroke is an eighth of the box but at least 1.5: a 17 pixel box gets 2.125, and
        // boxes under 12 pixels stay at 1.5.
        painter->setPen(QPen(color, std::max<qreal>(1.5, box.width() / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(tick);
    }
    painter->restore();
}

/// A field's background from the palette: a see-through base stays see-through.
AppSkin::FieldStyles fieldStyles(const QPalette& palette)
{
    // Splits the palette colour into an opaque colour and a separate alpha. The alpha has to be
    // read before it is overwritten with 1; a base with alpha 128 of 255 gives about 0.5.
    QColor base = palette.color(QPalette::Base);
    const qreal alpha = base.alphaF();
    base.setAlphaF(1);
    return {.borderAlpha = std::nullopt, .backgroundColor = base, .backgroundAlpha = alpha};
}

} // namespace

// The proxy style takes ownership of the Fusion style. Naming it fixes the fallback look, which
// would otherwise follow the platform's own style.
AppSkinStyle::AppSkinStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

// The base style fills the palette first, so that the colours below win. Setting a role without
// naming a group changes the active, inactive and disabled groups alike.
void AppSkinStyle::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    palette.setColor(QPalette::Window, QColor::fromRgb(AppSkin::Colors::applicationBg));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor::fromRgb(0xA8C6EE));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0x99, 0x99, 0x99));
}

void AppSkinStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Has to follow the base polish, which may itself turn hover on. buttonState reads no hover
    // flag, so repainting a push button on enter and leave would change nothing.
    if (qobject_cast<QAbstractButton*>(widget))
        widget->setAttribute(Qt::WA_Hover, false);
    // A text area's page is see-through, so that the rounded field under it shows at the corners.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget); area && area->inherits("QPlainTextEdit")) {
        // Only the viewport's palette changes. The area keeps its own Base colour, and that is the
        // one PE_Frame receives for the field drawn behind the text.
        QPalette palette = area->viewport()->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        area->viewport()->setPalette(palette);
    }
}

void AppSkinStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const QRectF r(option->rect);
    const bool enabled = option->state.testFlag(State_Enabled);
    switch (element) {
    // Returning without calling the base style leaves the focus rectangle out for every widget
    // that asks this style for it.
    case PE_FrameFocusRect:
        return;
    case PE_PanelLineEdit:
        // The field inside a spin box lies on the spin box's own field.
        if (widget && qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))
            return;
        // The application's own fields paint their look before the text.
        if (widget && widget->inherits("AppSkinTextInput"))
            return;
        AppSkin::paintField(*painter, r, fieldStyles(option->palette), !enabled);
        return;
    // PE_PanelLineEdit already draws the field through paintField, so a frame from the base style
    // would lie on top of it.
    case PE_FrameLineEdit:
        return;
    case PE_Frame:
        // Text areas and other framed scroll areas take the border picture of fields.
        AppSkin::paintField(*painter, r, fieldStyles(option->palette), !enabled);
        return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton: {
        const bool radio = element == PE_IndicatorRadioButton;
        const bool on = option->state.testFlag(State_On);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside
        // the rectangle: an 18 pixel box runs from 0.5 to 17.5, and its pen covers 0 to 18.
        const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
        // The fill depends on both checked and enabled, the outline further down on checked alone.
        QColor fill = on ? QColor::fromRgb(AppSkin::Colors::appNormalBlue) : QColor(Qt::white);
        if (!enabled)
            fill = on ? QColor::fromRgb(AppSkin::Colors::disabledGrey) : QColor(0xF0, 0xF0, 0xF0);
        painter->setBrush(fill);
        painter->setPen(QPen(
            on ? QColor::fromRgb(AppSkin::Colors::appDarkBlue) : QColor::fromRgb(AppSkin::Colors::componentBorder), 1));
        if (radio)
            painter->drawEllipse(box);
        else
            painter->drawRoundedRect(box, AppSkin::units(2), AppSkin::units(2));
        // The painter goes back to its earlier state before the mark is drawn; paintCheckMark sets
        // and restores its own pen and brush.
        painter->restore();
        if (on)
            paintCheckMark(painter, box, radio, Qt::white);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// In this switch "return" means that the control is completely drawn, while "break" hands it to
// the base style at the end. An option of an unexpected type takes the second way.
void AppSkinStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case CE_PushButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button)
            break;
        // The option does not tell whether a button is checkable, so the widget is asked. Without
        // a widget the button counts as not checkable.
        const auto* abstract = qobject_cast<const QAbstractButton*>(widget);
        const bool checkable = abstract && abstract->isCheckable();
        AppSkin::Icon icon;
        if (!button->icon.isNull()) {
            const QSize size = button->iconSize.isValid() ? button->iconSize : QSize(24, 24);
            // The icon is rendered for the device's pixel ratio, so 24 logical pixels on a ratio 2
            // screen give a 48 pixel image that stays sharp.
            const QImage image = button->icon.pixmap(size, painter->device()->devicePixelRatioF()).toImage();
            // The size is divided by the scale to give the skin unscaled units: 24 pixels at scale
            // 2 are passed as 12. The lambda holds the image by value, so it does not depend on
            // this block's local variable.
            icon = {.size = QSizeF(size) / AppSkin::scale(),
                .draw = [image](QPainter& p, const QRectF& target) { p.drawImage(target, image); }};
        }
        AppSkin::Styles styles = stylesOf(widget);
        // The fontSize property wins over the widget's font. A font set in points reports a pixel
        // size of -1, hence the test for a positive value.
        if (!styles.fontSize && widget && widget->font().pixelSize() > 0)
            styles.fontSize = widget->font().pixelSize();
        AppSkin::paintButton(*painter, option->rect, lookOf(widget), buttonState(option, checkable),
            {.text = button->text, .icon = icon}, styles);
        return;
    }
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarFirst:
    case CE_ScrollBarLast:
        // Drawing nothing for the arrows, pages and ends leaves the handle as the only visible
        // part of a scroll bar.
        return;
    case CE_ScrollBarSlider: {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(option->rect).adjusted(2, 2, -2, -2);
        // Half the shorter side gives fully round ends in both orientations. A bar 8 pixels thick
        // leaves a 4 pixel handle after the inset, with radius 2.
        const qreal radius = std::min(r.width(), r.height()) / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, option->state.testFlag(State_Sunken) ? 120 : 80));
        painter->drawRoundedRect(r, radius, radius);
        painter->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Takes each part's rectangle from this class's subControlRect, so a change of layout there moves
// the painting too. As in drawControl, "break" leads to the base style.
void AppSkinStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const bool enabled = option->state.testFlag(State_Enabled);
    switch (control) {
    case CC_SpinBox: {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (!spin)
            break;
        const QRectF up = subControlRect(CC_SpinBox, option, SC_SpinBoxUp, widget);
        const QRectF down = subControlRect(CC_SpinBox, option, SC_SpinBoxDown, widget);
        const QRectF field = subControlRect(CC_SpinBox, option, SC_SpinBoxFrame, widget);
        // The field reaches one pixel under the buttons so that their borders share a column. With
        // a 100 pixel box and 20 pixel buttons, the field is 81 wide and the buttons start at 80.
        AppSkin::paintField(*painter, field.adjusted(0, 0, up.isEmpty() ? 0 : -up.width() + 1, 0),
            {.backgroundColor = QColor(Qt::white)}, !enabled);
        if (!up.isEmpty()) {
            // Both conditions are needed: the active sub-control can also be one that is merely
            // hovered, and the sunken flag does not say which button is held.
            const bool upPressed = spin->activeSubControls == SC_SpinBoxUp && option->state.testFlag(State_Sunken);
            const bool downPressed = spin->activeSubControls == SC_SpinBoxDown && option->state.testFlag(State_Sunken);
            // Each button is disabled by itself as well: at the maximum of a box that does not
            // wrap, stepping up is off while stepping down still works.
            AppSkin::paintStepperButton(*painter, up, true, upPressed,
                !enabled || !spin->stepEnabled.testFlag(QAbstractSpinBox::StepUpEnabled));
            AppSkin::paintStepperButton(*painter, down, false, downPressed,
                !enabled || !spin->stepEnabled.testFlag(QAbstractSpinBox::StepDownEnabled));
        }
        return;
    }
    case CC_Slider: {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // Vertical sliders are left to the base style, and subControlRect makes the same choice.
        // Both tests have to change together, or handle and track would come from different
        // layouts.
        if (!slider || slider->orientation != Qt::Horizontal)
            break;
        AppSkin::paintSliderTrack(*painter, option->rect);
        const QRect handle = subControlRect(CC_Slider, option, SC_SliderHandle, widget);
        const bool down = slider->activeSubControls == SC_SliderHandle && option->state.testFlag(State_Sunken);
        AppSkin::paintButton(*painter, handle, u"IconButtonWithBG", AppSkin::stateOf(enabled, down, false),
            {.text = {}, .icon = AppSkin::picture(QStringLiteral("sliderThumb_icon"))},
            {.cornerRadius = AppSkin::units(2)});
        return;
    }
    case CC_ScrollBar: {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // With an empty range there is nothing to scroll. Returning here, instead of breaking,
        // keeps the base style from drawing a bar.
        if (!bar || bar->maximum <= bar->minimum)
            return;
        // The option is const and its rectangle covers the whole bar, so a copy carries the
        // handle's rectangle. It also keeps the bar's state flags, from which the handle takes its
        // pressed shade.
        QStyleOptionSlider handle = *qstyleoption_cast<const QStyleOptionSlider*>(option);
        handle.rect = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
        if (handle.rect.isValid())
            drawControl(CE_ScrollBarSlider, &handle, painter, widget);
        return;
    }
    case CC_ComboBox: {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (!combo)
            break;
        // An open popup sets State_On, and the button then shows as both pressed and selected.
        const bool open = option->state.testFlag(State_On);
        AppSkin::paintButton(*painter, option->rect, u"DropDownToggleButton", AppSkin::stateOf(enabled, open, open),
            {.text = combo->currentText});
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Qt's widgets use these rectangles for hit tests and dragging, and drawComplexControl uses them
// for painting. Combinations not listed get the base style's layout.
QRect AppSkinStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    if (control == CC_SpinBox) {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        const QRect r = option->rect;
        // A width of 0 stands for a spin box without buttons: both button rectangles become empty
        // and the edit field takes over their space.
        const int w = (spin && spin->buttonSymbols == QAbstractSpinBox::NoButtons)
            ? 0
            : int(std::lround(AppSkin::stepperButtonWidth()));
        // The lower button gets the remainder, so an odd height leaves no gap: 25 pixels split
        // into 12 and 13.
        const int half = r.height() / 2;
        switch (subControl) {
        case SC_SpinBoxUp:
            // QRect::right() is the last pixel inside the rectangle, hence the +1: in a box from 0
            // to 99, a 20 pixel button starts at 80.
            return w ? QRect(r.right() - w + 1, r.top(), w, half) : QRect();
        case SC_SpinBoxDown:
            return w ? QRect(r.right() - w + 1, r.top() + half, w, r.height() - half) : QRect();
        case SC_SpinBoxEditField:
            return QRect(
                r.left() + int(AppSkin::units(2)), r.top(), r.width() - w - int(AppSkin::units(2)), r.height());
        case SC_SpinBoxFrame:
            return r;
        default:
            break;
        }
    }
    if (control == CC_ScrollBar && (subControl == SC_ScrollBarAddLine || subControl == SC_ScrollBarSubLine))
        return {};
    // Without arrow buttons the groove is the whole bar, the same length from which the handle is
    // computed below.
    if (control == CC_ScrollBar && subControl == SC_ScrollBarGroove)
        return option->rect;
    if (control == CC_ScrollBar && subControl == SC_ScrollBarSlider) {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (bar) {
            const bool horizontal = bar->orientation == Qt::Horizontal;
            const int length = horizontal ? option->rect.width() : option->rect.height();
            const int range = bar->maximum - bar->minimum;
            const int minimum = pixelMetric(PM_ScrollBarSliderMin, option, widget);
            // The handle's share of the bar is the page's share of the content: 200 pixels with
            // range 300 and page 100 give 200 * 100 / 400 = 50. The product is taken in 64 bits
            // because large documents could overflow an int, and the result is kept between the
            // minimum and the bar's length.
            const int handle = range > 0
                ? std::clamp(int(qint64(length) * bar->pageStep / (range + bar->pageStep)), minimum, length)
                : length;
            // The handle travels over what its own length leaves free: with a 50 pixel handle on
            // 200 pixels, position 150 of 0 to 300 lands at 75.
            const int pos = sliderPositionFromValue(
                bar->minimum, bar->maximum, bar->sliderPosition, length - handle, bar->upsideDown);
            return horizontal ? QRect(option->rect.left() + pos, option->rect.top(), handle, option->rect.height())
                              : QRect(option->rect.left(), option->rect.top() + pos, option->rect.width(), handle);
        }
    }
    if (control == CC_ScrollBar && (subControl == SC_ScrollBarAddPage || subControl == SC_ScrollBarSubPage))
        return {};
    if (control == CC_ComboBox && subControl == SC_ComboBoxEditField) {
        const QRect r = option->rect;
        return r.adjusted(int(AppSkin::units(10)), 0, -int(AppSkin::units(29)), 0);
    }
    if (control == CC_Slider) {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (slider && slider->orientation == Qt::Horizontal && subControl == SC_SliderHandle) {
            const int t = int(std::lround(AppSkin::sliderThumbSize()));
            // Taking off the thumb's width keeps it inside the slider at the maximum: width 100
            // and thumb 16 give offsets 0 to 84. A slider narrower than its thumb gets a span of
            // 0.
            const int span = std::max(0, option->rect.width() - t);
            const int x = sliderPositionFromValue(
                slider->minimum, slider->maximum, slider->sliderPosition, span, slider->upsideDown);
            const int y = std::max(0, (option->rect.height() - t) / 2);
            return {option->rect.left() + x, option->rect.top() + y, t, t};
        }
        // QSlider turns mouse positions into values from the groove and handle rectangles, so the
        // full-width groove has to match the span used for the thumb.
        if (slider && slider->orientation == Qt::Horizontal && subControl == SC_SliderGroove)
            return option->rect;
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect AppSkinStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect r = QProxyStyle::subElementRect(element, option, widget);
    // The editor inside a spin box gets no padding here, since SC_SpinBoxEditField has already set
    // it in from the edge.
    if (element == SE_LineEditContents && !(widget && qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))) {
        const int pad = int(std::lround(AppSkin::units(5)));
        return r.adjusted(pad, 0, -pad, 0);
    }
    return r;
}

int AppSkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return int(std::lround(AppSkin::units(8)));
    // subControlRect uses this as the lower limit of the handle's length, so that a very long
    // document still leaves something to grab.
    case PM_ScrollBarSliderMin:
        return int(std::lround(AppSkin::units(24)));
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return int(std::lround(AppSkin::units(18)));
    case PM_SliderThickness:
    // Both values equal the thumb size that subControlRect uses, which keeps the thumb square.
    case PM_SliderLength:
        return int(std::lround(AppSkin::sliderThumbSize()));
    case PM_DefaultFrameWidth:
        return 1;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int AppSkinStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ScrollBar_Transient:
        return 1;
    case SH_Slider_AbsoluteSetButtons:
        // The value is a mask of mouse buttons: a left click on the track moves the thumb straight
        // to that point instead of by one page.
        return Qt::LeftButton;
    case SH_ComboBox_Popup:
        // Zero makes the list drop down from the field instead of opening like a menu laid over
        // it.
        return 0;
    case SH_LineEdit_PasswordCharacter:
        // A bullet of the text's own size: the heavy circle looms in large sign-in fields.
        return 0x2022;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QSize AppSkinStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& contentsSize, const QWidget* widget) const
{
    if (type == CT_PushButton) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            // Uses the same look and properties as the painting in drawControl; the contents size
            // that Qt suggests is not used for push buttons.
            const QSizeF hint = AppSkin::buttonSizeHint(lookOf(widget), {.text = button->text}, stylesOf(widget));
            // Rounding up keeps a fractional width from cutting the caption: 80.2 becomes 81.
            return {int(std::ceil(hint.width())), int(std::ceil(hint.height()))};
        }
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}
