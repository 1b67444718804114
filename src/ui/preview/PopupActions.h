#pragma once

#include "base/XmlNode.h"
#include "components/CustomPanel.h"
#include "model/actions/ActionUtil.h"

#include <QList>
#include <QWidget>

class AppSkinList;
class CustomPanelButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

/// The detail editor of the actions dialog: the fields of the copy's kind (a screen list, the alert title and
/// message, the address, or an explanation), written into the dialog's copy of the item.
class ActionType final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit ActionType(QWidget* parent = nullptr);

    XmlNode dataProvider() const { return copy; }
    void setDataProvider(const XmlNode& copy);
    void updateActionType();
    /// Writes the shown fields of the copy's kind into the copy.
    void saveAction();
    void removeAllItems() override;

    QLineEdit* headerField() const { return tiHeader; }
    QPlainTextEdit* messageArea() const { return taMessage; }
    AppSkinList* pageList() const { return listPages; }
    CustomPanelButton* duplicateButton() const { return btnDuplicatePage; }
    QLabel* caption() const { return lblHeader; }
    QList<ScreenListEntry> pages() const { return entries; }

Q_SIGNALS:
    /// Enter in the address or title field.
    void enterPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPageList(const QString& storedId);
    void duplicatePage();
    void layoutParts();

    XmlNode copy;
    QLabel* lblHeader = nullptr;
    QLineEdit* tiHeader = nullptr;
    QLabel* lblMessage = nullptr;
    QPlainTextEdit* taMessage = nullptr;
    AppSkinList* listPages = nullptr;
    CustomPanelButton* btnDuplicatePage = nullptr;
    QList<ScreenListEntry> entries;
};

/// The "Actions" dialog: the kind of action on the left, its details on the right. Every edit goes to the
/// dialog's own copy of the item; Save puts the copy in place of the item through one action change.
class PopupActions final : public CustomPanel {
    Q_OBJECT

public:
    explicit PopupActions(QWidget* parent = nullptr);

    XmlNode dataProvider() const { return copy; }
    /// Takes a copy of the item and shows its kind.
    void setDataProvider(const XmlNode& item);
    bool isListControl() const { return boolListControl; }
    void setIsListControl(bool value) { boolListControl = value; }
    int listIndex() const { return intListIndex; }
    void setListIndex(int value) { intListIndex = value; }

    void save();
    void closePopup() override;

    AppSkinList* actionsList() const { return listActions; }
    ActionType* detail() const { return actionType; }
    /// Chooses the kind at that row, as a tap does.
    void chooseKind(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    XmlNode copy;
    bool boolListControl = false;
    int intListIndex = 0;
    int intKindRow = -1;
    QList<ActionTableRow> arrActions;
    QLabel* lblSelectAction = nullptr;
    AppSkinList* listActions = nullptr;
    ActionType* actionType = nullptr;
    CustomPanelButton* btnSave = nullptr;
    CustomPanelButton* btnCancel = nullptr;
};
