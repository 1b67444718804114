#pragma once

#include "ui/workspace/WorkspaceFrame.h"

#include <QList>

class AIRWebController;
class AppSkinButton;

/// The document commands of the File menu, which the screen controller runs.
enum class FileCommand { New, Save, SaveAs, SaveOnline, Share, PurgeRevisions, Import, Export, Close, Help };

/// The File menu: one labelled row per document command that the open document and the user's rights allow.
/// A press first announces `listClosed`, then `command`.
class FileMenu final : public WorkspacePopup {
    Q_OBJECT

public:
    explicit FileMenu(AIRWebController* storage, QWidget* parent = nullptr);

    /// Shows the rows that the rules allow and sizes the menu to them.
    void enforcePermissions();
    void showDocMenu(bool shown);
    /// The rows shown, top to bottom.
    QList<FileCommand> shownCommands() const;
    AppSkinButton* row(FileCommand command) const;

Q_SIGNALS:
    void listClosed();
    void command(FileCommand command);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutRows();

    AIRWebController* storage = nullptr;
    QList<std::pair<FileCommand, AppSkinButton*>> rows;
};

/// The View menu: toggles that show or hide the parts of the workspace and the canvas's aids. Each row reads
/// its state when the menu is built; a tap flips it, acts and closes the menu.
class MainMenuViewHide final : public WorkspacePopup {
    Q_OBJECT

public:
    enum class Row { Grid, Markups, Screens, Components, Properties, PropertiesToolbar, Help };

    explicit MainMenuViewHide(QWidget* parent = nullptr);

    AppSkinButton* row(Row which) const { return rows.at(int(which)); }
    void updatePageListSelection(bool shown);

Q_SIGNALS:
    /// A row was tapped; its new state.
    void rowToggled(Row which, bool on);
    void listClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<AppSkinButton*> rows;
};
