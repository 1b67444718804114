#pragma once

#include "controls/core/WFBase.h"
#include "controls/core/WFLabelBase.h"

class ControlFactory;

/// "Calendar": a month sheet pinned to the size it has. Every layout pass writes its size into the transform's
/// size limits, so neither the frame nor the size fields can resize it; it shows no disabled look.
class WFCalendar : public WFBase {
    Q_OBJECT
public:
    using WFBase::WFBase;

protected:
    QString getCurrentSkinState() const override { return {}; }
    void updateDisplayList(double width, double height) override;
};

/// "iPhone Month Calendar": the phone's month view, its picture stretched to any size.
class WFIPhoneCalendar : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

/// "Date Chooser": a one-line date in a field with a calendar button at its right end. `state` "disabled"
/// disables it and "focused" draws the field in the selection colour. Its natural size is the text between
/// the paddings (5 and 40) by 30; preview never changes its text.
class WFDateChooser : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFDateChooser(QGraphicsItem* parent = nullptr);

    QString state() const { return strState; }
    void setState(const QString& value);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    QString getCurrentSkinState() const override;
    void modeChanged(const QString& previous, const QString& current) override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;

private:
    QString strState;
    QString strPreviewLabel;
};

namespace CalendarKinds {

/// Registers the calendars and the date chooser with their skins and pictures.
void install(ControlFactory& factory);

} // namespace CalendarKinds
