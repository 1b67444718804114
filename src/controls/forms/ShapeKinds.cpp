/*
 * Implements the shape control and registers it with the stamp, the modal screen and the
 * horizontal rule. Property values arrive by two routes, setWFAdvancedProperty() and
 * acceptAdvancedProperty(), and end in the same setters, which store the text and have the skin
 * read it back from the control. Layout then runs the other way: the control asks its skin for the
 * icon part and works out its natural size from it.
 */
#include "controls/forms/ShapeKinds.h"

#include "controls/core/ControlFactory.h"
#include "controls/core/IconPart.h"
#include "controls/forms/ShapePictures.h"
#include "controls/forms/ShapeSkins.h"
#include "controls/media/MediaSkins.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"

// Shape.

WFShape::WFShape(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    setStyle(u"paddingLeft"_qs, 5.0);
    setStyle(u"paddingRight"_qs, 5.0);
    isPaddingReq = false;
    setIsNativeCheckReq(false);
}

void WFShape::setShapeType(const QString& value)
{
    strShapeType = value;
    SkinUtil::updateControlSkin(this);
}

void WFShape::iconChanged()
{
    // An icon can be set before there is a skin; the strings are kept and the skin reads them in
    // its own updateSkin().
    if (skin())
        SkinUtil::updateSkinIcon(skin());
    invalidateSize();
    invalidateDisplayList();
}

void WFShape::setIcon(const QString& value)
{
    strIcon = value;
    iconChanged();
}

void WFShape::setIconSize(const QString& value)
{
    strIconSize = value;
    iconChanged();
}

void WFShape::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    // The base class handles the value first, because the skin's updateIcon() asks the control for
    // `iconColor`, which has no field here.
    WFLabelBase::setWFAdvancedProperty(name, value, type);
    if (name == u"shapeType")
        setShapeType(valueText(value));
    else if (name == u"icon")
        setIcon(valueText(value));
    else if (name == u"iconSize")
        setIconSize(valueText(value));
    else if (name == u"iconColor")
        iconChanged();
}

bool WFShape::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"shapeType")
        setShapeType(propertyText(value));
    else if (name == u"icon")
        setIcon(propertyText(value));
    else if (name == u"iconSize")
        setIconSize(propertyText(value));
    else
        return WFLabelBase::acceptAdvancedProperty(name, value);
    return true;
}

void WFShape::updateDisplayList(double width, double height)
{
    WFLabelBase::updateDisplayList(width, height);
    const CustomLabel* label = labelDisplay();
    if (!label)
        return;
    // A name alone takes no room: without a shape skin, or while that skin holds no icon part, the
    // icon counts as 0 wide and 0 high.
    const auto* shapeSkin = dynamic_cast<WFShapeSkin*>(skin());
    const IconPart* shown = shapeSkin && !strIcon.isEmpty() ? shapeSkin->iconSkin() : nullptr;
    // The icon is followed by the same gap of 5 that the skin leaves before the label.
    const double iconWidth = shown ? shown->width() + 5 : 0;
    const double iconHeight = shown ? shown->height() : 0;
    const Paddings padding = paddings();
    setNativeSize(padding.left + label->textLineWidth() + iconWidth + padding.right,
        padding.top + std::max(labelHeight(), iconHeight) + padding.bottom);
    setAutoSize();
}

namespace {

using ControlKinds::make;
using ControlKinds::makeSkin;

// The rule needs its own lambda because its skin takes a constructor argument, which the other
// three entries do without.
const ControlKind kShapeKinds[] = {
    {.className = "WFShape", .create = make<WFShape>, .skinClass = "WFShapeSkin", .createSkin = makeSkin<WFShapeSkin>},
    {.className = "WFStamp", .create = make<WFStamp>, .skinClass = "WFStampSkin", .createSkin = makeSkin<WFStampSkin>},
    {.className = "WFModalScreen",
        .create = make<WFModalScreen>,
        .skinClass = "WFModalScreenSkin",
        .createSkin = makeSkin<WFModalScreenSkin>},
    {.className = "WFHorizontalRule",
        .create = make<WFHorizontalRule>,
        .skinClass = "WFHorizontalRuleSkin",
        .createSkin = []() -> UISkin* { return new WFRuleSkin(true); }},
};

} // namespace

namespace ShapeKinds {

void install(ControlFactory& factory)
{
    ShapePictures::registerAll(PictureRegistry::instance());
    factory.registerKinds(kShapeKinds);
}

} // namespace ShapeKinds
