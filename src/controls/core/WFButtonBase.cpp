/*
 * Keeps a button view's label, icon, border and pointer state in step with its bound element and
 * skin parts, and adds a selection for toggles. Label text from data, a property edit or a direct
 * call lands in one stored string, which is pushed to the label part as soon as that part exists.
 * In preview, pointer listeners set a hover and a capture flag, and the skin state name is derived
 * from those two and the enabled state. Each layout pass places the label, works out the natural
 * size and then applies it under autosize.
 */
#include "controls/core/WFButtonBase.h"

#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/CustomLabel.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/SkinUtil.h"
#include "skinning/WikiTextHook.h"
#include "toolkit/UIScene.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

WFButtonBase::WFButtonBase(QGraphicsItem* parent)
    : WFBase(parent)
{
    // While this is true, each layout pass recomputes the native size from paddings, label and
    // icon room; with false, the pass leaves the native size alone.
    setIsNativeCheckReq(true);
}

WFButtonBase::~WFButtonBase()
{
    stopWatchingRelease();
}

void WFButtonBase::setLabel(const QString& text)
{
    strLabel = text;
    applyLabel();
}

// The stored string keeps the raw text; only the part receives the formatted form. Without a part
// nothing is lost, because `partAdded` calls this again.
void WFButtonBase::applyLabel()
{
    if (!labelPart)
        return;
    const WikiTextHook::FormattedText shown = WikiTextHook::format(strLabel);
    labelPart->setLabel(strLabel, shown.text, shown.ranges);
    // The text change operation waits for the part's next pass, also for an unchanged text.
    labelPart->invalidateDisplayList();
    invalidateSize();
    invalidateDisplayList();
}

void WFButtonBase::setIcon(const QString& name)
{
    strIcon = name;
    SkinUtil::updateSkinIcon(skin());
    invalidateSize();
    invalidateDisplayList();
}

// Until this has run the icon box is 0 by 0, so an icon name alone reserves no room beside the
// label.
void WFButtonBase::setIconSize(const QString& name)
{
    strIconSize = name;
    intIconWidth = intIconHeight = SkinUtil::getIconSize(name, 16);
    SkinUtil::updateSkinIcon(skin());
    invalidateSize();
    invalidateDisplayList();
}

void WFButtonBase::setButtonBorderName(const QString& name)
{
    strBorderName = name;
    drawBorder();
}

// Does nothing until both a border name and the `content` part are there, so a name set early is
// only stored; `skinAttached` draws it later.
void WFButtonBase::drawBorder()
{
    if (strBorderName.isEmpty() || !contentPart)
        return;
    SkinUtil::changeThemeSkin(contentPart, strBorderName, true);
    invalidateSkinState();
}

void WFButtonBase::setData(const QList<XmlNode>& value)
{
    WFBase::setData(value);
    setLabel(dataLabel(value));
}

QString WFButtonBase::getWFProperty(const QString& name) const
{
    return name == u"label" ? strLabel : WFBase::getWFProperty(name);
}

void WFButtonBase::setWFProperty(const QString& name, const QVariant& value)
{
    WFBase::setWFProperty(name, value);
    // The text change operation has written the data label already.
    if (name == u"label")
        setLabel(valueText(value));
}

bool WFButtonBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"icon") {
        setIcon(propertyText(value));
        return true;
    }
    if (name == u"iconSize") {
        setIconSize(propertyText(value));
        return true;
    }
    return WFBase::acceptAdvancedProperty(name, value);
}

void WFButtonBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    // The base takes the value first. `iconColor` has no field here, so all that is left to do for
    // it is to refresh the skin's icon.
    WFBase::setWFAdvancedProperty(name, value, type);
    if (name == u"icon")
        setIcon(valueText(value));
    else if (name == u"iconSize")
        setIconSize(valueText(value));
    else if (name == u"iconColor")
        SkinUtil::updateSkinIcon(skin());
}

QString WFButtonBase::getCurrentSkinState() const
{
    if (!isControlEnabled())
        return u"disabled"_qs;
    if (boolMouseCaptured && boolHovered)
        return u"down"_qs;
    if (boolHovered || boolMouseCaptured)
        return u"over"_qs;
    return u"up"_qs;
}

void WFButtonBase::partAdded(const QString& name, QGraphicsItem* part)
{
    WFBase::partAdded(name, part);
    if (name == u"labelDisplay") {
        labelPart = qobject_cast<CustomLabel*>(dynamic_cast<UIComponent*>(part));
        if (!labelPart)
            return;
        // A label set without data gives way to the element's.
        if (!data().isEmpty())
            strLabel = dataLabel(data());
        // Styles that changed before the part existed had no label to go to, so they are applied
        // together here; later ones arrive one by one through `styleChanged`.
        SkinUtil::updateTextStyles(labelPart, this);
        connect(labelPart, &CustomLabel::updateComplete, this,
            [this] { dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_UPDATED, true)); });
        applyLabel();
    } else if (name == u"content") {
        contentPart = dynamic_cast<UIComponent*>(part);
    } else if (name == u"iconSkin") {
        iconPart = part;
    }
}

// Undoes the connection made in `partAdded`, so a label part that has left the skin no longer
// raises text events from this control.
void WFButtonBase::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"labelDisplay" && labelPart)
        disconnect(labelPart, nullptr, this, nullptr);
    WFBase::partRemoved(name, part);
}

void WFButtonBase::skinAttached()
{
    drawBorder();
    WFBase::skinAttached();
}

void WFButtonBase::styleChanged(const QString& name)
{
    WFBase::styleChanged(name);
    if (labelPart)
        SkinUtil::setTextStyle(name, getStyle(name), labelPart);
    // Before the skin has its content there is no border to draw again, and the base has invalidated the size and
    // the display list already: a view being built hears thirty-odd styles that way.
    if (contentPart && SkinUtil::isThemeStyleChange(name)) {
        drawBorder();
        invalidateSize();
        invalidateDisplayList();
    }
}

double WFButtonBase::labelWidth() const
{
    if (!labelPart)
        return 0;
    return std::isnan(labelPart->explicitWidth()) ? labelPart->measuredWidth() : labelPart->explicitWidth();
}

double WFButtonBase::labelHeight() const
{
    if (!labelPart)
        return 0;
    return std::isnan(labelPart->explicitHeight()) ? labelPart->measuredHeight() : labelPart->explicitHeight();
}

// An empty label drops its width but not its height. Paddings of 10 and 10 with a label 50 wide
// measure 70; the icon room enters only the native size in `updateDisplayList`.
void WFButtonBase::measure()
{
    WFBase::measure();
    double width = paddingLeft + paddingRight;
    if (!strLabel.isEmpty())
        width += labelWidth();
    setMeasuredSize(width, paddingTop + labelHeight() + paddingBottom);
}

// `setAutoSize` comes last because it applies the native size set just above. Paddings 8 and 8, a
// label 40.6 wide and an icon room of 16 add up to 72.6, floored to 72; the height takes the
// taller of label and icon room.
void WFButtonBase::updateDisplayList(double width, double height)
{
    const int iw = iconRoomWidth();
    const int ih = iconRoomHeight();
    placeLabel(width);
    if (isNativeCheckReq()) {
        setNativeSize(std::floor(paddingLeft + labelWidth() + iw + paddingRight),
            std::floor(paddingTop + std::max(labelHeight(), double(ih)) + paddingBottom));
    }
    WFBase::updateDisplayList(width, height);
    setAutoSize();
}

void WFButtonBase::placeLabel(double)
{
    if (!labelPart)
        return;
    // With left padding 8 and icon room 16 the label starts at 24. Under autosize NaN clears the
    // right constraint, so the label keeps its own width and the control follows it; otherwise the
    // label ends at the right padding.
    labelPart->setLeft(paddingLeft + iconRoomWidth());
    labelPart->setRight(isAutoSize() ? qQNaN() : double(paddingRight));
}

// Pointer states in preview.

void WFButtonBase::setMode(const QString& mode)
{
    WFBase::setMode(mode);
    setPointerListeners(false);
    stopWatchingRelease();
    // Cleared on every mode assignment, so a press still held when preview ends cannot leave the
    // skin in "down".
    boolHovered = boolMouseCaptured = false;
    invalidateSkinState();
    if (mode == WFConstants::STR_APP_STATE_PREVIEW)
        setPointerListeners(true);
}

// Old handles are dropped first in either case, so repeated calls with true leave one set of
// listeners.
void WFButtonBase::setPointerListeners(bool on)
{
    for (int handle : std::as_const(pointerListeners))
        removeEventListener(handle);
    pointerListeners.clear();
    if (!on)
        return;
    pointerListeners.append(addEventListener(QString::fromLatin1(PointerEvents::MOUSE_OVER), [this](UIEvent&) {
        boolHovered = true;
        invalidateSkinState();
    }));
    pointerListeners.append(addEventListener(QString::fromLatin1(PointerEvents::MOUSE_OUT), [this](UIEvent&) {
        // While the button is held, leaving it keeps both flags, so the state stays "down" until
        // the release is seen.
        if (boolMouseCaptured)
            return;
        boolHovered = false;
        invalidateSkinState();
    }));
    pointerListeners.append(addEventListener(QString::fromLatin1(PointerEvents::MOUSE_DOWN), [this](UIEvent&) {
        // A press counts as hovering too, because "down" needs both flags.
        boolHovered = boolMouseCaptured = true;
        // The release may come anywhere, also outside this control.
        if (scene() && !releaseWatch) {
            // Remembers which scene carries the filter, so that it is taken off that same scene
            // even if the view has moved since.
            releaseWatch = scene();
            scene()->installEventFilter(this);
        }
        // Runs before the state is invalidated, so a selection flipped by the toggle shows in the
        // same change.
        mouseDownHandler();
        invalidateSkinState();
    }));
}

// Ends a press wherever the button is released: inside the shape the state becomes "over", outside
// it "up". The event still goes on to the base.
bool WFButtonBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == releaseWatch && event->type() == QEvent::GraphicsSceneMouseRelease) {
        auto* mouse = static_cast<QGraphicsSceneMouseEvent*>(event);
        boolHovered = contains(mapFromScene(mouse->scenePos()));
        boolMouseCaptured = false;
        stopWatchingRelease();
        invalidateSkinState();
    }
    return WFBase::eventFilter(watched, event);
}

void WFButtonBase::stopWatchingRelease()
{
    if (releaseWatch)
        releaseWatch->removeEventFilter(this);
    releaseWatch = nullptr;
}

// In-place editing.

void WFButtonBase::addEditEvents()
{
    listenForEditTaps([this](UIEvent&) {
        if (!isTextEdit())
            startEditText();
    });
}

void WFButtonBase::removeEditEvents()
{
    stopEditTaps();
}

// The index argument is not used; the row comes from `listIndex`, which is -1 unless set. Without
// a label part there is nothing to edit and no editor opens.
void WFButtonBase::startEditText(int)
{
    if (!labelPart)
        return;
    LabelEditorHook::Request request;
    request.control = this;
    request.label = labelPart;
    request.property = editorProperty;
    request.singleLine = labelPart->maxDisplayedLines() == 1;
    request.width = labelPart->width();
    request.rowIndex = listIndex;
    LabelEditorHook::open(request);
}

void WFButtonBase::endEditText(int)
{
    LabelEditorHook::close(this);
}

void WFButtonBase::removeAllItems()
{
    setPointerListeners(false);
    stopWatchingRelease();
    WFBase::removeAllItems();
}

// Toggle.

void WFToggleButtonBase::setSelected(bool value)
{
    if (value == boolSelected)
        return;
    boolSelected = value;
    invalidateSkinState();
}

bool WFToggleButtonBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"selected") {
        setSelected(propertyBool(value));
        return true;
    }
    return WFButtonBase::acceptAdvancedProperty(name, value);
}

void WFToggleButtonBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFButtonBase::setWFAdvancedProperty(name, value, type);
    // Only the text "true" selects: a stored number 1 becomes "1" and clears the selection.
    if (name == u"selected")
        setSelected(valueText(value) == u"true");
}

QString WFToggleButtonBase::getCurrentSkinState() const
{
    const QString state = WFButtonBase::getCurrentSkinState();
    // The suffix joins all four states, for example "overAndSelected" or "disabledAndSelected".
    return boolSelected ? state + u"AndSelected"_qs : state;
}

// The selection is saved on entering preview and put back on leaving it; a change between two
// other modes touches neither value.
void WFToggleButtonBase::modeChanged(const QString& previous, const QString& current)
{
    WFButtonBase::modeChanged(previous, current);
    if (current == WFConstants::STR_APP_STATE_PREVIEW)
        rememberedSelection = boolSelected;
    else if (previous == WFConstants::STR_APP_STATE_PREVIEW)
        setSelected(rememberedSelection);
}

void WFToggleButtonBase::mouseDownHandler()
{
    // Only the field flips, nothing is written to the element, which lets `modeChanged` undo it
    // after preview.
    if (isSingleItem)
        boolSelected = !boolSelected;
    invalidateSkinState();
}
