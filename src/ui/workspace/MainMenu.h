#pragma once

#include "ui/workspace/CustomSearch.h"
#include "ui/workspace/WorkspaceMenus.h"

#include <QPointer>
#include <QWidget>

class AIRWebController;
class AppSkinButton;
class QLineEdit;

/// The bar across the top of the editing workspace: File menu, Undo and Redo, the document's name (renamed
/// in place by its owner), sketch mode, the component search, the View menu and Preview. It holds the open
/// document's name and opens the three pop-ups that hang below it.
class MainMenu final : public QWidget {
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent = nullptr);
    ~MainMenu() override;

    void setStorage(AIRWebController* controller);

    /// Holds the name and shows it without its document extension.
    void setDocName(const QString& name);
    /// The held name; null while it is "Untitled".
    QString getDocName() const;
    void enforcePermissions();
    void showDocMenu(bool shown);
    void updateOnlineStatus() { enforcePermissions(); }
    void enableUndoRedo(bool canUndo, bool canRedo);
    void resetSketchMode(bool sketchOn);
    void updatePageListSelection(bool shown);
    void clear();

    /// Ends an online rename that `onlineRenameRequested` started.
    void onlineRenameFinished(bool success);

    // Parts, for the workspace and for scripts.
    AppSkinButton* btnFileMenu = nullptr;
    AppSkinButton* btnUndo = nullptr;
    AppSkinButton* btnRedo = nullptr;
    QLineEdit* txtDocName = nullptr;
    AppSkinButton* btnSketchMode = nullptr;
    AppSkinButton* btnSearch = nullptr;
    AppSkinButton* btnView = nullptr;
    AppSkinButton* btnPreview = nullptr;

    MainMenuViewHide* viewMenu() const { return uiViewHideMenu; }
    CustomSearch* search() const { return uiSearch; }

    void openFileMenu(bool open);
    void openViewMenu(bool open);
    void openSearch(bool open);

Q_SIGNALS:
    void undoRequested();
    void redoRequested();
    void sketchModeRequested(bool on);
    void previewRequested();
    void fileCommand(FileCommand command);
    /// A row of the View menu was tapped, with its new state.
    void viewRowToggled(int row, bool on);
    /// The View menu was just built; its host presets its rows.
    void viewMenuOpened();
    /// The search delivered a kind.
    void controlChosen(const QString& name);
    /// The owner renamed an online document; the host sends it and answers `onlineRenameFinished`.
    void onlineRenameRequested(const QString& docId, const QString& newName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutBar();
    void placePopups();
    void commitName();
    void renameLocal(const QString& typed);
    void finishRename(bool success, const QString& typed, bool online);
    void closePopup(QPointer<QWidget>& popup, AppSkinButton* toggle);
    void addPopup(QWidget* popup, AppSkinButton* toggle);

    QPointer<AIRWebController> storage;
    QPointer<FileMenu> uiFileMenu;
    QPointer<MainMenuViewHide> uiViewHideMenu;
    QPointer<CustomSearch> uiSearch;
    QString strDocName;
    QString pendingName;
    bool waiting = false;
};
