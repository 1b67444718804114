/*
 * Opens a group on the screen for editing in place and closes it again. Opening lays a veil over
 * the controls and lifts the group above it; closing removes the veil, puts the group back in
 * element order, pushes master changes and tells the host. One group at most is open, so opening
 * another closes the first.
 */
#include "view/Page.h"

#include "view/MasterLinks.h"
#include "view/PageHost.h"
#include "view/ScopeEditContainer.h"
#include "view/ViewSupport.h"
#include "view/WFGroupControl.h"

using ViewSupport::host;

WFGroupControl* Page::uiGroupEditor() const
{
    return groupEditor;
}

void Page::editGroupControl(WFGroupControl* group)
{
    if (!group || !holder || group->parentObject() != holder)
        return;
    if (!PageHosting::instance().isEditPermission())
        return;
    if (groupEditor)
        showModalBG(false);
    // Set before the veil is made, as `showModalBG` hands this group to it.
    groupEditor = group;
    if (PageHost* shell = host())
        shell->updateScope(group->xmlData(), true);
    showModalBG(true);
    group->removeDoubleClickEvent();
    group->setMouseEnabled(false);
    group->setMouseChildren(true);
    // The element's own place, not a pane index, is where the group goes back.
    groupEditorIndex = holder->childIndex(group);
    // The veil was added last, so the group has to move above it.
    holder->addChildAt(group, -1);
}

void Page::showModalBG(bool show)
{
    if (show == isModalBGShown())
        return;
    if (show) {
        ensureHolder();
        overlay = new ScopeEditContainer;
        overlay->setSize(width(), height());
        overlay->setScopeTarget(this);
        overlay->setUiScopeEditor(groupEditor);
        holder->addChild(overlay);
        return;
    }
    resetStates();
    overlay->removeAllItems();
    if (holder)
        holder->removeChild(overlay);
    // Deferred because the call may come from the veil's own double-click listener, which is still
    // running.
    overlay->deleteLater();
    overlay = nullptr;
    if (!groupEditor)
        return;
    QPointer<WFGroupControl> group = groupEditor;
    group->resetDimensions();
    group->setMouseEnabled(true);
    group->setMouseChildren(false);
    group->setIsEditable(false);
    group->addDoubleClickEvent();
    // Cleared before `restack`, which leaves out the open group; the local pointer keeps it for
    // the steps after.
    groupEditor = nullptr;
    groupEditorIndex = -1;
    restack();
    MasterLinks::pushMasterChanges(group);
    if (PageHost* shell = host())
        shell->updateScope({}, false);
}

void Page::restack()
{
    ViewItems::restackByElements(holder, groupEditor.data());
}
