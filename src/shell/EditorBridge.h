#pragma once

#include "editor/EditorHost.h"
#include "editor/EditorPageHost.h"
#include "ui/workspace/WorkspaceCanvas.h"

class Editor;
class NormalView;

/// Puts the properties panel, the edit toolbar and the gesture help into the workspace and lets them follow the
/// canvas.
void wireWorkspacePanels(NormalView& workspace, Editor& editor, WorkspaceCanvas& canvas);

/// What the canvas asks of the shell: the edit right, notifications, the busy overlay and the workspace.
class ShellEditorHost final : public EditorHost {
public:
    bool isEditPermission() const override;
    void updatePropToolBar(const QList<UIComponent*>& targets) override;
    void updateDimensionsViewer(const QString& text) override;
    void resetControlListIndex(bool scrollToTop) override;
    void addNewTip(const QString& key, const QList<TipOption>& options) override;
    void releaseShow() override;
    void askYesNo(const QString& alertKey, std::function<void(bool yes)> answer) override;
    void showProgressBar(const QString& text) override;
    void hideProgressBar() override;
    void removeModalBG() override;
    void enableModeProperty(bool multiple) override;
    void enablePaste(bool enabled) override;
    void updateLockStatus() override;
    void screensChanged() override;
    void sketchModeChanged(bool on) override;
    void showNewMaster() override;
    void updateMasterComponents() override;
    void showProperties(bool show, const QList<UIComponent*>& targets) override;
    void refreshProperties(const QList<UIComponent*>& targets) override;
    void operationComplete(bool release) override;
    /// Connects an online document to its collaborators.
    void documentRenderingComplete() override;
};

/// What the screen views ask of the shell beyond the canvas.
class ShellPageHost final : public EditorPageHost {
public:
    using EditorPageHost::EditorPageHost;

    /// An in-place text edit becomes an undoable text change.
    void textChanged(int pageNumber, const QStringList& controlIds, const QString& text, const QString& property,
        const QString& columnName, int rowIndex) override;
    void showIconPopup(UIComponent* iconView) override;
    void showImagePopup(const QString& controlId) override;
    void showPreview(int pageIndex) override;
    void showPageAsPopup(int pageIndex) override;
    void addNewTip(const QString& key) override;
    void showAlert(const QString& text, const QString& title) override;
    void openUrl(const QString& address) override;
    QList<XmlNode> commentThreads() const override;
    void selectCommentThread(const QString& refId) override;
};

/// The workspace's view of the canvas: the picked library control, the shown screen and whether it listens.
class ShellWorkspaceCanvas final : public WorkspaceCanvas {
public:
    explicit ShellWorkspaceCanvas(Editor& editor);

    void setSelectedControl(const XmlNode& control) override;
    XmlNode selectedControl() const override;
    void showHelpBubble(bool show) override;
    bool sketchMode() const override;
    void setSketchMode(bool on) override;
    void showProperties(bool show) override;
    void showGrid(bool show) override;
    void toggleMarkupComponents() override;
    void setActive(bool active) override;
    void changeViewPage(int index, bool fade) override;
    void createPage(const XmlNode& page) override;
    void deletePage(int index) override;
    void duplicatePage(int index) override;
    void renamePage(int index, const QString& name) override;
    void reorderPage(int from, int to) override;

private:
    Editor& editor;
};
