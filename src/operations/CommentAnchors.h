#pragma once

#include "base/XmlNode.h"

/// The comment threads anchored to controls that leave a screen, and come back to it. A thread whose control goes
/// becomes a thread of the screen; when the control returns under its id (an undo, a redo, or either of them
/// replayed from a collaborator) the thread is anchored to it again.
namespace CommentAnchors {

/// Takes the threads off the control and off every control nested in it (members of groups and master
/// instances, contents of containers), at any depth.
void takeOff(const XmlNode& page, const XmlNode& control);
/// Takes the threads off the control alone: a group or instance that dissolves leaves its members in place.
void takeOffAlone(const XmlNode& page, const XmlNode& control);
/// Gives the control and every control nested in it back the threads that were taken off them.
void giveBack(const XmlNode& page, const XmlNode& control);

} // namespace CommentAnchors
