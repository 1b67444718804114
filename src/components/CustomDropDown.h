#pragma once

#include "components/AppSkin.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class AppSkinButton;
class AppSkinList;
class QStringListModel;

/// The application's drop-down: a toggle button that shows the choice and, while open, a list of rows in the
/// window's overlay layer.
///
/// Rows are the caller's: texts, records (`QVariantMap`, text under `labelField`) or XML elements
/// (`XmlNode`, attribute under `labelField` written "@name"). Choosing another row closes the list and emits
/// `customDropDownSelected` with it; setting `selectedIndex` from code emits nothing.
class CustomDropDown : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* EVENT_DROPDOWN_SELECTED = "CustomDropDownSelected";

    explicit CustomDropDown(QWidget* parent = nullptr);
    ~CustomDropDown() override;

    /// Shown while nothing is selected; a later non-empty prompt replaces the choice until it changes.
    QString prompt() const { return strPrompt; }
    void setPrompt(const QString& prompt);

    bool isOpen() const { return boolOpen; }
    void setOpen(bool open);

    /// Keeps the selection: set `selectedIndex` after the rows.
    QVariantList dataProvider() const { return rows; }
    void setDataProvider(const QVariantList& rows);

    int rowCount() const { return intRowCount; }
    void setRowCount(int count) { intRowCount = count; }
    QString labelField() const { return strLabelField; }
    void setLabelField(const QString& field) { strLabelField = field; }
    /// When set, gives the text of a row for the list and the button.
    void setLabelFunc(std::function<QString(const QVariant&)> func) { labelFunc = std::move(func); }
    QString buttonStyleName() const { return strButtonStyleName; }

    int selectedIndex() const { return intSelectedIndex; }
    /// -1 for none; the row becomes `selectedItem` when it exists.
    void setSelectedIndex(int index);
    QVariant selectedItem() const { return item; }
    /// Stores the row without touching `selectedIndex`.
    void setSelectedItem(const QVariant& row);

    /// The text of a row as the list and the button show it.
    QString labelOf(const QVariant& row) const;

    AppSkinButton* button() const { return btn; }
    /// The open list, or null.
    AppSkinList* list() const { return uiList; }

    QSize sizeHint() const override;

Q_SIGNALS:
    /// The user chose a row; `isOpen` is already false and `selectedIndex` holds the row's index.
    void customDropDownSelected(const QVariant& row);
    /// The open list has closed, whether a row was chosen or not.
    void listClosed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshButton();
    void openList();
    void closeList();
    void placeList();
    void rowTapped(int index);

    QString strPrompt;
    bool boolOpen = false;
    QVariantList rows;
    int intRowCount = 5;
    QString strLabelField = QStringLiteral("label");
    std::function<QString(const QVariant&)> labelFunc;
    QString strButtonStyleName = QStringLiteral("CustomDropDownListSkin");
    int intSelectedIndex = 0;
    QVariant item;

    AppSkinButton* btn = nullptr;
    QPointer<QWidget> uiPopup;
    AppSkinList* uiList = nullptr;
    QMetaObject::Connection layerConnections[2];
};
