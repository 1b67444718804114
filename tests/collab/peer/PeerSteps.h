#pragma once

#include <QString>
#include <QStringList>

/// The edits that two users of one document take turns with: one of each kind of operation that collaboration
/// replays, each run as the user's own edit (recorded and published). They assume the controls that the first
/// step adds, and find what earlier steps made (a group, a master) in the document as it stands.
namespace PeerSteps {

/// The names of the steps in the order that they build on each other; one more, "RenameFirstScreen", gives the
/// first screen a new name each time.
QStringList names();
/// Runs one step; empty when it ran, else why not.
QString run(const QString& name);

/// The picture that the picture step stores and sends.
inline const QString kPicturePath = QStringLiteral("Pictures/shared-picture.png");

} // namespace PeerSteps
