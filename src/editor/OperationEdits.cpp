/*
 * Turns finished canvas edits into document operations and performs them. Each method repacks the
 * editor's own nesting or container record into the one its operation takes, leaves that record
 * empty when the caller gave none, and hands the new operation to one shared runner. Nothing is
 * kept between calls, and no argument is checked here.
 */
#include "editor/EditorOperations.h"

#include "operations/AddDeleteControlOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/PropertyOperations.h"

// The view layer has a record of its own by the name of the add operation's container record, so the
// operations are built here, apart from the code that works on the screen views.

namespace {

// The flags are set before doOperation, so the operation already carries them while it runs.
void run(const std::shared_ptr<DocumentOperation>& operation)
{
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

} // namespace

void OperationEdits::moveControls(
    int pageNumber, const QStringList& ids, const QList<QPointF>& positions, const std::optional<NestingRecord>& insert)
{
    std::optional<ReparentRecord> record;
    if (insert)
        record = ReparentRecord{insert->arrTargetsID, insert->arrTargetBoundsAfterMove, insert->parentControlID,
            insert->strNestedControlID};
    run(std::make_shared<MoveOperation>(ids, positions, pageNumber, true, record));
}

void OperationEdits::scaleControls(int pageNumber, const QStringList& ids, const QList<QRectF>& bounds)
{
    run(std::make_shared<ScaleOperation>(ids, bounds, pageNumber));
}

void OperationEdits::addControls(int pageNumber, const QList<XmlNode>& elements,
    const std::optional<ContainerTarget>& container, const QString& scopeId)
{
    std::optional<ContainerInsertData> into;
    if (container)
        into = ContainerInsertData{container->containerID, container->index, container->isOperation};
    run(std::make_shared<AddControlOperation>(pageNumber, elements, into, scopeId));
}

// The new value is stored as the text "true" or "false". The same change is repeated once per id,
// so three ids give a list of three equal records; with no ids the list is empty and the operation
// still runs.
void OperationEdits::setAutoSize(int pageNumber, const QStringList& ids, bool autoSize)
{
    const PropertyChangeRecord change{
        QStringLiteral("isAutoSize"), autoSize ? QStringLiteral("true") : QStringLiteral("false"), {}};
    run(std::make_shared<PropertyChangeOperation>(pageNumber, ids, QList<PropertyChangeRecord>(ids.size(), change)));
}

// The container record is converted just as for adding, but here it names the place the controls
// are taken from.
void OperationEdits::deleteControls(
    int pageNumber, const QStringList& ids, const std::optional<ContainerTarget>& container, const QString& scopeId)
{
    std::optional<ContainerInsertData> from;
    if (container)
        from = ContainerInsertData{container->containerID, container->index, container->isOperation};
    run(std::make_shared<DeleteControlOperation>(pageNumber, ids, from, scopeId));
}
