#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QString>
#include <QWidget>

class AppSkinButton;
class AppSkinTextInput;

/// The strip of list-item options under a selected data row: indent, prefix and suffix icon, enabled,
/// selected and a suffix label. Only the widgets of the capabilities that the control kind declares exist.
///
/// Each change is one undoable data change of the item at `numRowIndex` on the panel's targets.
class DataMiscPropertyItem final : public QWidget {
    Q_OBJECT

public:
    /// What the control kind's defaults allow.
    struct Capabilities {
        bool hasIndent = false;
        bool hasPrefixIcon = false;
        bool hasPostfixIcon = false;
        bool hasEnabled = false;
        bool hasSelected = false;
        bool hasSuffixLabel = false;
        bool any() const
        {
            return hasIndent || hasPrefixIcon || hasPostfixIcon || hasEnabled || hasSelected || hasSuffixLabel;
        }
    };
    /// The capabilities of a kind, read from its row of the component defaults table.
    static Capabilities capabilitiesOf(const QString& kind);

    DataMiscPropertyItem(const Capabilities& capabilities, QWidget* parent = nullptr);

    /// The list item (a child of the panel's data copy); shows its values.
    void setDataProvider(const XmlNode& item);
    int numRowIndex = -1;
    /// Places the widgets over that width and takes the height they need.
    void layoutStrip(int width);
    int stripHeight() const { return intStripHeight; }
    void removeAllItems();
    /// Sends a suffix label still being typed.
    void commitPendingEdits();

    /// The widget of "indentRight", "indentLeft", "prefixIcon", "prefixClear", "suffixIcon", "suffixClear",
    /// "enabled" or "selected", or null.
    AppSkinButton* button(const QString& name) const;
    AppSkinTextInput* suffixLabelField() const { return txtSuffixLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Slot {
        QString name;
        QWidget* widget;
        bool separatorAfter;
    };
    AppSkinButton* addButton(const QString& name, const char* picture, bool toggle, bool separatorAfter);
    void indent(int step);
    void pickIcon(const QString& attribute);
    void clearIcon(const QString& attribute);
    void toggled(const QString& attribute, AppSkinButton* toggle);
    void commitSuffixLabel();
    void send(const QString& attribute, const QString& value);
    void placeWidgets();

    XmlNode dataItem;
    QList<Slot> slots_;
    AppSkinTextInput* txtSuffixLabel = nullptr;
    bool suffixChanged = false;
    QList<int> separators; ///< x and y of each separator line, in pairs
    int intStripHeight = 0;
};
