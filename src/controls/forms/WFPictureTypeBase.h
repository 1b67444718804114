#pragma once

#include "controls/core/WFBase.h"

/// A simple control that shows one of a set of pictures, named by one advanced property (the cursor's
/// `cursorType`, the stamp's `stampType`); setting the property rebuilds the skin.
class WFPictureTypeBase : public WFSimpleControlBase {
    Q_OBJECT
public:
    WFPictureTypeBase(const QString& propertyName, const QString& defaultType, QGraphicsItem* parent = nullptr);

    QString pictureType() const { return strType; }
    void setPictureType(const QString& type);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;

private:
    QString strProperty;
    QString strType;
};
