#include "operations/DocumentOperation.h"

#include "model/DataHelper.h"
#include "operations/ControlTree.h"
#include "operations/UndoRedoManager.h"

void DocumentOperation::doOperation()
{
    std::optional<Finish> finish = run();
    if (!finish)
        return;
    if (OperationCanvas* host = canvas()) {
        if (!finish->changes.isEmpty())
            host->controlsChanged(finish->screenIndex, finish->changes);
        if (finish->selection && !OperationServices::instance().replaying)
            host->select(*finish->selection);
        if (finish->pushScopes)
            host->pushOpenScopes();
        host->operationComplete(finish->release);
    }
    storeOperation();
    sendCollaboration();
}

void DocumentOperation::undo()
{
    isUndoable = false;
    reverse();
    doOperation();
}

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
        if (XmlNode element = ControlTree::findControl(targets.page, ids[i]))
            targets.items.append({.id = ids[i], .element = element, .position = i});
    }
    if (targets.items.isEmpty())
        return std::nullopt;

    Finish finish;
    finish.screenIndex = intPageNumber;
    finish.selection = targets.ids();
    if (!apply(targets, finish))
        return std::nullopt;
    return finish;
}
