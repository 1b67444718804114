#pragma once

#include "base/XmlNode.h"
#include "ui/props/PropertiesSection.h"

#include <QList>
#include <QString>

class AppSkinButton;
class AppSkinTextInput;
class CustomDropDown;
class QLabel;

/// The top section of the properties panel: a drop-down of the controls of the shown screen (or of the open
/// group or master), by their component names, and an editor of the chosen control's name, tooltip and notes.
///
/// Picking a row selects that control on the canvas; a single selected control is the row shown. Each
/// committed field is one notes change of the chosen control, stored escaped. A master instance shows and
/// edits the notes of its master.
class NotesProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit NotesProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    int sectionHeight() const override;
    /// Commits a field still being typed, to the control that it shows.
    void commitPendingEdits() override;

    /// Opens or closes the editor of the three fields.
    void showEditOptions(bool open);
    bool isEditorOpen() const { return editorOpen; }

    /// The listed controls: copies of their elements with `displayName`, sorted by it.
    const QList<XmlNode>& objectList() const { return rows; }
    int chosenIndex() const { return chosen; }
    CustomDropDown* dropDown() const { return uiDropDown; }
    AppSkinButton* editButton() const { return btnEdit; }
    /// The field of "name", "tooltip" or "desc".
    AppSkinTextInput* field(const QString& attribute) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Field {
        QString attribute;
        QLabel* label;
        AppSkinTextInput* input;
    };
    void rebuildList();
    void rowPicked();
    void refreshFields();
    void commitField(const Field& field);
    /// The notes element shown for a row: the master's for a master instance, else the row's own.
    XmlNode notesOf(const XmlNode& row) const;
    QString chosenId() const;

    CustomDropDown* uiDropDown = nullptr;
    AppSkinButton* btnEdit = nullptr;
    AppSkinButton* btnClose = nullptr;
    QList<Field> fields;
    QList<XmlNode> rows;
    int chosen = -1;
    bool editorOpen = false;

    struct Change {
        QString id;
        QString attribute;
        QString value;
        friend bool operator==(const Change&, const Change&) = default;
    };
    Change lastChange;
};
