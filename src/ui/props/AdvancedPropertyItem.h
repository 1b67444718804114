#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

/// One row of the Advanced Properties section: a label and the editor that the descriptor of the component
/// defaults table names (button bar, drop-down, toggle, slider, stepper, colour swatch or push button).
///
/// It shows the value stored in the control's `advancedproperties`, and turns each edit into one advanced
/// property change of the panel's targets; a picture or icon property opens its chooser instead. It hides
/// itself (height 0) while another property makes it meaningless. It never writes the document itself.
class AdvancedPropertyItem final : public QWidget {
    Q_OBJECT

public:
    /// The editor kinds that descriptors name.
    enum class Kind { None, ButtonBar, DropDown, Toggle, ColorPicker, Slider, Stepper, Button };

    explicit AdvancedPropertyItem(QWidget* parent = nullptr);
    ~AdvancedPropertyItem() override;

    /// The descriptor items (the first one counts); builds the label and the editor.
    void setDataProvider(const QList<XmlNode>& items);
    QString property() const { return strProperty; }
    QString selectProperty() const { return strSelectProperty; }
    /// The control's live `advancedproperties` element, only read.
    void setXmlControl(const XmlNode& element) { xmlControl = element; }
    /// The stored value as text.
    QString data() const { return strData; }
    void setData(const QString& value) { strData = value; }

    /// Refreshes rows fed from the control's data, applies the visibility rules and shows the stored value.
    void resetValues();
    /// 42 units while shown, 0 while hidden.
    int itemHeight() const { return intHeight; }
    void removeAllItems();

    Kind kind() const { return editorKind; }
    QWidget* editor() const { return uiEditor; }
    /// The rows of a button bar or drop-down: their label and stored value.
    struct Row {
        QString label;
        QString data;
        QString icon;
    };
    const QList<Row>& rows() const { return editorRows; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createItems();
    void updateDataDependencies(bool forced);
    void installRows();
    void applyVisibility();
    void showValue();
    void commit();
    /// Gives a check box toggle the picture of its state.
    void showToggleState();
    /// The editor's value as text; empty when it holds none.
    QString editorValue() const;
    bool passesGapCheck(const QString& value);
    void send(const QString& prop, const QString& value);
    void setEditorNumber(double value);
    double sliderValue(int position) const;

    XmlNode descriptor;
    QString strProperty;
    QString strSelectProperty;
    QString strType;
    XmlNode xmlControl;
    QString strData;
    int intHeight = 0;

    Kind editorKind = Kind::None;
    QLabel* lblName = nullptr;
    QPointer<QWidget> uiEditor;
    QList<Row> editorRows;
    int editorWidth = 0;
    bool isCheckBoxToggle = false;
    /// A slider's range and step, which it holds as whole steps.
    double sliderMinimum = 0;
    double sliderStep = 1;
};
