/*
 * Keeps calendars and the date chooser in step with their size, state and mode, and registers
 * their classes, skins and pictures. The calendar writes its size back to its stored transform on
 * each layout pass. The date chooser turns its `state` into a skin state, restores its label after
 * preview and takes its native size from that label.
 */
#include "controls/calendars/CalendarKinds.h"

#include "base/Numbers.h"
#include "controls/calendars/CalendarPictures.h"
#include "controls/calendars/CalendarSkins.h"
#include "controls/core/ControlFactory.h"
#include "model/vocab/WFConstants.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"

#include <cmath>

// Calendar.

void WFCalendar::updateDisplayList(double width, double height)
{
    WFBase::updateDisplayList(width, height);
    if (xmlTransform.isEmpty())
        return;
    XmlNode transform = xmlTransform.first();
    // Minimum and maximum take the same value as the size: at width 200 all three attributes read
    // 200, which leaves the stored size no slack.
    for (const char* name : {"width", "minwidth", "maxwidth"})
        transform.setAttribute(QString::fromLatin1(name), Numbers::format(width));
    for (const char* name : {"height", "minheight", "maxheight"})
        transform.setAttribute(QString::fromLatin1(name), Numbers::format(height));
}

// Date chooser.

WFDateChooser::WFDateChooser(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setStyle(u"paddingLeft"_qs, 5.0);
    setStyle(u"paddingRight"_qs, 40.0);
    setIsNativeCheckReq(false);
}

void WFDateChooser::setState(const QString& value)
{
    strState = value;
    // Any value but "disabled" enables the control, even an empty or unknown one. "focused" is
    // read back in `getCurrentSkinState`, so the value must be stored before the skin state is
    // invalidated.
    setControlEnabled(value != u"disabled");
    invalidateSkinState();
}

void WFDateChooser::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFLabelBase::setWFAdvancedProperty(name, value, type);
    if (name == u"state")
        setState(valueText(value));
}

bool WFDateChooser::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"state") {
        setState(propertyText(value));
        return true;
    }
    return WFLabelBase::acceptAdvancedProperty(name, value);
}

QString WFDateChooser::getCurrentSkinState() const
{
    if (strState == u"focused")
        return u"focused"_qs;
    return WFLabelBase::getCurrentSkinState();
}

void WFDateChooser::modeChanged(const QString& previous, const QString& current)
{
    WFLabelBase::modeChanged(previous, current);
    // The label is saved on entering preview and put back only on the way from preview to normal;
    // other mode changes leave it alone.
    if (current == WFConstants::STR_APP_STATE_PREVIEW)
        strPreviewLabel = label();
    else if (current == WFConstants::STR_APP_STATE_NORMAL && previous == WFConstants::STR_APP_STATE_PREVIEW)
        setLabel(strPreviewLabel);
}

void WFDateChooser::styleChanged(const QString& name)
{
    WFLabelBase::styleChanged(name);
    if (SkinUtil::isThemeStyleChange(name))
        invalidateDisplayList();
}

void WFDateChooser::updateDisplayList(double width, double height)
{
    WFLabelBase::updateDisplayList(width, height);
    const CustomLabel* part = labelDisplay();
    if (!part)
        return;
    const Paddings padding = paddings();
    // An explicit width wins, and NaN means that none is set. A label 60 wide with paddings of 5
    // and 40 gives a native size of 105 by 30.
    const double labelWidth = std::isnan(part->explicitWidth()) ? part->measuredWidth() : part->explicitWidth();
    setNativeSize(padding.left + labelWidth + padding.right, 30);
    setAutoSize();
}

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

const ControlKind kCalendarKinds[] = {
    {.className = "WFCalendar",
        .create = make<WFCalendar>,
        .skinClass = "WFCalendarSkin",
        .createSkin = makeSkin<WFCalendarSkin>},
    {.className = "WFIPhoneCalendar",
        .create = make<WFIPhoneCalendar>,
        .skinClass = "WFIPhoneCalendarSkin",
        .createSkin = makeSkin<WFIPhoneCalendarSkin>},
    {.className = "WFDateChooser",
        .create = make<WFDateChooser>,
        .skinClass = "WFDateChooserSkin",
        .createSkin = makeSkin<WFDateChooserSkin>},
};

} // namespace

namespace CalendarKinds {

void install(ControlFactory& factory)
{
    CalendarPictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kCalendarKinds);
}

} // namespace CalendarKinds
