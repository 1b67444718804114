/*
 * Takes an edit from its change in the XML to its finish: the canvas updates the views, groups
 * with newly measured members are fitted again, selection and completion follow, and the operation
 * is then stored and published. ControlOperation fills in the first step for edits on controls by
 * resolving ids to elements and handing them to `apply`. The default undo and redo take the same
 * path after `reverse`, with recording switched off. Canvas and publisher come from the shared
 * OperationServices, and the code runs without either.
 */
#include "operations/DocumentOperation.h"

#include "model/DataHelper.h"
#include "operations/ControlTree.h"
#include "operations/UndoRedoManager.h"

namespace {

/// The places of the members of each group to refit, as the XML holds them before the views measure them.
QList<QList<QRectF>> memberPlaces(const XmlNode& page, const QStringList& groups)
{
    QList<QList<QRectF>> places;
    for (const QString& id : groups) {
        QList<QRectF> members;
        for (const XmlNode& member : DataHelper::memberList(ControlTree::findControl(page, id)).elements())
            members.append(ControlTree::rectOf(member));
        // Each id adds an entry, even for a group without members, so index i means the same group
        // in `refit` and in both snapshots.
        places.append(members);
    }
    return places;
}

} // namespace

void DocumentOperation::doOperation()
{
    std::optional<Finish> finish = run();
    if (!finish)
        return;
    if (OperationCanvas* host = canvas()) {
        // Taken before controlsChanged lets the views measure. A later snapshot would equal the
        // one in refitGroups, and no group would be fitted.
        const QList<QList<QRectF>> placesBefore
            = memberPlaces(DataHelper::instance().getPageByOrder(finish->screenIndex), finish->refit);
        if (!finish->changes.isEmpty())
            host->controlsChanged(finish->screenIndex, finish->changes);
        refitGroups(*finish, placesBefore);
        // A replay leaves the current selection alone.
        if (finish->selection && !OperationServices::instance().replaying)
            host->select(*finish->selection);
        if (finish->pushScopes)
            host->pushOpenScopes();
        host->operationComplete(finish->release);
    }
    // Stands outside the canvas block, so an edit made without a canvas is still recorded and
    // published.
    storeOperation();
    sendCollaboration();
}

void DocumentOperation::refitGroups(const Finish& finish, const QList<QList<QRectF>>& placesBefore)
{
    const XmlNode page = DataHelper::instance().getPageByOrder(finish.screenIndex);
    const QList<QList<QRectF>> placesAfter = memberPlaces(page, finish.refit);
    // The members go again too, so that the canvas still sees which master instances they changed.
    ControlChanges fitted;
    fitted.changed = finish.changes.changed;
    bool anyFitted = false;
    for (qsizetype i = 0; i < finish.refit.size(); ++i) {
        // Only a member the views sized anew moves the frame; a group is left as it was given otherwise.
        const XmlNode group = ControlTree::findControl(page, finish.refit[i]);
        if (!group || placesAfter[i] == placesBefore.value(i))
            continue;
        // fitGroup reads the sizes the views have just written and climbs through the enclosing
        // groups by itself.
        ControlTree::fitGroup(group);
        anyFitted = true;
        if (!fitted.changed.contains(finish.refit[i]))
            fitted.changed.append(finish.refit[i]);
    }
    // The views are told a second time only when a frame was fitted.
    if (OperationCanvas* host = canvas(); host && anyFitted)
        host->controlsChanged(finish.screenIndex, fitted);
}

void DocumentOperation::undo()
{
    // Keeps doOperation from storing the operation again while it is being undone. The flag is not
    // set back afterwards.
    isUndoable = false;
    reverse();
    doOperation();
}

// The same steps as undo, because a second swap restores the first state. With a forward value of
// 20 and a kept value of 10, undo swaps them and applies 10; redo swaps them back and applies 20.
void DocumentOperation::redo()
{
    isUndoable = false;
    reverse();
    doOperation();
}

void DocumentOperation::storeOperation()
{
    if (!isUndoable)
        return;
    // Only an operation held by a shared pointer can live on in the stack.
    std::shared_ptr<DocumentOperation> self = weak_from_this().lock();
    Q_ASSERT(self);
    // Q_ASSERT does nothing in release builds; there, an operation without a shared owner keeps
    // its effect but gets no undo step.
    if (!self)
        return;
    const Recording marks = recording();
    UndoRedoManager::instance().storeOperations(std::move(self), marks.screen, marks.action, marks.markChanged);
}

void DocumentOperation::sendCollaboration()
{
    OperationPublisher* publisher = OperationServices::instance().publisher;
    if (!isCollaboration || !publisher || !publisher->isLiveUpdate())
        return;
    publisher->sendOperation(payload());
}

OperationPayload DocumentOperation::payload() const
{
    OperationPayload payload{.name = name(), .fields = {}};
    writeFields(payload);
    return payload;
}

DocumentOperation::Recording DocumentOperation::recording() const
{
    // The defaults of the struct: no screen, an empty action, and the document counted as changed.
    return {};
}

DocumentOperation::PayloadTargets DocumentOperation::readTargets(PayloadReader& reader)
{
    const int page = reader.integer(QStringLiteral("intPageNumber"), 0);
    return {.intPageNumber = page, .arrControlsID = reader.texts(QStringLiteral("arrControlsID"))};
}

ControlOperation::ControlOperation(int intPageNumber, QStringList arrControlsID)
    : intPageNumber(intPageNumber)
    , arrControlsID(std::move(arrControlsID))
{
}

DocumentOperation::Recording ControlOperation::recording() const
{
    return {.screen = DataHelper::instance().getPageInstance(intPageNumber),
        .action = WFConstants::ACTION_TYPE_UPDATE,
        .markChanged = true};
}

QStringList ControlOperation::Targets::ids() const
{
    QStringList list;
    for (const Target& target : items)
        list.append(target.id);
    return list;
}

std::optional<DocumentOperation::Finish> ControlOperation::run()
{
    DataHelper& helper = DataHelper::instance();
    Targets targets;
    targets.pageIndex = intPageNumber;
    targets.screen = helper.getPageInstance(intPageNumber);
    targets.page = helper.getPageByOrder(intPageNumber);
    if (!targets.screen || !targets.page)
        return std::nullopt;
    if (OperationCanvas* host = canvas())
        host->showScreen(intPageNumber);

    const QStringList ids = targetIds();
    for (int i = 0; i < ids.size(); ++i) {
        // The index in the id list is kept, not the one in `items`. With ids a, b, c and no
        // control for b, c is the second item but has position 2, so it still meets its own value.
        if (XmlNode element = ControlTree::findControl(targets.page, ids[i]))
            targets.items.append({.id = ids[i], .element = element, .position = i});
    }
    if (targets.items.isEmpty())
        return std::nullopt;

    Finish finish;
    finish.screenIndex = intPageNumber;
    // Set before `apply`, which can replace or clear it.
    finish.selection = targets.ids();
    if (!apply(targets, finish))
        return std::nullopt;
    return finish;
}
