/*
 * Holds the state shared by window controls, such as title, bar heights, icon visibility and
 * scroll bar, and applies it to parts supplied by a skin. Values and parts may come in either
 * order: a setter stores its value and updates the part if there is one, and partAdded applies the
 * stored values to a part that comes later. Title and scroll bar changes wait for
 * commitProperties. For editing, addEditEvents makes the title take touches and listens for double
 * taps, which lead through doubleTapped to openEditor.
 */
#include "controls/windows/WFWindowBase.h"

#include "controls/scroll/ScrollBarKinds.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/SkinUtil.h"
#include "skinning/wiki/DisplayUtil.h"
#include "skinning/WikiTextHook.h"
#include "toolkit/UIScene.h"

namespace {

const QString kTitle = u"title"_qs;

} // namespace

WFWindowBase::WFWindowBase(QGraphicsItem* parent)
    : WFBase(parent)
{
    setStyle(u"fontWeight"_qs, u"bold"_qs);
}

WFWindowBase::~WFWindowBase() = default;

// Members.

void WFWindowBase::setTitle(const QString& value)
{
    // Stored and flagged here; commitProperties formats the text once a title part exists.
    strTitle = value;
    titleChanged = true;
    invalidateProperties();
}

void WFWindowBase::setHeaderHeight(int value)
{
    // The height is kept even without a header part, because partAdded reads it when the header
    // arrives.
    intHeaderHeight = value;
    if (headerPart)
        headerPart->setHeight(value);
    invalidateDisplayList();
}

void WFWindowBase::setControlBarHeight(int value)
{
    intControlBarHeight = value;
    if (footerPart)
        footerPart->setHeight(value);
    invalidateDisplayList();
}

void WFWindowBase::applyIcon(UIComponent* part, bool visible)
{
    // The caller has already stored the flag, so a missing part costs nothing: partAdded calls
    // this again with the stored value.
    if (part)
        part->setVisible(visible);
    // A skin may leave out an icon that its frame has no room for.
    if (skin())
        skin()->invalidateDisplayList();
}

void WFWindowBase::setIsCloseVisible(bool value)
{
    boolClose = value;
    applyIcon(closeIcon, value);
}

void WFWindowBase::setIsMaximizeVisible(bool value)
{
    boolMaximize = value;
    applyIcon(maximizeIcon, value);
}

void WFWindowBase::setIsMinimizeVisible(bool value)
{
    boolMinimize = value;
    applyIcon(minimizeIcon, value);
}

void WFWindowBase::setIsDragVisible(bool value)
{
    boolDrag = value;
    applyIcon(dragIcon, value);
}

void WFWindowBase::setVScrollBar(bool value)
{
    // The bar just notes the change; bar.commit applies it in commitProperties.
    bar.setOn(value);
    invalidateProperties();
}

void WFWindowBase::setVScrollBarPosition(int value)
{
    bar.setPosition(value);
    invalidateProperties();
}

// Protocol.

void WFWindowBase::setData(const QList<XmlNode>& data)
{
    WFBase::setData(data);
    // Empty data passes a default-constructed node, so the title is still set again instead of
    // keeping the text of the former data.
    setTitle(DisplayUtil::getTextNodeValue(data.isEmpty() ? XmlNode() : data.first(), kTitle));
}

QString WFWindowBase::getWFProperty(const QString& name) const
{
    // Returns the title as it was set, not the formatted text shown in the label.
    return name == kTitle ? strTitle : WFBase::getWFProperty(name);
}

void WFWindowBase::setWFProperty(const QString& name, const QVariant& value)
{
    WFBase::setWFProperty(name, value);
    if (name == kTitle)
        setTitle(valueText(value));
}

void WFWindowBase::setWFTextStyle(const QString& name, const QVariant& value)
{
    WFBase::setWFTextStyle(name, value);
    if (name == u"fontWeight" && titlePart)
        titlePart->setStyle(name, valueText(value));
}

// Handled names end in the true at the bottom, and unknown ones get the base's answer. The scroll
// bar's names are recognised by bar.take itself, which is why it stands last before the base.
bool WFWindowBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"headerHeight")
        setHeaderHeight(propertyInt(value));
    else if (name == u"controlBarHeight")
        setControlBarHeight(propertyInt(value));
    else if (name == u"headerVisible")
        setHeaderVisible(propertyBool(value));
    else if (name == u"controlBarVisible")
        setControlBarVisible(propertyBool(value));
    else if (name == u"isCloseVisible")
        setIsCloseVisible(propertyBool(value));
    else if (name == u"isMaximizeVisible")
        setIsMaximizeVisible(propertyBool(value));
    else if (name == u"isMinimizeVisible")
        setIsMinimizeVisible(propertyBool(value));
    else if (name == u"isDragVisible")
        setIsDragVisible(propertyBool(value));
    else if (bar.take(name, propertyBool(value), propertyInt(value)))
        invalidateProperties();
    else
        return WFBase::acceptAdvancedProperty(name, value);
    return true;
}

void WFWindowBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFBase::setWFAdvancedProperty(name, value, type);
    // The comparison is exact: text such as "TRUE" or "1" counts as false for the switches below.
    const bool isTrue = valueText(value) == u"true";
    if (name == u"headerHeight")
        setHeaderHeight(propertyInt(value));
    else if (name == u"controlBarHeight")
        setControlBarHeight(propertyInt(value));
    else if (name == u"isCloseVisible")
        setIsCloseVisible(isTrue);
    else if (name == u"isMaximizeVisible")
        setIsMaximizeVisible(isTrue);
    else if (name == u"isMinimizeVisible")
        setIsMinimizeVisible(isTrue);
    else if (name == u"isDragVisible")
        setIsDragVisible(isTrue);
    else if (bar.take(name, isTrue, propertyInt(value)))
        invalidateProperties();
}

QString WFWindowBase::getCurrentSkinState() const
{
    return isControlEnabled() ? u"normal"_qs : u"disabled"_qs;
}

// Parts.

void WFWindowBase::partAdded(const QString& name, QGraphicsItem* part)
{
    WFBase::partAdded(name, part);
    auto* component = dynamic_cast<UIComponent*>(part);
    if (name == u"header" && component) {
        headerPart = component;
        // Applies visibility and height set before the skin supplied this part.
        component->setVisible(boolHeaderVisible);
        component->setHeight(intHeaderHeight);
    } else if (name == u"footer" && component) {
        footerPart = component;
        component->setVisible(boolControlBarVisible);
        component->setHeight(intControlBarHeight);
    } else if (name == u"titleDisplay") {
        titlePart = qobject_cast<CustomLabel*>(component);
        if (!titlePart)
            return;
        // A title set earlier has not reached this new label, so it is marked as changed again.
        titleChanged = true;
        invalidateProperties();
        connect(titlePart, &CustomLabel::updateComplete, this,
            [this] { dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_UPDATED, true)); });
        SkinUtil::updateTextStyles(titlePart, this);
        // If addEditEvents ran while there was no title part, its takeTouches call did nothing;
        // this makes up for it.
        if (isEditable())
            takeTouches(titlePart, true);
    } else if (name == u"scrollbar") {
        bar.setHolder(component);
        invalidateProperties();
    } else if (name == u"icoClose") {
        closeIcon = component;
        applyIcon(component, boolClose);
    } else if (name == u"icoMaximize") {
        maximizeIcon = component;
        applyIcon(component, boolMaximize);
    } else if (name == u"icoMinimize") {
        minimizeIcon = component;
        applyIcon(component, boolMinimize);
    } else if (name == u"icoDrag") {
        dragIcon = component;
        applyIcon(component, boolDrag);
    }
    // Goes by the name's prefix, so a further part whose name starts with "ico" is made
    // untouchable too.
    if (name.startsWith(u"ico") && component)
        component->setTouchable(false);
}

void WFWindowBase::partRemoved(const QString& name, QGraphicsItem* part)
{
    // The connections made in partAdded are cut before the base lets the part go, so the old label
    // sends no more text events through this control.
    if (name == u"titleDisplay" && titlePart)
        disconnect(titlePart, nullptr, this, nullptr);
    if (name == u"scrollbar")
        bar.setHolder(nullptr);
    WFBase::partRemoved(name, part);
}

void WFWindowBase::commitProperties()
{
    WFBase::commitProperties();
    // The flag is cleared only when a title part can take the text; until then the change stays
    // pending.
    if (titleChanged && titlePart) {
        titleChanged = false;
        showText(titlePart, strTitle);
    }
    // A true result from the bar calls for a new layout pass.
    if (bar.commit(styleName()))
        invalidateDisplayList();
}

void WFWindowBase::styleChanged(const QString& name)
{
    WFBase::styleChanged(name);
    if (titlePart)
        SkinUtil::setTextStyle(name, getStyle(name), titlePart);
}

void WFWindowBase::showText(CustomLabel* label, const QString& text)
{
    const WikiTextHook::FormattedText shown = WikiTextHook::format(text);
    // The label receives the source text along with its formatted form and the format ranges.
    label->setLabel(text, shown.text, shown.ranges);
    // The text change operation waits for the next pass of the part, also for an unchanged text.
    label->invalidateDisplayList();
}

// Editing in place.

bool WFWindowBase::isWithin(const QGraphicsItem* item, const QGraphicsItem* part)
{
    // Climbs from the item through its parents, so the part itself and anything nested in it count
    // as within. A null item or part gives false.
    for (; item && part; item = item->parentItem()) {
        if (item == part)
            return true;
    }
    return false;
}

void WFWindowBase::takeTouches(CustomLabel* label, bool take)
{
    if (!label)
        return;
    label->setMouseEnabled(take);
    label->setTouchFill(take);
}

void WFWindowBase::addEditEvents()
{
    takeTouches(titlePart, true);
    listenForEditTaps([this](UIEvent& event) {
        // Tested at each tap, not when listening starts, so a tap during a running edit is
        // ignored. A target that is no graphics item becomes null, which isWithin rejects.
        if (!isTextEdit())
            doubleTapped(dynamic_cast<QGraphicsItem*>(event.target.data()));
    });
}

void WFWindowBase::removeEditEvents()
{
    // Undoes both halves of addEditEvents; takeTouches accepts a missing title part.
    takeTouches(titlePart, false);
    stopEditTaps();
}

void WFWindowBase::doubleTapped(QGraphicsItem* target)
{
    if (titlePart && isWithin(target, titlePart))
        openEditor(titlePart, kTitle);
}

void WFWindowBase::openEditor(CustomLabel* label, const QString& property)
{
    if (!label)
        return;
    LabelEditorHook::Request request;
    request.control = this;
    request.label = label;
    request.property = property;
    // Taken from the label's own line limit, so a label allowed more than one line gets a
    // multi-line editor.
    request.singleLine = label->maxDisplayedLines() == 1;
    request.width = label->width();
    LabelEditorHook::open(request);
}

void WFWindowBase::startEditText(int)
{
    // The argument is ignored: the title is the text opened here, whatever number is passed.
    openEditor(titlePart, kTitle);
}

void WFWindowBase::endEditText(int)
{
    LabelEditorHook::close(this);
}

void WFWindowBase::removeAllItems()
{
    // Edit listener and scroll bar are released first, before the base removes the items.
    removeEditEvents();
    bar.drop();
    WFBase::removeAllItems();
}
