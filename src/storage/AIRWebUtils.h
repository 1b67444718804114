#pragma once

#include "base/XmlIO.h"
#include "platform/Zip.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// What a file operation of storage reports: empty on success, else what failed for a person to read.
struct StorageResult {
    QString error;
    /// The package name belongs to another document, so nothing was written over it.
    bool nameTaken = false;
    bool ok() const { return error.isEmpty(); }
};

/// The file operations of packages and the work folder. Every name that comes from a package, a document
/// or a server is confined to its folder before it is touched, and every file is written atomically.
namespace AIRWebUtils {

/// What unpacking a package accepts: enough for any real document, far less than memory.
ZipLimits packageLimits();

/// The whole file as UTF-8 text; nothing when it does not exist or cannot be read.
std::optional<QString> readFile(const QString& path);
/// The file parsed as XML; a null root with the error when it does not parse, and no error when it is missing.
XmlParseResult readXMLFile(const QString& path);

/// The archive of a folder tree: every regular file under its path relative to the folder, empty files as
/// "<EMPTY/>", folders and links left out.
ZipWriteResult doFileZip(const QString& folder, ZipCompression compression);
/// The file entries of a package, read whole and bounded; links and escaping names are left out.
ZipReadResult readPackage(const QString& path);
/// Writes entries into a folder, each confined to it. Stops at the first failure.
StorageResult writeEntries(const QList<ZipEntry>& entries, const QString& folder);

/// Writes one file `name` (which may hold "/") inside `folder`, creating the folders on the way. A name
/// ending in "/" creates that folder. A name that would lead outside the folder is refused.
StorageResult writeFileToDisk(const QString& folder, const QString& name, const QByteArray& data);

/// Copies the regular file `source`, confined to `sourceFolder`, to `name` confined to `targetFolder`.
StorageResult copyConfined(
    const QString& sourceFolder, const QString& source, const QString& targetFolder, const QString& name);

/// Removes what writes of packages stopped before their rename left in a folder (a process killed there, a device
/// that lost power): the temporary files of a name with one of `extensions`, or of a name shortened to fit, older
/// than the age, since a younger one may belong to a write still under way. A user's own hidden file that only
/// looks like one (".notes.backup") stays.
void removeLeftOverTemporaries(const QString& folder, const QStringList& extensions, int minimumAgeSeconds);

/// Deletes a folder and everything in it; links inside are removed, never followed.
bool removeFolder(const QString& folder);

} // namespace AIRWebUtils
