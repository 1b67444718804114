#pragma once

#include "controls/core/WFButtonBase.h"

/// The toggle row that list, menu, tab and rating skins create for their items; its list decides its skin,
/// paddings and selection.
class WFToggleButton : public WFToggleButtonBase {
    Q_OBJECT
public:
    using WFToggleButtonBase::WFToggleButtonBase;
};

/// "CheckBox": a 13 x 13 box left of the label; a press in preview flips the tick, and edit mode shows the
/// stored selection again.
class WFCheckBox : public WFToggleButton {
    Q_OBJECT
public:
    explicit WFCheckBox(QGraphicsItem* parent = nullptr);

protected:
    void placeLabel(double width) override;
};

/// "RadioButton": a press in preview selects it and never clears it.
class WFRadioButton : public WFToggleButton {
    Q_OBJECT
public:
    explicit WFRadioButton(QGraphicsItem* parent = nullptr);

protected:
    void mouseDownHandler() override;
    void placeLabel(double width) override;
};

/// "Multiline Button": a push button whose label may run over several lines; "kerning" reaches the label.
class WFMultilineButton : public WFButtonBase {
    Q_OBJECT
public:
    explicit WFMultilineButton(QGraphicsItem* parent = nullptr);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    void placeLabel(double width) override;
};

/// "Pointy Button": a button with a point to the left or right (style "pointDirection": "left", "right" or
/// "center"), whose label turns white on a dark background unless a text colour was chosen.
class WFPointyButton : public WFButtonBase {
    Q_OBJECT
public:
    explicit WFPointyButton(QGraphicsItem* parent = nullptr);

    void setXmlData(const XmlNode& element) override;
    void setWFTextStyle(const QString& name, const QVariant& value) override;

protected:
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;

private:
    bool colorChosen = false;
};

/// "ON/OFF Switch": `state` "on" switches it on; a press in preview does not flip it.
class WFSwitch : public WFToggleButtonBase {
    Q_OBJECT
public:
    explicit WFSwitch(QGraphicsItem* parent = nullptr);

    QString state() const { return strState; }
    void setState(const QString& value);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    /// Double taps edit nothing: the switch shows its word, not a label.
    void addEditEvents() override { }
    /// The skin places its word by the state.
    void placeLabel(double) override { }

private:
    QString strState;
};
