/*
 * Implements the text input, its password, search box and text area variants, and the numeric
 * stepper, and registers them with their skins. A text control gets two parts from its skin, a
 * label that holds the text and an input field for preview, and `showForMode` switches between
 * them; the password shows its masked field in both modes. In preview, focus changes in the scene
 * drive the state and the placeholder. Leaving preview restores the saved state and fills the
 * field from the label again, so typed text is not kept. The stepper wraps a text input and two
 * buttons and likewise returns to its saved label.
 */
#include "controls/fields/FieldKinds.h"

#include "base/Numbers.h"
#include "controls/buttons/WFButton.h"
#include "controls/core/ControlFactory.h"
#include "controls/fields/FieldPictures.h"
#include "controls/fields/FieldSkins.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/CustomLabel.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"
#include "toolkit/UITextInput.h"

#include <QGraphicsScene>

#include <cmath>
#include <limits>

namespace {

using ControlKinds::make;
using ControlKinds::makeFormSkin;
using ControlKinds::makeSkin;

const QString kFocused = QStringLiteral("focused");
const QChar kMask = QChar(0x2022);

// NaN means that no explicit width is set, and then the measured one counts.
double partWidth(const UIComponent* part)
{
    return std::isnan(part->explicitWidth()) ? part->measuredWidth() : part->explicitWidth();
}

// The rows that `install` registers. The four text kinds share one skin class and differ in the
// form passed to it; the stepper has a skin class of its own.
const ControlKind kFieldKinds[] = {
    {.className = "WFTextInput",
        .create = make<WFTextInput>,
        .skinClass = "WFTextInputSkin",
        .createSkin = makeFormSkin<WFFieldSkin, FieldForms::textInput>},
    {.className = "WFPassword",
        .create = make<WFPassword>,
        .skinClass = "WFPasswordSkin",
        .createSkin = makeFormSkin<WFFieldSkin, FieldForms::password>},
    {.className = "WFSearchBox",
        .create = make<WFSearchBox>,
        .skinClass = "WFSearchBoxSkin",
        .createSkin = makeFormSkin<WFFieldSkin, FieldForms::searchBox>},
    {.className = "WFTextArea",
        .create = make<WFTextArea>,
        .skinClass = "WFTextAreaSkin",
        .createSkin = makeFormSkin<WFFieldSkin, FieldForms::textArea>},
    {.className = "WFNumericStepper",
        .create = make<WFNumericStepper>,
        .skinClass = "WFNumericStepperSkin",
        .createSkin = makeSkin<WFNumericStepperSkin>},
};

} // namespace

// Text input.

WFTextInput::WFTextInput(QGraphicsItem* parent)
    : WFLabelBase(parent)
    , defaultText(u"Enter text here..."_qs)
{
    setPaddings({.left = 5, .right = 5, .top = 7, .bottom = 6});
}

WFTextInput::~WFTextInput() = default;

// The state carries the enabled flag with it: any value but `disabled` enables the control.
// Restoring a state therefore has to go through here rather than through `strState`.
void WFTextInput::setState(const QString& value)
{
    strState = value;
    setControlEnabled(value != u"disabled");
    invalidateSkinState();
    invalidateProperties();
}

// Returns true once the name is handled here; other names are left to the base class.
bool WFTextInput::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"state") {
        setState(propertyText(value));
        return true;
    }
    return WFLabelBase::acceptAdvancedProperty(name, value);
}

void WFTextInput::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFLabelBase::setWFAdvancedProperty(name, value, type);
    if (name == u"state")
        setState(valueText(value));
}

// Only `focused` is decided here; for any other state the base class chooses.
QString WFTextInput::getCurrentSkinState() const
{
    return strState == kFocused ? kFocused : WFLabelBase::getCurrentSkinState();
}

void WFTextInput::partAdded(const QString& name, QGraphicsItem* part)
{
    WFLabelBase::partAdded(name, part);
    if (name != u"textDisplay")
        return;
    // The cast goes through `UIComponent` because a plain `QGraphicsItem` is no QObject, and
    // `qobject_cast` cannot start from it.
    field = qobject_cast<UITextInput*>(dynamic_cast<UIComponent*>(part));
    if (!field)
        return;
    SkinUtil::updateTextStyles(field, this);
    field->setStyle(u"textAlign"_qs, getStyle(u"textAlign"_qs));
    field->setVisible(false);
    // An edit can finish while the scene's focus item stays the same, so the focused state is
    // ended here as well. The flag keeps this from running again when the focus watch has already
    // reported the loss.
    connect(field, &UITextInput::editingFinished, this, [this] {
        if (fieldFocused)
            focusChanged(false);
    });
    // A field that arrives while preview is already on has missed `modeChanged`, so the switch is
    // made up for here.
    if (isPreview(mode()))
        showForMode(true);
}

void WFTextInput::partRemoved(const QString& name, QGraphicsItem* part)
{
    // The connection goes before the pointer is cleared, so that a field on its way out can no
    // longer report a finished edit to this control.
    if (name == u"textDisplay" && field) {
        disconnect(field, nullptr, this, nullptr);
        field = nullptr;
    }
    WFLabelBase::partRemoved(name, part);
}

void WFTextInput::styleChanged(const QString& name)
{
    // `partAdded` copies the text styles once; later changes have to be passed on here. The colour
    // goes over as a number, the other styles as they are.
    WFLabelBase::styleChanged(name);
    if (field && (SkinUtil::isTextStyleChange(name) || name == u"textAlign"))
        field->setStyle(
            name, name == u"color" ? QVariant(double(SkinUtil::colorValue(getStyle(name)))) : getStyle(name));
}

QString WFTextInput::shownLabel() const
{
    return labelDisplay() ? labelDisplay()->text() : QString();
}

void WFTextInput::showForMode(bool preview)
{
    if (!field || !labelDisplay())
        return;
    labelDisplay()->setVisible(!preview);
    field->setVisible(preview);
    // The text is copied from the label in both directions of the switch. On entering preview this
    // fills the field, on leaving it discards what was typed.
    field->setText(shownLabel());
    if (!preview) {
        // Leaving preview takes the keyboard away from a field that still had it.
        field->setEditable(false);
        // Switched on again at once, so that the field can be typed in at the next preview.
        field->setEditable(true);
    }
}

// Drops the previous connection first, so repeated calls leave at most one. Without a scene only
// the flag is reset, and `itemChange` calls again when a scene arrives.
void WFTextInput::watchFocus(bool on)
{
    disconnect(focusWatch);
    fieldFocused = false;
    if (!on || !scene())
        return;
    focusWatch = connect(scene(), &QGraphicsScene::focusItemChanged, this, [this](QGraphicsItem* now) {
        // The focus counts as inside when it lies on an item below the field. A null item, when
        // nothing in the scene has the focus, counts as outside.
        const bool inside = field && now && field->isAncestorOf(now);
        // Moves within the field change nothing; only entering and leaving it are reported.
        if (inside != fieldFocused)
            focusChanged(inside);
    });
}

void WFTextInput::focusChanged(bool focused)
{
    // The flag is kept up to date even when the rest is skipped outside preview.
    fieldFocused = focused;
    if (!isPreview(mode()) || !field)
        return;
    if (focused) {
        // The placeholder makes way when the field gets the focus and comes back below if the
        // field is left empty.
        if (usesPlaceholder() && field->text() == defaultText)
            field->setText(QString());
        setState(kFocused);
        return;
    }
    if (usesPlaceholder() && field->text().isEmpty())
        field->setText(defaultText);
    // A focused control returns to `up`. It returns to `disabled` only when it is not enabled and
    // was not in the focused state.
    setState(isControlEnabled() || strState == kFocused ? u"up"_qs : u"disabled"_qs);
}

void WFTextInput::modeChanged(const QString& previous, const QString& current)
{
    WFLabelBase::modeChanged(previous, current);
    if (isPreview(current)) {
        // Saved before the watch starts, because gaining the focus overwrites `strState`.
        savedState = strState;
        showForMode(true);
        watchFocus(true);
    } else if (isPreview(previous)) {
        // The watch ends before the field is hidden, so that the focus it loses then is not taken
        // for the user leaving it.
        watchFocus(false);
        showForMode(false);
        // The stored state comes back, and with it the enabled state it implies.
        setState(savedState);
    }
}

QVariant WFTextInput::itemChange(GraphicsItemChange change, const QVariant& value)
{
    QVariant result = WFLabelBase::itemChange(change, value);
    // The preview borrows the screen's view into a scene of its own after switching it to preview; the focus is
    // watched in the scene that shows the field.
    if (change == ItemSceneHasChanged)
        watchFocus(isPreview(mode()));
    return result;
}

// Measures the label and places the field on the way, since the text's width is known here. The
// result is the label's width plus the side paddings: a label 60 wide with paddings of 5 gives 70.
QSize WFTextInput::naturalSize(const Paddings& padding)
{
    CustomLabel* label = labelDisplay();
    if (!label)
        return WFLabelBase::naturalSize(padding);
    const double lw = std::max(label->textLineWidth(), partWidth(label));
    placeField(isAutoSize() ? lw : partWidth(label), height());
    // An empty label gives no width to go by, so a fixed size stands in. When autosized, the label
    // is pinned at the left only, and NaN releases its right edge.
    if (label->text().isEmpty()) {
        if (isAutoSize()) {
            label->setLeft(padding.left);
            label->setRight(qQNaN());
        }
        return {79, 27};
    }
    const double whole = std::floor(height());
    // An autosized height with a fraction is written floored to all three height attributes, the
    // same value that is returned: 27.6 becomes 27.
    if (isAutoSize() && whole != height() && !xmlTransform.isEmpty()) {
        XmlNode transform = xmlTransform.first();
        for (const QString& name : {u"height"_qs, u"minheight"_qs, u"maxheight"_qs})
            transform.setAttribute(name, Numbers::format(whole));
    }
    return {int(padding.left + lw + padding.right), int(whole)};
}

void WFTextInput::placeField(double width, double)
{
    if (!field)
        return;
    // Each value is compared before it is set, so that a pass without changes does not set layout
    // values again from within measuring.
    const Paddings padding = paddings();
    if (!sameLayoutValue(field->constraints().left, double(padding.left)))
        field->setLeft(padding.left);
    // A field of fixed size spans the label's room between the paddings, empty or not, so that a finger anywhere
    // on it reaches the field; an autosized one is as wide as its text.
    const double right = isAutoSize() ? qQNaN() : double(padding.right);
    if (!sameLayoutValue(field->constraints().right, right))
        field->setRight(right);
    // The left and right constraints already define the width here, so an explicit one left over
    // from autosizing is cleared.
    if (!isAutoSize()) {
        if (!std::isnan(field->explicitWidth()))
            field->clearExplicitSize();
        return;
    }
    // An explicit width of NaN is unequal to everything, so the first autosized pass sets one. It
    // is at least 1, even for a text without width.
    if (field->explicitWidth() != width)
        field->setWidth(std::max(1.0, width));
}

void WFTextInput::updateDisplayList(double width, double height)
{
    WFLabelBase::updateDisplayList(width, height);
}

void WFTextInput::startEditText(int)
{
    CustomLabel* label = labelDisplay();
    if (!label)
        return;
    const Paddings padding = paddings();
    LabelEditorHook::Request request;
    request.control = this;
    request.label = label;
    request.property = editorProperty;
    request.singleLine = editsSingleLine();
    // An empty label would give the editor next to no room, so it gets at least the space between
    // the paddings: 90 in a control 100 wide with paddings of 5.
    if (label->text().isEmpty())
        request.width = std::max(partWidth(label), width() - padding.left - padding.right);
    else
        request.width = isAutoSize() ? label->textLineWidth() : partWidth(label);
    request.rowIndex = listIndex;
    request.columnIndex = columnIndex;
    request.columnName = strColumnName;
    LabelEditorHook::open(request);
}

void WFTextInput::removeAllItems()
{
    // The focus watch ends before the base class clears the items, so that a focus change during
    // the clearing is not acted on.
    watchFocus(false);
    WFLabelBase::removeAllItems();
}

// Password.

WFPassword::WFPassword(QGraphicsItem* parent)
    : WFTextInput(parent)
{
    // With no default text, the inherited placeholder handling has nothing readable to put into
    // the masked field.
    defaultText.clear();
    // The in-place editor shows the label again when it closes; a password keeps it hidden.
    addEventListener(WFControlEventConstants::EVENT_TEXT_EDIT, this, [this](UIEvent& event) {
        if (!event.data().toBool() && labelDisplay())
            labelDisplay()->setVisible(false);
    });
}

void WFPassword::partAdded(const QString& name, QGraphicsItem* part)
{
    WFTextInput::partAdded(name, part);
    if (name == u"labelDisplay" && labelDisplay())
        labelDisplay()->setVisible(false);
    if (name != u"textDisplay" || !field)
        return;
    // The inherited method has just hidden the field; a password shows it in both modes in place
    // of the label.
    field->setVisible(true);
    field->setTouchable(isPreview(mode()));
    // In edit mode the masked field only shows the marks: a press on it moves the control, never its text cursor.
    field->setEditable(isPreview(mode()));
    field->setStyle(u"textAlign"_qs, u"center"_qs);
    // What is typed is never read back, so the field only has to keep showing one mark per character.
    connect(field, &UITextInput::textEdited, this, [this](const QString& text) {
        // Text made up of marks alone passes. Three marks followed by a typed letter do not, and
        // are replaced by four marks.
        if (!text.contains(kMask) || text.count(kMask) != text.size())
            QMetaObject::invokeMethod(
                this,
                [this, length = text.size()] {
                    if (!field)
                        return;
                    field->setText(QString(length, kMask));
                    field->beginInput();
                },
                Qt::QueuedConnection);
    });
    mask();
}

void WFPassword::commitProperties()
{
    // The label's text may have changed with the properties, so the marks are counted anew
    // afterwards.
    WFTextInput::commitProperties();
    mask();
}

// Shows one mark per UTF-16 unit of the label's text, so `abc` gives three. The length comes from
// the label and not from the field, so this also drops marks typed in preview.
void WFPassword::mask()
{
    if (field)
        field->setText(QString(shownLabel().size(), kMask));
}

// Replaces the inherited switch entirely: the label stays hidden and the field visible, and the
// mode only decides whether the field takes touches and typing.
void WFPassword::showForMode(bool preview)
{
    if (!field || !labelDisplay())
        return;
    labelDisplay()->setVisible(false);
    field->setVisible(true);
    field->setTouchable(preview);
    mask();
    field->setEditable(preview);
}

// Search box.

WFSearchBox::WFSearchBox(QGraphicsItem* parent)
    : WFTextInput(parent)
{
    defaultText = u"Search..."_qs;
    setPaddings({.left = 21, .right = 10, .top = 2, .bottom = 10});
}

// Text area.

WFTextArea::WFTextArea(QGraphicsItem* parent)
    : WFTextInput(parent)
{
    defaultText.clear();
    setPaddings({.left = 5, .right = 5, .top = 7, .bottom = 7});
}

bool WFTextArea::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"vScrollBar") {
        setVScrollBar(propertyBool(value));
        return true;
    }
    if (name == u"vScrollBarPosition") {
        setVScrollBarPosition(propertyInt(value));
        return true;
    }
    return WFTextInput::acceptAdvancedProperty(name, value);
}

void WFTextArea::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFTextInput::setWFAdvancedProperty(name, value, type);
    if (name == u"vScrollBar")
        setVScrollBar(valueText(value) == u"true");
    else if (name == u"vScrollBarPosition")
        setVScrollBarPosition(propertyInt(value));
}

void WFTextArea::setVScrollBar(bool value)
{
    if (scrollBar.setOn(value))
        invalidateProperties();
}

// The position is committed at once, while switching the bar on or off waits for
// `commitProperties`.
void WFTextArea::setVScrollBarPosition(int value)
{
    scrollBar.setPosition(value);
    scrollBar.commitPosition();
}

void WFTextArea::partAdded(const QString& name, QGraphicsItem* part)
{
    WFTextInput::partAdded(name, part);
    if (name == u"scrollbar") {
        // The scroll bar's properties may have been set before the skin supplied its slot, so
        // another commit is requested now that there is one.
        scrollBar.setSlot(dynamic_cast<UIComponent*>(part));
        invalidateProperties();
    }
}

void WFTextArea::commitProperties()
{
    WFTextInput::commitProperties();
    // The display pass is only asked for when the commit returns true.
    if (scrollBar.commit(styleName()))
        invalidateDisplayList();
}

QSize WFTextArea::naturalSize(const Paddings& padding)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the input would place and measure a one-line field.
    return WFLabelBase::naturalSize(padding);
}

void WFTextArea::updateDisplayList(double width, double height)
{
    // This class's `naturalSize` bypasses `placeField`, so the field is placed here. It is pinned
    // between the paddings whether autosized or not, and an explicit width is cleared so that it
    // does not compete with the two constraints.
    WFTextInput::updateDisplayList(width, height);
    if (!field)
        return;
    const Paddings padding = paddings();
    if (!sameLayoutValue(field->constraints().left, double(padding.left)))
        field->setLeft(padding.left);
    if (!sameLayoutValue(field->constraints().right, double(padding.right)))
        field->setRight(padding.right);
    if (!std::isnan(field->explicitWidth()))
        field->clearExplicitSize();
}

// Numeric stepper.

WFNumericStepper::WFNumericStepper(QGraphicsItem* parent)
    : WFSimpleControlBase(parent)
    , minimum(std::numeric_limits<double>::lowest())
    , maximum(std::numeric_limits<double>::max())
{
    setStyle(u"paddingLeft"_qs, 5);
}

// The text is also kept in `strLabel`, because the field may not exist yet; `partAdded` hands it
// over later. The field is validated at once so that its measured width already belongs to the new
// text.
void WFNumericStepper::setLabel(const QString& text)
{
    strLabel = text;
    if (field) {
        field->setLabel(text);
        field->validateNow();
    }
    invalidateDisplayList();
}

void WFNumericStepper::setData(const QList<XmlNode>& value)
{
    WFSimpleControlBase::setData(value);
    setLabel(dataLabel(value));
}

QString WFNumericStepper::getWFProperty(const QString& name) const
{
    return name == u"label" ? strLabel : WFSimpleControlBase::getWFProperty(name);
}

void WFNumericStepper::setWFProperty(const QString& name, const QVariant& value)
{
    WFSimpleControlBase::setWFProperty(name, value);
    if (name == u"label")
        setLabel(valueText(value));
    // Read back from this control after the base class has handled the property, not taken from
    // `value`.
    if (name == u"isAutoSize" && field)
        field->setIsAutoSize(isAutoSize());
}

void WFNumericStepper::partAdded(const QString& name, QGraphicsItem* part)
{
    WFSimpleControlBase::partAdded(name, part);
    auto* view = dynamic_cast<WFBase*>(part);
    if (!view)
        return;
    // Each part that is a `WFBase` starts with this control's background and text styles;
    // `styleChanged` passes on later changes.
    SkinUtil::updateBGStyles(view, this);
    SkinUtil::updateTextStyles(view, this);
    if (name == u"textDisplay") {
        field = qobject_cast<WFTextInput*>(view);
        if (!field)
            return;
        // Catches up on the settings that were made before the skin supplied the field.
        field->setIsAutoSize(isAutoSize());
        field->setLabel(strLabel);
        field->setIsEditable(isEditable());
    } else if (name == u"incrementButton") {
        increment = qobject_cast<WFButton*>(view);
    } else if (name == u"decrementButton") {
        decrement = qobject_cast<WFButton*>(view);
    }
}

void WFNumericStepper::styleChanged(const QString& name)
{
    WFSimpleControlBase::styleChanged(name);
    for (WFBase* part : {static_cast<WFBase*>(field.data()), static_cast<WFBase*>(increment.data()),
             static_cast<WFBase*>(decrement.data())})
        SkinUtil::setInnerStyle(name, getStyle(name), part);
}

void WFNumericStepper::updateDisplayList(double width, double height)
{
    WFSimpleControlBase::updateDisplayList(width, height);
    if (!field)
        return;
    // Binding may switch autosize without going through the property: the field follows it at every pass.
    if (field->isAutoSize() != isAutoSize())
        field->setIsAutoSize(isAutoSize());
    // Sizes are set only when they differ, so a settled layout does not set the field's size again
    // at every pass.
    if (field->height() != height)
        field->setHeight(height);
    // The field gets the control's width less 19, and the native size below adds the same 19 back,
    // so the two have to change together. A stepper 100 wide leaves 81 for the field.
    if (!isAutoSize() && field->width() != width - 19)
        field->setWidth(std::max(1.0, width - 19));
    // The field must be validated before its width is read for the native size. A width of 80.4 is
    // rounded up to 81 and gives 100.
    field->validateNow();
    setNativeSize(std::ceil(partWidth(field)) + 19, std::floor(height));
    setAutoSize();
}

// Changes the inner field and leaves `strLabel` alone, which is why the original label can come
// back after preview.
void WFNumericStepper::stepBy(int direction)
{
    if (!field)
        return;
    const QString shown = field->label().trimmed();
    // Empty or non-numeric text counts as 0. From a shown 5 with a step of 2, direction -1 gives
    // 3; the result then stays between `minimum` and `maximum`, which start out as the whole range
    // of double.
    double value = Numbers::isNumeric(shown) ? Numbers::finite(Numbers::parse(shown), 0) : 0;
    value = std::clamp(value + direction * step, minimum, maximum);
    field->setLabel(Numbers::format(value));
    field->validateNow();
    invalidateDisplayList();
}

// Hands the mode on to the two buttons as well, skipping one that the skin has not supplied.
void WFNumericStepper::setMode(const QString& value)
{
    WFSimpleControlBase::setMode(value);
    for (WFButton* button : {increment.data(), decrement.data()}) {
        if (button)
            static_cast<WFBase*>(button)->setMode(value);
    }
}

void WFNumericStepper::modeChanged(const QString& previous, const QString& current)
{
    WFSimpleControlBase::modeChanged(previous, current);
    if (isPreview(current)) {
        savedLabel = strLabel;
        listenToButtons(true);
    } else if (isPreview(previous)) {
        listenToButtons(false);
        // Stepping did not touch `strLabel`, but the field still shows the stepped value; this
        // writes the saved text back into it.
        setLabel(savedLabel);
    }
}

// Existing listeners are removed before new ones are added, so that switching on twice does not
// make one click step twice. An id of 0 means that no listener is set.
void WFNumericStepper::listenToButtons(bool on)
{
    if (increment && incrementListener)
        increment->removeEventListener(incrementListener);
    if (decrement && decrementListener)
        decrement->removeEventListener(decrementListener);
    incrementListener = decrementListener = 0;
    if (!on)
        return;
    const QString click = QString::fromLatin1(PointerEvents::CLICK);
    if (increment)
        incrementListener = increment->addEventListener(click, this, [this](UIEvent&) { stepBy(1); });
    if (decrement)
        decrementListener = decrement->addEventListener(click, this, [this](UIEvent&) { stepBy(-1); });
}

// The inner field can only be reached for editing when the control lets the mouse through to its
// children.
void WFNumericStepper::addEditEvents()
{
    setMouseChildren(true);
    if (field)
        field->setIsEditable(true);
}

void WFNumericStepper::removeEditEvents()
{
    // In preview the children keep the mouse, since the buttons still have to take clicks.
    if (!isPreview(mode()))
        setMouseChildren(false);
    if (field)
        field->setIsEditable(false);
}

void WFNumericStepper::removeAllItems()
{
    // The button listeners and the inner field's focus watch are undone before the base class
    // clears the control itself.
    listenToButtons(false);
    if (field)
        field->removeAllItems();
    WFSimpleControlBase::removeAllItems();
}

namespace FieldKinds {

// The pictures are registered before the kinds, so that the drawings are there by the time the
// factory can make a control that uses them.
void install(ControlFactory& factory)
{
    FieldPictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kFieldKinds);
}

} // namespace FieldKinds
