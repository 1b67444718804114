// The edit commands of the canvas: each checks its preconditions, prepares the elements and runs one
// operation of the operation log.

#include "base/GUID.h"
#include "base/XmlIO.h"
#include "editor/Editor.h"
#include "editor/EditorClipboard.h"
#include "editor/transform/TransformTool.h"
#include "model/DataHelper.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "operations/ControlTree.h"
#include "operations/GroupOperations.h"
#include "operations/MasterOperations.h"
#include "operations/PageOperations.h"
#include "operations/PropertyOperations.h"
#include "view/MasterComponent.h"

namespace {

// Sets both flags before doOperation, so that the operation already carries them when it runs. The
// defaults suit a user's own edit; doMasterUpdate, createPage and deletePage pass on what their
// caller chose.
void run(const std::shared_ptr<DocumentOperation>& operation, bool undoable = true, bool collaborative = true)
{
    operation->isUndoable = undoable;
    operation->isCollaboration = collaborative;
    operation->doOperation();
}

// One match is enough. createMasterControl and doMasterCreate use this to refuse a selection that
// would put a master inside a master.
bool isMasterBound(const XmlNode& element)
{
    return DataHelper::isValidMaster(element) || DataHelper::isParentMasterControl(element);
}

// Strips the id from the element and from the controls nested in it. The node is a handle to
// shared XML, so the caller's element changes although it is passed by value: hand in a copy, not
// an element of the document.
void removeIds(XmlNode element)
{
    element.removeAttribute(u"id");
    ControlTree::forEachNestedControl(element, [](XmlNode inner) {
        inner.removeAttribute(u"id");
        return false;
    });
}

} // namespace

void Editor::doCut()
{
    clip->doCut();
}

void Editor::doCopy()
{
    clip->doCopy();
}

void Editor::doPaste()
{
    clip->doPaste();
}

void Editor::doDuplicate()
{
    clip->doDuplicate();
}

void Editor::doGroup()
{
    const QList<XmlNode> selected = getSelectedAssetsXml();
    if (!host().isEditPermission() || selected.size() < 2)
        return;
    const XmlNode group = DataHelper::instance().createGroupXML(selected);
    // The group element is built from the selection first; a null result ends the command before
    // an operation is made. The operation then receives the group as XML text, not as the node.
    if (!group)
        return;
    run(std::make_shared<GroupControlsOperation>(currentPageNumber(), writeXmlString(group), strNestedScopeID()));
}

void Editor::doUnGroup()
{
    const QList<XmlNode> selected = getSelectedAssetsXml();
    const QStringList ids = getSelectedAssetsID();
    // The nodes and the ids come from two separate calls, so both counts are checked before either
    // list's first entry is used.
    if (!host().isEditPermission() || selected.size() != 1 || ids.size() != 1)
        return;
    // The null test must come before the attribute is read. A control without `isGroup` does not
    // compare equal to "true" and is left alone.
    if (!selected.first() || selected.first().attribute(u"isGroup") != u"true")
        return;
    run(std::make_shared<UnGroupControlsOperation>(currentPageNumber(), ids.first(), strNestedScopeID()));
}

// Serves both directions: `lock` false unlocks. Of the ids, the first alone is tested for being
// empty; the whole list goes to the operation.
void Editor::doLock(bool lock)
{
    const QStringList ids = getSelectedAssetsID();
    if (!host().isEditPermission() || ids.isEmpty() || ids.first().isEmpty())
        return;
    run(std::make_shared<LockControlOperation>(currentPageNumber(), ids, lock));
}

void Editor::doLayerChangeOp(const QList<PropertyChangeRecord>& changes)
{
    const QStringList ids = getSelectedAssetsID();
    if (!host().isEditPermission() || changes.isEmpty() || ids.isEmpty())
        return;
    run(std::make_shared<LayerChangeOperation>(currentPageNumber(), ids, changes, strNestedScopeID()));
}

// Creates nothing itself: it checks the selection and has the host show its new-master prompt. The
// element is made in doMasterCreate, which reads the selection and checks it again, as it may have
// changed by then.
void Editor::createMasterControl()
{
    const QList<XmlNode> selected = getSelectedAssetsXml();
    if (!host().isEditPermission() || selected.isEmpty())
        return;
    for (const XmlNode& element : selected) {
        // One bound element refuses the whole selection. A null element is passed over here,
        // whereas doMasterCreate answers it with the tip.
        if (element && isMasterBound(element)) {
            host().addNewTip(AlertKeys::MASTER_IN_MASTER);
            return;
        }
    }
    host().showNewMaster();
}

void Editor::doMasterCreate(const QString& name)
{
    const QList<XmlNode> selected = getSelectedAssetsXml();
    if (!host().isEditPermission() || selected.isEmpty())
        return;
    for (const XmlNode& element : selected) {
        if (!element || isMasterBound(element)) {
            host().addNewTip(AlertKeys::MASTER_IN_MASTER);
            return;
        }
    }
    const XmlNode master = DataHelper::instance().createMasterComponentXML(selected, name);
    if (!master)
        return;
    run(std::make_shared<MasterControlAddOperation>(currentPageNumber(), writeXmlString(master), strNestedScopeID()));
}

void Editor::breakMasterControl()
{
    const QList<UIComponent*> selected = getSelectedAssets();
    // Works on the views rather than the XML because the test is on the view's class. The cast
    // also gives null for a null view, so `id()` is read from a real MasterComponent.
    if (!host().isEditPermission() || selected.size() != 1 || !qobject_cast<MasterComponent*>(selected.first()))
        return;
    run(std::make_shared<MasterControlUngroupOperation>(
        currentPageNumber(), selected.first()->id(), strNestedScopeID()));
}

void Editor::doMasterUpdate(const XmlNode& element, bool undoable, bool collaborative)
{
    // Pushes that follow someone else's edit carry neither flag and need no right of their own.
    if ((undoable || collaborative) && !host().isEditPermission())
        return;
    // An update needs the id of the master it applies to, so an element that is not marked as a
    // master component, or has an empty `masterid`, is dropped without a tip.
    if (!element || element.attribute(u"isMasterComponent") != u"true" || element.attribute(u"masterid").isEmpty())
        return;
    run(std::make_shared<MasterControlUpdateOperation>(element), undoable, collaborative);
}

// Does not test the edit right, so a caller acting for the user has to do so first, as
// doDuplicatePage does. `added` runs through the operation's callback, whose JSON argument is
// ignored.
void Editor::createPage(const XmlNode& page, bool undoable, bool collaborative, std::function<void()> added, int index)
{
    if (!page)
        return;
    AddPageOperation::Callback callback;
    // An empty `added` leaves the callback empty too. Wrapped regardless, it would look callable
    // and throw std::bad_function_call when invoked.
    if (added)
        callback = [added = std::move(added)](const QJsonArray&) { added(); };
    run(std::make_shared<AddPageOperation>(page, std::move(callback), QJsonArray(), index), undoable, collaborative);
}

void Editor::appendShownPage(const XmlNode& page)
{
    if (!page)
        return;
    // The new screen's index travels with the add, so that the others are shown it as well.
    const int index = int(WFControlModel::instance().acPages.size());
    // The size was read before the add, so it is the position after the last page: with three
    // pages, numbered 0 to 2, the new one gets 3.
    run(std::make_shared<AddPageOperation>(page, AddPageOperation::showScreenCallback(), QJsonArray{index}));
}

// Without the edit right the page stays, but the selection is cleared in both cases.
void Editor::deletePage(int index, bool undoable, bool collaborative)
{
    if (host().isEditPermission())
        run(std::make_shared<DeletePageOperation>(index), undoable, collaborative);
    clearSelection();
}

void Editor::doDuplicatePage(int index, std::function<void()> added)
{
    if (!host().isEditPermission())
        return;
    // An index of -1 stands for the current page: with page 2 current, -1 copies page 2, while 0
    // copies the first page.
    const int source = index == -1 ? WFControlModel::instance().intCurrPageNum : index;
    const XmlNode original = DataHelper::instance().getPageByOrder(source);
    if (!original)
        return;
    // The deep copy keeps the removals and renaming below away from the original page in the
    // document.
    XmlNode copy = original.deepCopy();
    // Has to come before the new id is set, because it removes the page's own id as well. The
    // nested controls leave here without ids.
    removeIds(copy);
    copy.removeAttribute(u"action");
    copy.setAttribute(QStringLiteral("id"), GUID::create());
    copy.setAttribute(QStringLiteral("name"), QStringLiteral("Copy of ") + original.attribute(u"name"));
    // A caller that passes `added` decides what follows the add; otherwise the new page is shown
    // through appendShownPage.
    if (added)
        createPage(copy, true, true, std::move(added));
    else
        appendShownPage(copy);
}

void Editor::showProperties(bool show)
{
    // With nothing selected the current page's properties are meant. If there is no page either,
    // the host receives an empty list.
    QList<UIComponent*> targets = getSelectedAssets();
    if (targets.isEmpty() && uiCurrentPage)
        targets = {uiCurrentPage.data()};
    host().showProperties(show, targets);
}

void Editor::doAutosizeOperation(bool autoSize)
{
    // Switching automatic size is an edit like any other, so it needs the edit right.
    if (!host().isEditPermission() || frame->targetsID().isEmpty() || !controlEdits)
        return;
    controlEdits->setAutoSize(currentPageNumber(), frame->targetsID(), autoSize);
}

void Editor::doDelete()
{
    if (!host().isEditPermission() || isTextEditInProgress() || frame->targetsID().isEmpty() || !controlEdits)
        return;
    // `value(0)` gives a null node for an empty list, where `first()` would be invalid; the ids
    // checked above come from a different call.
    const XmlNode first = frame->targetsXml().value(0);
    std::optional<ContainerTarget> container;
    // The first target alone decides whether the deletion is reported as one inside a container.
    // The index stays -1 unless the parent's view is found and is a list control, whose selected
    // index is then used.
    if (first && WFControlModel::isParentContainer(first)) {
        const QString parentId = first.attribute(u"parentID");
        container = ContainerTarget{parentId, -1, true};
        const QList<UIComponent*> found = controlViewsById({parentId});
        if (auto* list = found.isEmpty() ? nullptr : dynamic_cast<IListControl*>(found.first()))
            container->index = list->selectedIndex();
    }
    // The ids are read from the frame here, so the selection is cleared afterwards.
    controlEdits->deleteControls(currentPageNumber(), frame->targetsID(), container, strNestedScopeID());
    clearSelection();
}
