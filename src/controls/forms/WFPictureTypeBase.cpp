/*
 * Keeps the picture type of a control whose property name is chosen by the subclass at
 * construction. Both property routes compare against that name and end in setPictureType(), which
 * stores the type before it updates the skin, since the skin reads it back.
 */
#include "controls/forms/WFPictureTypeBase.h"

#include "skinning/SkinUtil.h"

WFPictureTypeBase::WFPictureTypeBase(const QString& propertyName, const QString& defaultType, QGraphicsItem* parent)
    : WFSimpleControlBase(parent)
    , strProperty(propertyName)
    , strType(defaultType)
{
}

void WFPictureTypeBase::setPictureType(const QString& type)
{
    strType = type;
    SkinUtil::updateControlSkin(this);
}

void WFPictureTypeBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFSimpleControlBase::setWFAdvancedProperty(name, value, type);
    if (name == strProperty)
        setPictureType(valueText(value));
}

bool WFPictureTypeBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == strProperty) {
        setPictureType(propertyText(value));
        return true;
    }
    return WFSimpleControlBase::acceptAdvancedProperty(name, value);
}
