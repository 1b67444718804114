#pragma once

#include "controls/core/SlotScrollBar.h"
#include "controls/core/WFBase.h"
#include "controls/core/WFLabelBase.h"

#include <QMetaObject>
#include <QPointer>

class ControlFactory;
class UITextInput;
class WFButton;

/// "TextInput": the data label as static text in edit mode, and in preview a live one-line field (`textDisplay`)
/// that a viewer can type into. Nothing typed reaches the element; edit mode brings back the label and the
/// stored `state` ("disabled", "focused" or plain), and with it the enabled state. An emptied field shows
/// `defaultText` again when it loses the focus. Skin states: "focused", "disabled", "normal".
class WFTextInput : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFTextInput(QGraphicsItem* parent = nullptr);
    ~WFTextInput() override;

    QString state() const { return strState; }
    void setState(const QString& value);
    QString defaultText;
    UITextInput* textDisplay() const { return field; }

    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void removeAllItems() override;
    /// Opens the in-place editor over the label: as wide as the field inside its paddings while the label is
    /// empty, else as its first line while autosized.
    void startEditText(int index = -1) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void styleChanged(const QString& name) override;
    QSize naturalSize(const Paddings& padding) override;
    void updateDisplayList(double width, double height) override;
    void modeChanged(const QString& previous, const QString& current) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    /// The label part's text without markup, as the live field shows it.
    QString shownLabel() const;
    /// Puts the label's text into the live field and shows the part that the mode asks for.
    virtual void showForMode(bool preview);
    virtual void focusChanged(bool focused);
    virtual void placeField(double width, double height);
    bool usesPlaceholder() const { return !defaultText.isEmpty(); }

    QString strState;
    QString savedState;
    QPointer<UITextInput> field;

private:
    void watchFocus(bool on);

    QMetaObject::Connection focusWatch;
    bool fieldFocused = false;
};

/// The password field: its text masked, in both modes; the live field takes touches only in preview, and a
/// preview never shows a placeholder.
class WFPassword : public WFTextInput {
    Q_OBJECT
public:
    explicit WFPassword(QGraphicsItem* parent = nullptr);

protected:
    void commitProperties() override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void showForMode(bool preview) override;
    /// The masked field stays centred at its own width.
    void placeField(double, double) override { }

private:
    void mask();
};

/// "SearchBox": a text input with a search icon, "Search..." as the text of an emptied field.
class WFSearchBox : public WFTextInput {
    Q_OBJECT
public:
    explicit WFSearchBox(QGraphicsItem* parent = nullptr);
};

/// "TextArea": a multi-line text input with an optional vertical scroll bar (`scrollbar`), sized to its first
/// line while autosized.
class WFTextArea : public WFTextInput {
    Q_OBJECT
public:
    explicit WFTextArea(QGraphicsItem* parent = nullptr);

    bool vScrollBar() const { return scrollBar.isOn(); }
    void setVScrollBar(bool value);
    int vScrollBarPosition() const { return scrollBar.position(); }
    void setVScrollBarPosition(int value);
    WFBase* scrollBarView() const { return scrollBar.bar(); }

    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void commitProperties() override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    QSize naturalSize(const Paddings& padding) override;
    void updateDisplayList(double width, double height) override;

private:
    SlotScrollBar scrollBar{SlotScrollBar::Fit::RightEdge};
};

/// "Numeric Stepper": a value field (`textDisplay`, a text input) and two buttons that step the shown value in
/// preview; edit mode shows the stored value again. The value is the data label.
class WFNumericStepper : public WFSimpleControlBase {
    Q_OBJECT
public:
    explicit WFNumericStepper(QGraphicsItem* parent = nullptr);

    QString label() const { return strLabel; }
    void setLabel(const QString& text);
    double minimum;
    double maximum;
    double step = 1;
    WFTextInput* textDisplay() const { return field; }
    /// Steps the shown value up or down, as a button tap in preview does.
    void stepBy(int direction);

    void setData(const QList<XmlNode>& data) override;
    QString getWFProperty(const QString& name) const override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void setMode(const QString& mode) override;
    void removeAllItems() override;

protected:
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override;
    void removeEditEvents() override;
    void modeChanged(const QString& previous, const QString& current) override;

private:
    void listenToButtons(bool on);

    QString strLabel;
    QString savedLabel;
    QPointer<WFTextInput> field;
    QPointer<WFButton> increment;
    QPointer<WFButton> decrement;
    int incrementListener = 0;
    int decrementListener = 0;
};

namespace FieldKinds {

/// Registers the field kinds, their skins and their pictures.
void install(ControlFactory& factory);

} // namespace FieldKinds
