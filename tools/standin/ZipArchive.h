#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// The few zip archives the server reads and writes: packages, chunks of package files and downloads.
/// Entries are stored or deflated; no encryption, no zip64, no spanning.
namespace ZipArchive {

struct Entry {
    QString name;
    QByteArray data;
};

/// The entries of an archive, in central-directory order, or nothing when it cannot be read.
/// An entry whose inflated size passes maxEntryBytes makes the archive unreadable.
std::optional<QList<Entry>> read(const QByteArray& archive, qint64 maxEntryBytes);

/// An archive of the entries, each deflated.
QByteArray write(const QList<Entry>& entries);

} // namespace ZipArchive
