/*
 * Turns a received payload back into an operation and runs it on the local document. One table
 * pairs the operation names with the factories that read their fields; `rebuild` picks the factory
 * and checks its reader, and `replay` runs the result while the shared `replaying` flag is raised.
 * An operation class can be replayed only once it has a row in the table.
 */
#include "operations/OperationRegistry.h"

#include "operations/ActionOperations.h"
#include "operations/AddDeleteControlOperations.h"
#include "operations/CollabConstants.h"
#include "operations/GroupOperations.h"
#include "operations/IconOperations.h"
#include "operations/ImageOperations.h"
#include "operations/MasterOperations.h"
#include "operations/MoveScaleOperations.h"
#include "operations/PageOperations.h"
#include "operations/PropertyOperations.h"
#include "operations/ScreenOperations.h"
#include "operations/StyleOperations.h"
#include "operations/TextDataOperations.h"

#include <algorithm>

namespace {

using Factory = std::shared_ptr<DocumentOperation> (*)(PayloadReader&);

struct Entry {
    // Bound to the constant rather than copied, so the string must live as long as the table.
    const QString& name;
    Factory make;
};

// Searched from the top and the first match wins, so a second row with the same name would never
// be reached. Otherwise the order of the rows has no effect.
const Entry kOperations[] = {
    {.name = CollabConstants::OPERATION_ADD_PAGE, .make = &AddPageOperation::fromPayload},
    {.name = CollabConstants::OPERATION_DELETE_PAGE, .make = &DeletePageOperation::fromPayload},
    {.name = CollabConstants::OPERATION_REORDER_PAGE, .make = &ReorderPageOperation::fromPayload},
    {.name = CollabConstants::OPERATION_RENAME_PAGE, .make = &RenamePageOperation::fromPayload},
    {.name = CollabConstants::OPERATION_PAGE_NOTES_OPERATION, .make = &PageDescriptionOperation::fromPayload},
    {.name = CollabConstants::OPERATION_APPLY_BG_TO_ALL_SCREENS, .make = &ApplyBGToAllPagesOperation::fromPayload},
    {.name = CollabConstants::OPERATION_REVISION_REVERT, .make = &RevisionRevertOperation::fromPayload},
    {.name = CollabConstants::OPERATION_ADD_CONTROL, .make = &AddControlOperation::fromPayload},
    {.name = CollabConstants::OPERATION_DELETE_CONTROL, .make = &DeleteControlOperation::fromPayload},
    {.name = CollabConstants::OPERATION_MOVE, .make = &MoveOperation::fromPayload},
    {.name = CollabConstants::OPERATION_SCALE, .make = &ScaleOperation::fromPayload},
    {.name = CollabConstants::OPERATION_PROPERTY_CHANGE, .make = &PropertyChangeOperation::fromPayload},
    {.name = CollabConstants::OPERATION_LAYER_CHANGE, .make = &LayerChangeOperation::fromPayload},
    {.name = CollabConstants::OPERATION_LOCK_CONTROL, .make = &LockControlOperation::fromPayload},
    {.name = CollabConstants::OPERATION_GROUP_CONTROLS, .make = &GroupControlsOperation::fromPayload},
    {.name = CollabConstants::OPERATION_UNGROUP_CONTROLS, .make = &UnGroupControlsOperation::fromPayload},
    {.name = CollabConstants::OPERATION_CREATE_MASTERCOMPONENT, .make = &MasterControlAddOperation::fromPayload},
    {.name = CollabConstants::OPERATION_UNGROUP_MASTERCOMPONENT, .make = &MasterControlUngroupOperation::fromPayload},
    {.name = CollabConstants::OPERATION_UPDATE_MASTERCOMPONENT, .make = &MasterControlUpdateOperation::fromPayload},
    {.name = CollabConstants::OPERATION_DELETE_MASTERCOMPONENT, .make = &MasterControlDeleteOperation::fromPayload},
    {.name = CollabConstants::OPERATION_ACTION_CHANGE, .make = &ActionChangeOperation::fromPayload},
    {.name = CollabConstants::OPERATION_ADVANCE_PROPERTY_CHANGE, .make = &AdvancedPropertyChangeOperation::fromPayload},
    {.name = CollabConstants::OPERATION_ICON_CHANGE, .make = &IconChangeOperation::fromPayload},
    {.name = CollabConstants::OPERATION_STYLE_CHANGE, .make = &StyleChangeOperation::fromPayload},
    {.name = CollabConstants::OPERATION_IMAGE_CHANGE, .make = &ImageChangeOperation::fromPayload},
    {.name = CollabConstants::OPERATION_TEXT_CHANGE, .make = &TextChangeOperation::fromPayload},
    {.name = CollabConstants::OPERATION_DATA_CHANGE, .make = &DataChangeOperation::fromPayload},
    {.name = CollabConstants::OPERATION_ADD_DATA_PROPERTY_ITEM, .make = &AddDataPropertyItemOperation::fromPayload},
    {.name = CollabConstants::OPERATION_DELETE_DATA_PROPERTY_ITEM,
        .make = &DeleteDataPropertyItemOperation::fromPayload},
    {.name = CollabConstants::OPERATION_UPDATE_DATAPROPERTIES, .make = &UpdateDataPropertiesOperation::fromPayload},
};

} // namespace

namespace OperationRegistry {

// Compares names only. A known name can still fail in `rebuild` when the payload's fields are bad.
bool knows(const QString& name)
{
    return std::ranges::any_of(kOperations, [&name](const Entry& entry) { return entry.name == name; });
}

// Writes `error` only on failure and leaves it untouched otherwise; callers may pass null when
// they don't need the reason.
std::shared_ptr<DocumentOperation> rebuild(const OperationPayload& payload, QString* error)
{
    for (const Entry& entry : kOperations) {
        if (entry.name != payload.name)
            continue;
        PayloadReader reader(payload);
        std::shared_ptr<DocumentOperation> operation = entry.make(reader);
        // Asked only after the factory has run, because the factory does the reading. An operation
        // built from placeholder values is dropped here without having run. Fields the factory
        // never reads are not checked.
        if (reader.ok())
            return operation;
        if (error)
            *error = reader.error();
        return nullptr;
    }
    if (error)
        *error = QStringLiteral("no operation is called ") + payload.name;
    return nullptr;
}

bool replay(const OperationPayload& payload, QString* error)
{
    std::shared_ptr<DocumentOperation> operation = rebuild(payload, error);
    if (!operation)
        return false;
    // Both flags are cleared before `doOperation`, so that they hold for the whole run.
    operation->isUndoable = false;
    operation->isCollaboration = false;
    OperationServices& services = OperationServices::instance();
    // Kept so that a replay started inside another one puts back true instead of false. Outermost:
    // `outer` is false and the flag goes up; nested: `outer` is true and the flag stays up; only
    // the outermost return lowers it.
    const bool outer = services.replaying;
    services.replaying = true;
    operation->doOperation();
    services.replaying = outer;
    // Runs after the flag is back down, and only for the outermost replay, so nested ones lead to
    // a single notice to the canvas. The canvas is null in a document rendered without an editor.
    if (!outer && services.canvas)
        services.canvas->replayed();
    // True means the payload was rebuilt and run; it says nothing about whether the document
    // changed.
    return true;
}

} // namespace OperationRegistry
