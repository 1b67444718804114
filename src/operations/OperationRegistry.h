#pragma once

#include "operations/DocumentOperation.h"
#include "operations/OperationPayload.h"

#include <memory>

/// Rebuilds operations from published payloads, by the payload's `name`. Each operation class offers a static
/// `fromPayload(PayloadReader&)` and takes one row of the table in OperationRegistry.cpp.
namespace OperationRegistry {

/// Whether an operation of that name can be rebuilt: the names that live collaboration replays.
bool knows(const QString& name);

/// The operation the payload describes, or null when its name is unknown or any field is malformed; then
/// nothing has changed. `error` receives the reason.
std::shared_ptr<DocumentOperation> rebuild(const OperationPayload& payload, QString* error = nullptr);

/// Rebuilds and runs a received operation, unrecorded and unpublished. The edit right is not asked: it
/// belongs to the local user's commands, and a replay applies what a peer already did. False when dropped.
bool replay(const OperationPayload& payload, QString* error = nullptr);

} // namespace OperationRegistry
