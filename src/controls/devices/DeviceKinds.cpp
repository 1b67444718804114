/*
 * Gives the device frames and keyboards a natural size that follows their orientation, and
 * registers them with the factory. An orientation arrives by two paths: acceptAdvancedProperty
 * sets it plainly, while setWFAdvancedProperty raises fromEditor around setOrientation so that the
 * sides may be swapped too. The frames handle their own property names and leave the orientation
 * to WFOrientedDevice. A changed setting reaches the screen by invalidating the skin, which reads
 * the control when it redraws.
 */
#include "controls/devices/DeviceKinds.h"

#include "base/Numbers.h"
#include "controls/core/ControlFactory.h"
#include "controls/devices/DevicePictures.h"
#include "controls/devices/DeviceSkins.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"

// Orientation.

void WFOrientedDevice::setOrientation(const QString& value)
{
    if (value == strOrientation)
        return;
    strOrientation = value;
    // The natural size follows at once, so that automatic size applied before the next layout pass (a binding
    // just after the turn) does not turn the device back.
    takeNaturalSize();
    if (fromEditor) {
        // Lowered before the resizing below, so an orientation set again from within it would not
        // swap a second time.
        fromEditor = false;
        if (swapsWithoutAutoSize() || isAutoSize()) {
            // Both sides are read before setSize changes them. A tablet frame scaled to 350 x 455
            // becomes 455 x 350 and keeps its scale when autosize is off.
            const double turnedWidth = height();
            const double turnedHeight = width();
            setSize(turnedWidth, turnedHeight);
            // The transform holds the stored size, so it has to take the swapped sides as well;
            // with no transform there is nothing to update.
            if (!xmlTransform.isEmpty()) {
                XmlNode transform = xmlTransform.first();
                transform.setAttribute(u"width"_qs, Numbers::format(turnedWidth));
                transform.setAttribute(u"height"_qs, Numbers::format(turnedHeight));
            }
        }
        if (rebuildsOnTurn())
            SkinUtil::updateControlSkin(this);
    }
    invalidateDisplayList();
    if (skin())
        skin()->invalidateDisplayList();
}

void WFOrientedDevice::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFSimpleControlBase::setWFAdvancedProperty(name, value, type);
    if (name != u"orientation")
        return;
    // Has to run before setOrientation, which reads isAutoSize to decide on the swap. It also runs
    // when the orientation turns out to be unchanged.
    beforeEditorTurn();
    fromEditor = true;
    setOrientation(valueText(value));
    // Cleared also when nothing changed, so that a later binding never swaps.
    fromEditor = false;
}

bool WFOrientedDevice::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"orientation") {
        setOrientation(propertyText(value));
        return true;
    }
    return WFSimpleControlBase::acceptAdvancedProperty(name, value);
}

void WFOrientedDevice::takeNaturalSize()
{
    if (strOrientation == u"portrait")
        setNativeSize(portraitSize().width(), portraitSize().height());
    else if (strOrientation == u"landscape")
        setNativeSize(landscapeSize().width(), landscapeSize().height());
}

void WFOrientedDevice::updateDisplayList(double width, double height)
{
    WFSimpleControlBase::updateDisplayList(width, height);
    // The natural size is set before setAutoSize, which would otherwise apply the one from the
    // previous orientation.
    takeNaturalSize();
    setAutoSize();
}

// Phone frame.

void WFIPhone::redrawSkin()
{
    if (skin())
        skin()->invalidateDisplayList();
}

void WFIPhone::setPattern(const QString& value)
{
    // There is no check for an equal value, so setting the same pattern also asks for a redraw.
    strPattern = value;
    redrawSkin();
}

void WFIPhone::setTopBar(bool value)
{
    boolTopBar = value;
    redrawSkin();
}

void WFIPhone::setBgTransparent(bool value)
{
    boolBgTransparent = value;
    redrawSkin();
}

void WFIPhone::beforeEditorTurn()
{
    // With autosize on, setOrientation takes its swapping branch even for a phone that had been
    // resized by hand.
    setWFProperty(u"isAutoSize"_qs, true);
}

void WFIPhone::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    // The base handles the orientation first. For the two switches below just the text "true"
    // means on; any other text means off.
    WFOrientedDevice::setWFAdvancedProperty(name, value, type);
    if (name == u"pattern")
        setPattern(valueText(value));
    else if (name == u"topBar")
        setTopBar(valueText(value) == u"true");
    else if (name == u"bgTransparent")
        setBgTransparent(valueText(value) == u"true");
}

// Returns true for the names handled here; for the others the answer of the base class counts.
bool WFIPhone::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"pattern")
        setPattern(propertyText(value));
    else if (name == u"topBar")
        setTopBar(propertyBool(value));
    else if (name == u"bgTransparent")
        setBgTransparent(propertyBool(value));
    else
        return WFOrientedDevice::acceptAdvancedProperty(name, value);
    return true;
}

// Tablet frame.

void WFIPad::setTopBar(bool value)
{
    boolTopBar = value;
    if (skin())
        skin()->invalidateDisplayList();
}

void WFIPad::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFOrientedDevice::setWFAdvancedProperty(name, value, type);
    if (name == u"topBar")
        setTopBar(valueText(value) == u"true");
}

bool WFIPad::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"topBar") {
        setTopBar(propertyBool(value));
        return true;
    }
    return WFOrientedDevice::acceptAdvancedProperty(name, value);
}

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// Pairs each control class with its skin. The keyboards share one skin class that needs a picture
// name and two sizes, hence the lambdas in place of makeSkin.
const ControlKind kDeviceKinds[] = {
    {.className = "WFIPhone",
        .create = make<WFIPhone>,
        .skinClass = "WFIPhoneSkin",
        .createSkin = makeSkin<WFIPhoneSkin>},
    {.className = "WFIPhoneKeyboard",
        .create = make<WFIPhoneKeyboard>,
        .skinClass = "WFIPhoneKeyboardSkin",
        .createSkin = []() -> UISkin* {
            // The sizes are upright first, then turned. They repeat those of WFIPhoneKeyboard and
            // of the registered pictures, so a change has to be made in all three places. The name
            // is the common beginning of the two picture names.
            return new WFKeyboardSkin(u"wf_iphone_keyboard"_qs, {227, 160}, {344, 114});
        }},
    {.className = "WFIPad", .create = make<WFIPad>, .skinClass = "WFIPadSkin", .createSkin = makeSkin<WFIPadSkin>},
    {.className = "WFIPadKeyboard",
        .create = make<WFIPadKeyboard>,
        .skinClass = "WFIPadKeyboardSkin",
        .createSkin = []() -> UISkin* {
            // These sizes likewise match WFIPadKeyboard and its two pictures.
            return new WFKeyboardSkin(u"wf_ipad_keyboard"_qs, {366, 136}, {472, 163});
        }},
};

} // namespace

namespace DeviceKinds {

void install(ControlFactory& factory)
{
    // The pictures are registered first, so they are in place before a control of these kinds can
    // be created.
    DevicePictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kDeviceKinds);
}

} // namespace DeviceKinds
