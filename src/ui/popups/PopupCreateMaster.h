#pragma once

#include "components/CustomPanel.h"

#include <QString>

class CustomPanelButton;
class NameField;
class QLabel;

/// The "Create Master" dialog: asks for the name of a new master component made of the selected controls.
/// An empty name or the id of an existing master is refused with a notification and the dialog stays;
/// any other name is announced through `createMaster`, for the editor to build the master, and the dialog
/// closes.
class PopupCreateMaster final : public CustomPanel {
    Q_OBJECT

public:
    explicit PopupCreateMaster(QWidget* parent = nullptr);

    NameField* field() const { return nameField; }

    void closePopup() override;

Q_SIGNALS:
    /// The user asked for a master of this name; the editor checks the selection again and builds it.
    void createMaster(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void create();
    void refuse(const QString& alertKey);

    QLabel* prompt = nullptr;
    NameField* nameField = nullptr;
    CustomPanelButton* btnCreate = nullptr;
    CustomPanelButton* btnCancel = nullptr;
};
