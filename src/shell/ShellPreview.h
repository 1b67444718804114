#pragma once

#include "base/XmlNode.h"
#include "editor/Editor.h"
#include "operations/ForwardingCanvas.h"
#include "ui/comments/CommentsPanel.h"
#include "ui/comments/CommentsShell.h"

#include <QObject>
#include <QPointer>

#include <optional>

class CreateLayout;
class Preview;

/// The screen controller's share of preview mode: entering and leaving it, keeping the preview in step with
/// the screens, the screen-as-popup dialog, the comments panel and the comments part's writes.
class ShellPreview final : public QObject, public CommentsShell {
    Q_OBJECT

public:
    explicit ShellPreview(CreateLayout& layout);
    ~ShellPreview() override;

    Preview* preview() const;
    bool isPreviewMode() const;

    /// Enters the preview at that screen (on the next turn of the event loop), or moves the open one there.
    void showPreview(int index);
    /// Leaves the preview for the editor at the screen, zoom and position it had when the preview began.
    void removePreview();
    void updatePreviewPages();
    void updatePreviewDisplayPage();
    void showPageAsPopup(int index);
    void collaboratePreview(int index, int count);

    // What the comment views ask.
    void showCommentsPanel(Page* page, const QString& mode, CommentsPreview* preview, const XmlNode& thread) override;
    void updateCommentsPanel(const XmlNode& thread) override;
    void closeCommentsPanel(bool reset = true) override;
    /// Redraws the open comments panel's arrow to its anchor, after controls moved or changed size.
    void resetCommentsPanel();
    void setPreviewCommentsIcon(const XmlNode& thread, bool show = true) override;
    void menu_SaveComments() override;
    void resetFocus() override;
    bool isEditPermission() const override;

    CommentsPanel* commentsPanel() const { return panel; }

private:
    void enterPreview();
    void hideEditorView();

    CreateLayout& layout;
    int intPreviewPage = 0;
    std::optional<Editor::PageDetails> objEditorPageDetails;
    QPointer<CommentsPanel> panel;
};

/// The editor's operation canvas as the operations see it while a preview may hold a screen view: in preview
/// an operation changes the document without taking the view into the editor, and a change of the list of
/// screens reaches the preview too.
class PreviewAwareCanvas final : public ForwardingCanvas {
public:
    PreviewAwareCanvas(OperationCanvas& editorCanvas, ShellPreview& preview);

    void showScreen(int index, bool force = false, bool fade = false) override;
    void select(const QStringList& ids) override;
    void controlsChanged(int screenIndex, const ControlChanges& changes) override;
    void screensChanged() override;
    void closeCommentsPanel() override;
    void replayed() override;

private:
    ShellPreview& shell;
};
