/*
 * Implements the alert box and the browser window and registers the window family with the control
 * factory. Document values arrive through setData and setWFProperty; the setters for the message,
 * link and search text keep the text, raise a changed flag and ask for a commit, and
 * commitProperties writes it into the label or field once that part exists. The alert's button
 * labels take a shorter way: they are read from the data and written straight to the buttons.
 * Because a skin may bring its parts after the values are set, partAdded hands each new part the
 * styles, mode, edit state and text the control already has.
 */
#include "controls/windows/WindowKinds.h"

#include "controls/buttons/WFButton.h"
#include "controls/core/ControlFactory.h"
#include "controls/windows/FieldSet.h"
#include "controls/windows/WindowPictures.h"
#include "controls/windows/WindowSkins.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"
#include "skinning/wiki/DisplayUtil.h"

#include <cmath>

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// Each name serves both as the data child to read and as the property name that getWFProperty and
// setWFProperty compare with, so one spelling covers both uses.
const QString kMessage = u"message"_qs;
const QString kLblOne = u"lblone"_qs;
const QString kLblTwo = u"lbltwo"_qs;
const QString kLink = u"link"_qs;
const QString kSearch = u"search"_qs;

} // namespace

// Alert box.

WFAlertBox::WFAlertBox(QGraphicsItem* parent)
    : WFWindowBase(parent)
{
    // The message and buttons get no pointer input of their own at first; edit mode and preview
    // turn it on.
    setMouseChildren(false);
}

void WFAlertBox::setMessage(const QString& value)
{
    strMessage = value;
    messageChanged = true;
    invalidateProperties();
}

QString WFAlertBox::dataText(const QString& child) const
{
    // With no data an empty node takes part in the lookup, because first() must not be called on
    // an empty list.
    const QList<XmlNode> nodes = data();
    return DisplayUtil::getTextNodeValue(nodes.isEmpty() ? XmlNode() : nodes.first(), child);
}

void WFAlertBox::setData(const QList<XmlNode>& value)
{
    WFWindowBase::setData(value);
    // The message is kept and waits for its label if there is none yet. The button labels are not
    // kept: a button that arrives later reads its label from the data in setUpButton.
    setMessage(dataText(kMessage));
    if (btnOne)
        btnOne->setLabel(dataText(kLblOne));
    if (btnTwo)
        btnTwo->setLabel(dataText(kLblTwo));
}

QString WFAlertBox::getWFProperty(const QString& name) const
{
    if (name == kMessage)
        return strMessage;
    // Answered from the data and not from the buttons, so the labels can be read before a skin has
    // made any.
    if (name == kLblOne || name == kLblTwo)
        return dataText(name);
    return WFWindowBase::getWFProperty(name);
}

void WFAlertBox::setWFProperty(const QString& name, const QVariant& value)
{
    WFWindowBase::setWFProperty(name, value);
    if (name == kMessage)
        setMessage(valueText(value));
    // Stays null for every other property and also while the skin has not yet supplied the button.
    WFButton* button = name == kLblOne ? btnOne.data() : name == kLblTwo ? btnTwo.data() : nullptr;
    if (button) {
        button->setLabel(valueText(value));
        // The alert's size follows the button's natural size, so the button settles first.
        button->invalidateDisplayList();
        button->validateNow();
    }
    // Both passes are needed: the control works out its natural width from the buttons, and the
    // skin shares out their widths and hides a button whose label is empty.
    if (name == kLblOne || name == kLblTwo) {
        invalidateDisplayList();
        if (skin())
            skin()->invalidateDisplayList();
    }
}

void WFAlertBox::setWFTextStyle(const QString& name, const QVariant& value)
{
    WFWindowBase::setWFTextStyle(name, value);
    if (name == u"fontWeight" && messagePart)
        messagePart->setStyle(name, valueText(value));
}

void WFAlertBox::styleChanged(const QString& name)
{
    WFWindowBase::styleChanged(name);
    if (messagePart)
        SkinUtil::setTextStyle(name, getStyle(name), messagePart);
    for (WFButton* button : {btnOne.data(), btnTwo.data()})
        SkinUtil::setInnerStyle(name, getStyle(name), button);
}

void WFAlertBox::setMode(const QString& value)
{
    WFWindowBase::setMode(value);
    // Nothing is lost by leaving early: partAdded calls this again with the current mode as soon
    // as the second button is there.
    if (!btnOne || !btnTwo)
        return;
    for (WFButton* button : {btnOne.data(), btnTwo.data()}) {
        // Only in preview does the inside of a button answer the pointer.
        button->setMouseChildren(value == WFConstants::STR_APP_STATE_PREVIEW);
        button->setMode(value);
    }
}

// Brings a new button up to date with styles, label and edit state that were set on the alert
// before the button existed; those changes are not sent a second time.
void WFAlertBox::setUpButton(WFButton* button, const QString& child)
{
    button->setStyleName(styleName());
    SkinUtil::updateBGStyles(button, this);
    SkinUtil::updateTextStyles(button, this);
    button->setLabel(dataText(child));
    button->setIsEditable(isEditable());
}

void WFAlertBox::partAdded(const QString& name, QGraphicsItem* part)
{
    WFWindowBase::partAdded(name, part);
    auto* component = dynamic_cast<UIComponent*>(part);
    if (name == u"messageDisplay") {
        messagePart = qobject_cast<CustomLabel*>(component);
        if (!messagePart)
            return;
        // Raised even if the message did not change, so that a text set before this label existed
        // is written into it at the next commit.
        messageChanged = true;
        invalidateProperties();
        connect(messagePart, &CustomLabel::updateComplete, this,
            [this] { dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_UPDATED, true)); });
        SkinUtil::updateTextStyles(messagePart, this);
        // Edit mode may have begun before the skin supplied the label, and addEditEvents then had
        // no label to switch on.
        if (isEditable())
            takeTouches(messagePart, true);
    } else if (name == u"btnOne" || name == u"btnTwo") {
        auto* button = qobject_cast<WFButton*>(component);
        if (!button)
            return;
        (name == u"btnOne" ? btnOne : btnTwo) = button;
        setUpButton(button, name == u"btnOne" ? kLblOne : kLblTwo);
        if (btnOne && btnTwo)
            setMode(mode());
    }
}

void WFAlertBox::partRemoved(const QString& name, QGraphicsItem* part)
{
    // A label that is removed but lives on must not go on dispatching text events through this
    // alert.
    if (name == u"messageDisplay" && messagePart)
        disconnect(messagePart, nullptr, this, nullptr);
    WFWindowBase::partRemoved(name, part);
}

void WFAlertBox::commitProperties()
{
    WFWindowBase::commitProperties();
    // The flag stays raised while the label is missing, so the message is shown once there is one.
    if (!messageChanged || !messagePart)
        return;
    messageChanged = false;
    showText(messagePart, strMessage);
    // The message's height is part of the alert's natural height, so a new text can change the
    // size.
    invalidateSize();
    invalidateDisplayList();
}

void WFAlertBox::updateDisplayList(double width, double height)
{
    // Editable outside preview matches neither branch, which leaves the setting made by
    // addEditEvents in place.
    if (mode() == WFConstants::STR_APP_STATE_PREVIEW)
        setMouseChildren(true);
    else if (!isEditable())
        setMouseChildren(false);
    if (messagePart) {
        messagePart->validateNow();
        const bool both = btnOne && btnTwo;
        // The skin gives the buttons their widths; what they ask for is their natural size.
        if (both) {
            btnOne->validateNow();
            btnTwo->validateNow();
        }
        // The 20 covers the gap of 6 the skin leaves between the buttons and 7 on either outer
        // side. Natural widths of 100 and 90 ask for 210; 70 and 80 ask for 170 and the minimum of
        // 180 wins, as it does when a button is missing.
        const double buttons = both ? btnOne->nativeWidth() + btnTwo->nativeWidth() + 20 : 0;
        // With both bands 25 high, a message 30 high gives 30 + 25 + 25 + 35 = 115, and one of 22
        // or less gives 107.
        setNativeSize(std::max(180.0, buttons),
            std::floor(std::max(22.0, messagePart->preferredHeight()) + headerHeight() + controlBarHeight() + 35));
    }
    WFWindowBase::updateDisplayList(width, height);
    // Comes after setNativeSize, so that the size of this very pass is already set.
    setAutoSize();
}

void WFAlertBox::addEditEvents()
{
    WFWindowBase::addEditEvents();
    // Without this, taps could not reach the message or the buttons inside the alert.
    setMouseChildren(true);
    for (WFButton* button : {btnOne.data(), btnTwo.data()}) {
        if (button)
            button->setIsEditable(true);
    }
    takeTouches(messagePart, true);
}

void WFAlertBox::removeEditEvents()
{
    WFWindowBase::removeEditEvents();
    // In preview the children stay live, so leaving edit mode must not shut them off.
    if (mode() != WFConstants::STR_APP_STATE_PREVIEW)
        setMouseChildren(false);
    for (WFButton* button : {btnOne.data(), btnTwo.data()}) {
        if (button)
            button->setIsEditable(false);
    }
    takeTouches(messagePart, false);
}

void WFAlertBox::doubleTapped(QGraphicsItem* target)
{
    // The tapped item may be the label or something inside it; everything else is left to the
    // base, which handles the title.
    if (messagePart && isWithin(target, messagePart))
        openEditor(messagePart, kMessage);
    else
        WFWindowBase::doubleTapped(target);
}

void WFAlertBox::removeAllItems()
{
    for (WFButton* button : {btnOne.data(), btnTwo.data()}) {
        if (button)
            button->removeAllItems();
    }
    WFWindowBase::removeAllItems();
}

// Browser window.

WFBrowserWindow::WFBrowserWindow(QGraphicsItem* parent)
    : WFWindowBase(parent)
{
    // The band holds the title and below it the navigation row, whose fields end at 27 + 27 = 54,
    // so the base's default of 25 would be too low.
    setHeaderHeight(65);
    setIsDragVisible(true);
    setMouseChildren(false);
}

void WFBrowserWindow::setLink(const QString& value)
{
    strLink = value;
    linkChanged = true;
    invalidateProperties();
}

void WFBrowserWindow::setSearch(const QString& value)
{
    strSearch = value;
    searchChanged = true;
    invalidateProperties();
}

void WFBrowserWindow::setData(const QList<XmlNode>& value)
{
    WFWindowBase::setData(value);
    const XmlNode node = value.isEmpty() ? XmlNode() : value.first();
    setLink(DisplayUtil::getTextNodeValue(node, kLink));
    setSearch(DisplayUtil::getTextNodeValue(node, kSearch));
}

QString WFBrowserWindow::getWFProperty(const QString& name) const
{
    if (name == kLink)
        return strLink;
    if (name == kSearch)
        return strSearch;
    return WFWindowBase::getWFProperty(name);
}

void WFBrowserWindow::setWFProperty(const QString& name, const QVariant& value)
{
    WFWindowBase::setWFProperty(name, value);
    if (name == kLink)
        setLink(valueText(value));
    else if (name == kSearch)
        setSearch(valueText(value));
}

void WFBrowserWindow::partAdded(const QString& name, QGraphicsItem* part)
{
    WFWindowBase::partAdded(name, part);
    // QGraphicsItem is not a QObject, so the part is first cast to UIComponent. A null or
    // unrelated part ends as null and is skipped.
    auto* field = qobject_cast<WFTextInput*>(dynamic_cast<UIComponent*>(part));
    if (!field || (name != u"tiLink" && name != u"tiSearch"))
        return;
    (name == u"tiLink" ? tiLink : tiSearch) = field;
    field->setStyleName(styleName());
    SkinUtil::updateBGStyles(field, this);
    SkinUtil::updateTextStyles(field, this);
    // The title is bold; what the fields hold is not.
    field->setStyle(u"fontWeight"_qs, u"normal"_qs);
    field->setMode(mode());
    // Only the address is edited in place; the search field never gets the edit state from this
    // class.
    if (name == u"tiLink")
        field->setIsEditable(isEditable());
    (name == u"tiLink" ? linkChanged : searchChanged) = true;
    // The raised flag makes the next commit write the kept text, which also replaces the label the
    // skin gave the address field.
    invalidateProperties();
}

void WFBrowserWindow::partRemoved(const QString& name, QGraphicsItem* part)
{
    // The pointer clears itself only when the field is destroyed, and a removed field may live
    // longer than that.
    if (name == u"tiLink")
        tiLink = nullptr;
    else if (name == u"tiSearch")
        tiSearch = nullptr;
    WFWindowBase::partRemoved(name, part);
}

void WFBrowserWindow::commitProperties()
{
    WFWindowBase::commitProperties();
    // Each text has its own flag, so one can be written while the other still waits for its field.
    if (linkChanged && tiLink) {
        linkChanged = false;
        tiLink->setLabel(strLink);
    }
    if (searchChanged && tiSearch) {
        searchChanged = false;
        tiSearch->setLabel(strSearch);
    }
}

void WFBrowserWindow::setMode(const QString& value)
{
    WFWindowBase::setMode(value);
    for (WFTextInput* field : {tiLink.data(), tiSearch.data()}) {
        if (field)
            field->setMode(value);
    }
}

void WFBrowserWindow::styleChanged(const QString& name)
{
    WFWindowBase::styleChanged(name);
    for (WFTextInput* field : {tiLink.data(), tiSearch.data()}) {
        // The weight is held back because it belongs to the bold title; partAdded set the fields
        // to normal, and passing it on would undo that.
        if (field && name != u"fontWeight")
            SkinUtil::setInnerStyle(name, getStyle(name), field);
    }
}

void WFBrowserWindow::addEditEvents()
{
    WFWindowBase::addEditEvents();
    setMouseChildren(true);
    if (tiLink)
        tiLink->setIsEditable(true);
}

void WFBrowserWindow::removeEditEvents()
{
    WFWindowBase::removeEditEvents();
    if (mode() != WFConstants::STR_APP_STATE_PREVIEW)
        setMouseChildren(false);
    if (tiLink)
        tiLink->setIsEditable(false);
}

void WFBrowserWindow::removeAllItems()
{
    for (WFTextInput* field : {tiLink.data(), tiSearch.data()}) {
        if (field)
            field->removeAllItems();
    }
    WFWindowBase::removeAllItems();
}

// The family.

namespace {

// Each row ties a control's class name and maker to its skin's name and maker. A kind without a
// row here is not registered by install.
const ControlKind kWindowKinds[] = {
    {.className = "WFWindow",
        .create = make<WFWindow>,
        .skinClass = "WFWindowSkin",
        .createSkin = makeSkin<WFWindowSkin>},
    {.className = "WFAlertBox",
        .create = make<WFAlertBox>,
        .skinClass = "WFAlertBoxSkin",
        .createSkin = makeSkin<WFAlertBoxSkin>},
    {.className = "WFFieldSet",
        .create = make<WFFieldSet>,
        .skinClass = "WFFieldSetSkin",
        .createSkin = makeSkin<WFFieldSetSkin>},
    {.className = "WFBrowserWindow",
        .create = make<WFBrowserWindow>,
        .skinClass = "WFBrowserWindowSkin",
        .createSkin = makeSkin<WFBrowserWindowSkin>},
};

} // namespace

namespace WindowKinds {

void install(ControlFactory& factory)
{
    // The pictures go in first, so they are present before the factory can make a window whose
    // skin asks for them.
    WindowPictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kWindowKinds);
}

} // namespace WindowKinds
