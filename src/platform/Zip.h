#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// One named file of an archive. Names use "/" and never lead outside the archive.
struct ZipEntry {
    QString name;
    QByteArray data;
};

/// What reading an archive accepts before it gives up: archives from outside can be built to exhaust memory.
struct ZipLimits {
    qint64 maxEntries = 20000;
    qint64 maxTotalSize = qint64(1) << 30;
    /// Read a name that begins with one "/" as relative to the archive, without it; the server names the
    /// parts of a download so.
    bool rootedNames = false;
};

struct ZipReadResult {
    QList<ZipEntry> entries;
    /// Names that were left out: symbolic links and names that would lead outside the archive.
    QStringList skipped;
    /// Empty on success.
    QString error;

    bool ok() const { return error.isEmpty(); }
    /// The data of the first entry of that name, or an empty array.
    QByteArray data(const QString& name) const;
    bool contains(const QString& name) const;
};

struct ZipWriteResult {
    QByteArray bytes;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

/// How hard deflate works on an archive being built. Every reader reads either.
enum class ZipCompression {
    /// zlib's best level.
    Smallest,
    /// zlib's fastest level: about twice the size of the smallest for a document's XML, in a third of the time.
    Fastest,
};

/// Reading and building zip archives (deflate), without a length prefix of our own.
namespace Zip {

/// Every file entry in archive order; folders are left out, links and escaping names are skipped.
ZipReadResult read(const QByteArray& archive, const ZipLimits& limits = {});
ZipReadResult readFile(const QString& path, const ZipLimits& limits = {});

/// An archive of the entries in their order, each compressed with deflate. Names that are empty, absolute
/// or hold ".." segments are refused, so that no archive we make can write outside its folder.
ZipWriteResult write(const QList<ZipEntry>& entries, ZipCompression compression = ZipCompression::Smallest);

/// Whether an entry name stays inside the archive's folder.
bool isSafeEntryName(const QString& name);

} // namespace Zip
