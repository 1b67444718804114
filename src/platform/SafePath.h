#pragma once

#include <QString>

#include <optional>

/// The one place where a path made from outside text (a package entry, a server reply, a typed name)
/// becomes a path on the device.
namespace SafePath {

/// The path of `relative` inside `folder`, or nothing when it would lead outside: absolute paths, drive
/// letters, ".." segments that climb above the folder, control characters, and symbolic links inside the
/// folder that point out of it. Backslashes count as separators. An empty or "." path gives the folder itself.
std::optional<QString> confine(const QString& folder, const QString& relative);

/// The path of a document package named `fileName` in the documents folder, or nothing when the name is
/// not a single plain file name: empty, "." or "..", or holding a separator or a control character.
std::optional<QString> packagePath(const QString& documentsFolder, const QString& fileName);

/// Whether the text holds a character below 0x20, DEL, or a Unicode line or paragraph separator.
bool hasControlCharacters(const QString& text);

} // namespace SafePath
