/*
 * Opens a nested group for editing inside its parent and closes it again. A double tap reaches the
 * group, which asks its parent group, or the page at the top level, to open it. editGroupControl
 * records the child and puts an overlay in place; showModalBG(false) undoes this and passes
 * changes on to master links. The overlay and editedChild together hold the open state.
 */
#include "view/WFGroupControl.h"

#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "toolkit/UIScene.h"
#include "view/MasterLinks.h"
#include "view/Page.h"
#include "view/PageHost.h"
#include "view/ScopeEditContainer.h"
#include "view/ViewSupport.h"

using ViewSupport::host;

namespace {

const QString& kPreview = WFConstants::STR_APP_STATE_PREVIEW;

} // namespace

void WFGroupControl::addDoubleClickEvent()
{
    // The handle is non-zero while a listener is registered, so repeated calls don't add a second
    // one.
    if (doubleTapListener)
        return;
    doubleTapListener = addEventListener(QString::fromLatin1(PointerEvents::DOUBLE_CLICK), [this](UIEvent& event) {
        // Stopped here so that an enclosing group doesn't answer the same double tap.
        event.stopPropagation();
        onDoubleTap();
    });
}

void WFGroupControl::removeDoubleClickEvent()
{
    if (doubleTapListener)
        removeEventListener(doubleTapListener);
    doubleTapListener = 0;
}

void WFGroupControl::onDoubleTap()
{
    if (strMode == kPreview || !element || !page || !PageHosting::instance().isEditPermission())
        return;
    // A group inside a container, or a locked one, doesn't open.
    if (WFControlModel::isParentContainer(element) || xmlTransform().attribute(u"isLocked") == u"true")
        return;
    if (WFGroupControl* parentGroup = uiParentGroup())
        parentGroup->editGroupControl(this);
    else if (parentObject() == page->uiControlsContainer())
        page->editGroupControl(this);
}

void WFGroupControl::editGroupControl(WFGroupControl* child)
{
    if (!child || child->parentObject() != this || !PageHosting::instance().isEditPermission())
        return;
    if (PageHost* shell = host())
        shell->clearSelection();
    // Must be set before the overlay is shown, which takes it as its editor. The child is added
    // again only once the overlay is in place.
    editedChild = child;
    editedChildIndex = childIndex(child);
    if (PageHost* shell = host())
        shell->updateScope(child->xmlData(), true);
    showModalBG(true);
    child->removeDoubleClickEvent();
    // The pointer now reaches the group's members rather than the group as a whole; closing
    // reverses both settings.
    child->setMouseEnabled(false);
    child->setMouseChildren(true);
    addChildAt(child, -1);
}

void WFGroupControl::showModalBG(bool show)
{
    // A call that changes nothing ends here, so unGroup can close a scope without asking whether
    // one is open.
    if (show == isModalBGShown())
        return;
    if (show) {
        overlay = new ScopeEditContainer;
        overlay->setSize(width(), height());
        overlay->setScopeTarget(this);
        overlay->setUiScopeEditor(editedChild);
        addChild(overlay);
        return;
    }
    overlay->removeAllItems();
    removeChild(overlay);
    overlay->deleteLater();
    overlay = nullptr;
    // A second pointer is needed because editedChild is cleared before the work on the child is
    // done.
    QPointer<WFGroupControl> child = editedChild;
    if (!child)
        return;
    child->resetDimensions();
    editedChild = nullptr;
    editedChildIndex = -1;
    // Without an excluded view, the lifted child returns to the place its element has in the
    // document.
    ViewItems::restackByElements(this);
    child->setMouseEnabled(true);
    child->setMouseChildren(false);
    child->setIsEditable(false);
    child->addDoubleClickEvent();
    if (PageHost* shell = host())
        shell->updateScope(child->xmlData(), false);
    MasterLinks::pushMasterChanges(child);
}
