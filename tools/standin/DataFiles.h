#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Files of the data folder: whole writes that survive a crash, and package paths kept inside their folder.
namespace DataFiles {

/// Writes the file through a temporary file and a rename; false when any step fails.
bool writeWhole(const QString& path, const QByteArray& bytes);

std::optional<QByteArray> readWhole(const QString& path);

/// A package path such as "Pictures/a.png" when it stays inside its folder, else nothing. A leading "/" is dropped.
std::optional<QString> packagePath(const QString& path);

} // namespace DataFiles
