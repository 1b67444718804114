#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class UIComponent;

/// What the editor canvas needs of the workspace and the shell around it. The shell implements it; every
/// member has a quiet default, so a canvas in a test or without a workspace still edits.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    /// Whether the open document may be edited.
    virtual bool isEditPermission() const { return true; }
    /// Shows the readout over the canvas with the text; an empty text hides it.
    virtual void updateDimensionsViewer(const QString& text) { (void)text; }
    /// The selection, or the shown screen alone when nothing is selected, for the property toolbar and panel.
    virtual void updatePropToolBar(const QList<UIComponent*>& targets) { (void)targets; }
    /// Deselects the component library (scrolled back to the top when asked); the canvas drops the picked control.
    virtual void resetControlListIndex(bool scrollToTop) { (void)scrollToTop; }
    /// A keyed notification from the alert table, with option buttons (label and what a tap does).
    struct TipOption {
        QString label;
        std::function<void()> call;
    };
    virtual void addNewTip(const QString& key, const QList<TipOption>& options = {})
    {
        (void)key;
        (void)options;
    }
    /// Dismisses the notification being shown.
    virtual void releaseShow() { }
    /// The modal Yes/No box of the alert key; the answer arrives later, true for Yes.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a host keeps the answer until its box closes.
    virtual void askYesNo(const QString& alertKey, std::function<void(bool yes)> answer)
    {
        (void)alertKey;
        answer(false);
    }
    virtual void closeCommentsPanel() { }
    /// Shows the toolbar's multiple-selection indicator.
    virtual void enableModeProperty(bool multiple) { (void)multiple; }
    /// Enables or disables the toolbar's Paste button.
    virtual void enablePaste(bool enabled) { (void)enabled; }
    /// The busy overlay, which blocks every touch while it is shown.
    virtual void showProgressBar(const QString& text) { (void)text; }
    virtual void hideProgressBar() { }
    /// Removes the workspace's blank cover.
    virtual void removeModalBG() { }
    /// Every screen view exists and every picture of the document has loaded.
    virtual void documentRenderingComplete() { }
    /// The list of screens changed: the screens list and the preview rebuild.
    virtual void screensChanged() { }
    /// An edit ended: the new-document flag clears and, with release, queued notifications may show.
    virtual void operationComplete(bool release) { (void)release; }
    /// The lock flags of the selection changed: the edit toolbar's lock button follows.
    virtual void updateLockStatus() { }
    /// Opens the create-master dialog, whose Create button calls `Editor::doMasterCreate`.
    virtual void showNewMaster() { }
    /// A master source was added, changed or deleted: the library's list of masters follows.
    virtual void updateMasterComponents() { }
    /// Sketch mode went on or off: on hides the edit toolbar, the screens list and the library and shows the
    /// gesture help; off does the reverse. The main menu's sketch toggle follows.
    virtual void sketchModeChanged(bool on) { (void)on; }
    /// Shows or hides the properties panel for the targets: the selection, or the shown screen alone.
    virtual void showProperties(bool show, const QList<UIComponent*>& targets)
    {
        (void)show;
        (void)targets;
    }
    /// The targets of the properties panel (the selection, or the shown screen alone) changed under it, through a
    /// collaborator's edit: a panel that shows shows their new values, and leaves what the user is typing alone.
    virtual void refreshProperties(const QList<UIComponent*>& targets) { (void)targets; }
};

/// A pending drop of a control into a container: where it goes, in the container's inner coordinates.
struct NestingRecord {
    QString parentControlID;
    QString strNestedControlID;
    QStringList arrTargetsID;
    QList<QPointF> arrTargetBoundsAfterMove;
};

/// The container that a new control goes into, as the add operation takes it.
struct ContainerTarget {
    QString containerID;
    int index = -1;
    bool isOperation = true;
};

/// The edits that the canvas makes, each an undoable, shared operation of the operation log.
class ControlEdits {
public:
    virtual ~ControlEdits() = default;
    /// Moves the controls to the positions (each in its parent's coordinates), or into a container.
    virtual void moveControls(int pageNumber, const QStringList& ids, const QList<QPointF>& positions,
        const std::optional<NestingRecord>& insert)
        = 0;
    /// Resizes the controls to the rectangles (positions in the parents' coordinates, sizes in page units).
    virtual void scaleControls(int pageNumber, const QStringList& ids, const QList<QRectF>& bounds) = 0;
    /// Deletes the controls wherever they stand; nested ones from the container named.
    virtual void deleteControls(
        int pageNumber, const QStringList& ids, const std::optional<ContainerTarget>& container, const QString& scopeId)
        = 0;
    /// Switches automatic size of the controls on or off.
    virtual void setAutoSize(int pageNumber, const QStringList& ids, bool autoSize) = 0;
    /// Adds control elements to the screen, into a container, or into the open group scope.
    virtual void addControls(int pageNumber, const QList<XmlNode>& elements,
        const std::optional<ContainerTarget>& container, const QString& scopeId)
        = 0;
};
