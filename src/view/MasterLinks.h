#pragma once

#include "base/XmlNode.h"

class UIComponent;

/// Keeps master instances and their sources in step.
namespace MasterLinks {

/// Gives the members of a rebuilt instance the ids of the instance's own members with the same
/// `masterchildid`, at any depth: through groups, containers and the panes of tabbed containers.
void matchMemberIds(const XmlNode& rebuilt, const XmlNode& instance);

/// The view itself or its nearest enclosing master instance on its screen; null when none.
UIComponent* enclosingInstance(UIComponent* view);

/// Pushes the content of the instance that holds the view (or is it) to its master source and rebuilds every
/// instance of that source on every screen; no undo step and nothing sent. Nothing outside an instance.
void pushMasterChanges(UIComponent* view);

/// Pushes the edits of every open scope inside a master instance, on every screen, to the sources. Run before
/// a save and after an undo, a redo or a replayed operation, so that the next rebuild does not lose them.
void pushOpenScopes();

} // namespace MasterLinks
