#pragma once

#include "controls/core/WFLabelBase.h"
#include "controls/forms/WFPictureTypeBase.h"
#include "controls/media/MarkKinds.h"

#include <QPointer>

class ControlFactory;

/// "Geometric Shape": a label inside an outline that `shapeType` names ("circle", "rectangle", "star" ...),
/// with an optional icon before the text. Its natural size is the paddings (5 left and right) around the icon
/// and the label; the skin places both.
class WFShape : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFShape(QGraphicsItem* parent = nullptr);

    QString shapeType() const { return strShapeType; }
    /// Rebuilds the skin.
    void setShapeType(const QString& value);
    QString icon() const { return strIcon; }
    void setIcon(const QString& value);
    QString iconSize() const { return strIconSize; }
    void setIconSize(const QString& value);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void updateDisplayList(double width, double height) override;

private:
    void iconChanged();

    QString strShapeType = u"circle"_qs;
    QString strIcon;
    QString strIconSize;
};

/// "Stamp": the rubber stamp picture of `stampType` ("approved", "draft", "rejected" ...) over the control.
class WFStamp : public WFPictureTypeBase {
    Q_OBJECT
public:
    explicit WFStamp(QGraphicsItem* parent = nullptr)
        : WFPictureTypeBase(u"stampType"_qs, u"approved"_qs, parent)
    {
    }

    QString stampType() const { return pictureType(); }
};

/// "Modal Screen": a grey veil over what lies beneath it.
class WFModalScreen : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

/// "Horizontal Rule": a thin line across the control in its border colour; like the vertical rule, a stored
/// background colour moves into `borderColor`.
class WFHorizontalRule : public WFVerticalRule {
    Q_OBJECT
public:
    using WFVerticalRule::WFVerticalRule;
};

namespace ShapeKinds {

/// Registers the shape, the stamp, the modal screen and the horizontal rule with their skins and pictures.
void install(ControlFactory& factory);

} // namespace ShapeKinds
