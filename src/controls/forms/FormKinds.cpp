/*
 * Turns stored or edited properties into the size, text, colours and bar width of the banner,
 * captcha and progress bar, and registers four kinds with their skins. For the banner and the
 * progress bar, a property arrives through `setWFAdvancedProperty` or `acceptAdvancedProperty`,
 * and both end in the same setters. A setter stores the value first and then asks for a later
 * update, because the skin part that shows it may not exist yet. `partAdded` keeps a pointer to
 * the part and brings it up to date, and `partRemoved` clears that pointer.
 */
#include "controls/forms/FormKinds.h"

#include "base/Numbers.h"
#include "controls/core/ControlFactory.h"
#include "controls/forms/ColorPicker.h"
#include "controls/forms/FormPictures.h"
#include "controls/forms/FormSkins.h"
#include "controls/forms/TagCloud.h"
#include "model/vocab/WFConstants.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UITextLabel.h"

#include <QCursor>

#include <cmath>

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// Gives the size and its lower and upper limits the same number, so "468x60" writes 468 to all
// three width attributes and 60 to all three height attributes. Only the first node is written;
// with an empty list nothing happens.
void pinTransform(const QList<XmlNode>& transforms, double width, double height)
{
    if (transforms.isEmpty())
        return;
    XmlNode transform = transforms.first();
    for (const char* name : {"width", "minwidth", "maxwidth"})
        transform.setAttribute(QString::fromLatin1(name), Numbers::format(width));
    for (const char* name : {"height", "minheight", "maxheight"})
        transform.setAttribute(QString::fromLatin1(name), Numbers::format(height));
}

} // namespace

// Banner.

void WFBanner::setBannerSize(const QString& text)
{
    strSize = text;
    sizeChanged = true;
    // The split is case-sensitive and must give exactly two parts: "468x60" gives 468 and 60,
    // while "468", "468X60" and "1x2x3" leave both numbers NaN and so fail the test below.
    const QStringList sides = text.split(u'x');
    const double width = sides.size() == 2 ? Numbers::parse(sides[0].trimmed(), qQNaN()) : qQNaN();
    const double height = sides.size() == 2 ? Numbers::parse(sides[1].trimmed(), qQNaN()) : qQNaN();
    // Only two positive numbers name a size; anything else keeps the size the banner has.
    if (std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0 && width <= 4095 && height <= 4095) {
        setSize(width, height);
        pinTransform(xmlTransform, width, height);
    }
    // Also needed when the size was refused, since the label shows the text as it was given, even
    // if it names no size.
    invalidateProperties();
}

void WFBanner::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFSimpleControlBase::setWFAdvancedProperty(name, value, type);
    if (name == u"size")
        setBannerSize(valueText(value));
}

bool WFBanner::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    // The name is handled here and not passed on to the base class, unlike in
    // `setWFAdvancedProperty`, where the base class sees every name first.
    if (name == u"size") {
        setBannerSize(propertyText(value));
        return true;
    }
    return WFSimpleControlBase::acceptAdvancedProperty(name, value);
}

void WFBanner::partAdded(const QString& name, QGraphicsItem* part)
{
    WFSimpleControlBase::partAdded(name, part);
    if (name != u"labelDisplay")
        return;
    labelPart = dynamic_cast<UITextLabel*>(part);
    if (!labelPart)
        return;
    SkinUtil::updateTextStyles(labelPart, this);
    // The text may have been set before this label existed. `commitProperties` drops its flag even
    // without a label, so the stored text has to be put in here.
    labelPart->setText(strSize);
}

void WFBanner::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"labelDisplay")
        labelPart = nullptr;
    WFSimpleControlBase::partRemoved(name, part);
}

void WFBanner::commitProperties()
{
    WFSimpleControlBase::commitProperties();
    if (sizeChanged && labelPart)
        labelPart->setText(strSize);
    // Cleared with or without a label; a label that comes later gets its text in `partAdded`.
    sizeChanged = false;
}

void WFBanner::styleChanged(const QString& name)
{
    WFSimpleControlBase::styleChanged(name);
    // The size text follows the banner's text styles when they are edited later.
    if (labelPart && SkinUtil::isTextStyleChange(name))
        SkinUtil::updateTextStyles(labelPart, this);
}

// Captcha.

void WFCaptcha::setMode(const QString& mode)
{
    WFSimpleControlBase::setMode(mode);
    // Either part may be missing while no skin is attached, hence the test in the loop.
    // `styleInner` hands the mode to a part that arrives later.
    for (WFBase* inner : {field.data(), button.data()}) {
        if (inner)
            inner->setMode(mode);
    }
    if (!button)
        return;
    // The captcha's own tap listener reports the action for a tap on the button as well; the button only
    // shows that it can be tapped.
    if (mode == WFConstants::STR_APP_STATE_PREVIEW && hasEvents())
        button->setCursor(Qt::PointingHandCursor);
    else
        button->unsetCursor();
}

void WFCaptcha::styleChanged(const QString& name)
{
    WFSimpleControlBase::styleChanged(name);
    for (WFBase* inner : {field.data(), button.data()})
        SkinUtil::setInnerStyle(name, getStyle(name), inner);
}

// Brings a newly added part up to the captcha's present state: background and text styles, style
// name and mode. Later style edits reach it one at a time through `styleChanged`. An empty mode is
// not passed on, so the part then keeps its own.
void WFCaptcha::styleInner(WFBase* inner)
{
    SkinUtil::updateBGStyles(inner, this);
    SkinUtil::updateTextStyles(inner, this);
    inner->setStyleName(styleName());
    if (!mode().isEmpty())
        inner->setMode(mode());
}

void WFCaptcha::partAdded(const QString& name, QGraphicsItem* part)
{
    WFSimpleControlBase::partAdded(name, part);
    if (name == u"textDisplay")
        field = dynamic_cast<WFBase*>(part);
    else if (name == u"btnContinue")
        button = dynamic_cast<WFBase*>(part);
    else
        return;
    // Cast again because `part` is still a plain graphics item here; a part of another type leaves
    // the pointer null and is not styled.
    if (auto* inner = dynamic_cast<WFBase*>(part))
        styleInner(inner);
}

void WFCaptcha::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"textDisplay")
        field = nullptr;
    else if (name == u"btnContinue")
        button = nullptr;
    WFSimpleControlBase::partRemoved(name, part);
}

// Progress bar.

void WFProgressBar::setPosition(double value)
{
    if (value == dblPosition)
        return;
    dblPosition = value;
    invalidateDisplayList();
}

void WFProgressBar::setProgressBarType(const QString& type)
{
    strType = type;
    // There is no test for an unchanged type, so setting the same one again goes through the skin
    // update too.
    SkinUtil::updateControlSkin(this);
}

void WFProgressBar::setIndeterminate(bool value)
{
    boolIndeterminate = value;
    invalidateSkinState();
}

// A position of 50 on a control 200 wide gives 100, and 150 gives 300, past the right edge. An
// infinite or NaN position gives 0.
double WFProgressBar::barWidth() const
{
    return std::isfinite(dblPosition) ? dblPosition * width() / 100 : 0;
}

void WFProgressBar::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFSimpleControlBase::setWFAdvancedProperty(name, value, type);
    if (name == u"position")
        setPosition(Numbers::parse(valueText(value).trimmed(), dblPosition));
    else if (name == u"progressBarType")
        setProgressBarType(valueText(value));
}

bool WFProgressBar::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"position") {
        const double number = propertyNumber(value);
        setPosition(std::isfinite(number) ? number : 50);
        return true;
    }
    if (name == u"progressBarType") {
        setProgressBarType(propertyText(value));
        return true;
    }
    if (name == u"indeterminate") {
        setIndeterminate(propertyBool(value));
        return true;
    }
    return WFSimpleControlBase::acceptAdvancedProperty(name, value);
}

void WFProgressBar::partAdded(const QString& name, QGraphicsItem* part)
{
    WFSimpleControlBase::partAdded(name, part);
    if (name != u"content")
        return;
    bar = dynamic_cast<UIComponent*>(part);
    if (!xmlAdvancedProperties.isEmpty()) {
        // An absent attribute reads as 0, a text that is no number as half full.
        const QString stored = xmlAdvancedProperties.first().attribute(u"position").trimmed();
        // Replaces whatever position was held before the part arrived. "30" gives 30, an empty or
        // missing attribute 0, and "abc" 50. The field is written directly, so the redraw is
        // requested below.
        dblPosition = stored.isEmpty() ? 0 : Numbers::isNumeric(stored) ? Numbers::parse(stored) : 50;
    }
    invalidateDisplayList();
}

void WFProgressBar::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"content")
        bar = nullptr;
    WFSimpleControlBase::partRemoved(name, part);
}

void WFProgressBar::updateDisplayList(double width, double height)
{
    WFSimpleControlBase::updateDisplayList(width, height);
    if (bar && width > 0)
        bar->setWidth(std::clamp(barWidth(), -1e6, 1e6));
}

namespace {

// Each row ties a control's class name and maker function to those of its skin, so a new kind
// needs all four entries.
const ControlKind kFormKinds[] = {
    {.className = "WFBanner",
        .create = make<WFBanner>,
        .skinClass = "WFBannerSkin",
        .createSkin = makeSkin<WFBannerSkin>},
    {.className = "WFCursor",
        .create = make<WFCursor>,
        .skinClass = "WFCursorSkin",
        .createSkin = makeSkin<WFCursorSkin>},
    {.className = "WFTagCloud",
        .create = make<WFTagCloud>,
        .skinClass = "WFTagCloudSkin",
        .createSkin = makeSkin<WFTagCloudSkin>},
    {.className = "WFColorPicker",
        .create = make<WFColorPicker>,
        .skinClass = "WFColorPickerSkin",
        .createSkin = makeSkin<WFColorPickerSkin>},
};

} // namespace

namespace FormKinds {

// The pictures go to the registry's own instance and the kinds to the factory passed in, so
// calling this for a second factory adds the same picture names again.
void install(ControlFactory& factory)
{
    FormPictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kFormKinds);
}

} // namespace FormKinds
