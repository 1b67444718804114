/*
 * Keeps the unpacked folder of the open document and turns it back into a package when a save
 * needs one. A packing save first restores the work folder, then writes the given parts into it,
 * then zips it either onto the document's own path or into a temporary file for the online
 * storage. `workFolder` is empty while no folder is in use, and `strCurrentFile` is what tells the
 * document's own package from another document's when a name is already on disk. initFileSave
 * reports its outcome through the saveComplete and saveFailed signals, the other steps through
 * their results.
 */
#include "model/vocab/AlertKeys.h"
#include "storage/AIRWebController.h"

#include "base/ManageModel.h"
#include "platform/AtomicFile.h"
#include "platform/SafePath.h"
#include "storage/AIRWebConstants.h"
#include "storage/DocPermissionEnforcer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

RequestResult failure(const QString& type, const QString& message = {})
{
    return {.result = QStringLiteral("Fault"), .type = type, .message = message, .xmlResult = {}};
}

} // namespace

// Work folder.

QString AIRWebController::workFolderPath()
{
    return QDir(ManageModel::instance().appStorageDirectory()).filePath(AIRWebConstants::FOLDER_WORK);
}

// Deletes the fixed work folder first, whatever `folder` is, so nothing of the previous document
// can mix with the next. An empty `folder` therefore just closes the work folder. `workFolder` is
// cleared before the new folder is created, so it never names one that could not be made.
StorageResult AIRWebController::setTemporaryFolder(const QString& folder)
{
    if (!AIRWebUtils::removeFolder(workFolderPath()))
        return {tr("Could not delete the work folder %1.").arg(QDir::toNativeSeparators(workFolderPath()))};
    workFolder.clear();
    if (folder.isEmpty())
        return {};
    if (!QDir().mkpath(folder))
        return {tr("Could not create the work folder %1.").arg(QDir::toNativeSeparators(folder))};
    workFolder = folder;
    return {};
}

StorageResult AIRWebController::replaceWorkFolder(const QList<ZipEntry>& entries)
{
    // Unpack beside the work folder first, so that a failure leaves the open document's folder whole.
    const QString target = workFolderPath();
    const QString incoming = target + QStringLiteral(".incoming");
    // Files left by an earlier unpacking that was cut short would otherwise be swapped in along
    // with the new entries.
    AIRWebUtils::removeFolder(incoming);
    if (!QDir().mkpath(incoming))
        return {tr("Could not create the folder %1.").arg(QDir::toNativeSeparators(incoming))};
    StorageResult written = AIRWebUtils::writeEntries(entries, incoming);
    if (!written.ok()) {
        AIRWebUtils::removeFolder(incoming);
        return written;
    }
    // QDir::rename does not replace an existing folder, so the old one has to go first. Both paths
    // share a parent folder, which makes the swap a plain rename and not a copy.
    if (!AIRWebUtils::removeFolder(target) || !QDir().rename(incoming, target)) {
        AIRWebUtils::removeFolder(incoming);
        return {tr("Could not replace the work folder %1.").arg(QDir::toNativeSeparators(target))};
    }
    workFolder = target;
    return {};
}

namespace {

/// A file of the work folder as it was before a save wrote over it: its bytes, or none when it was not there.
struct EarlierFile {
    QString path;
    std::optional<QByteArray> bytes;
};

EarlierFile earlierFile(const QString& folder, const QString& name)
{
    const std::optional<QString> path = SafePath::confine(folder, name);
    if (!path || !QFileInfo(*path).isFile() || QFileInfo(*path).isSymLink())
        return {path.value_or(QString()), std::nullopt};
    QFile file(*path);
    // The path is dropped here on purpose of the rule above: a file that exists but cannot be read
    // must not look like one that was absent, or putBack would delete it.
    if (!file.open(QIODevice::ReadOnly))
        return {{}, std::nullopt};
    return {*path, file.readAll()};
}

void putBack(const QList<EarlierFile>& files)
{
    // Goes backwards because one file may occur twice among the parts. If it held A and two parts
    // wrote B and then C, the records are A, B; undoing them in reverse writes B and then A, which
    // is the original.
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        if (it->path.isEmpty())
            continue;
        if (it->bytes)
            AtomicFile::write(it->path, *it->bytes);
        else
            QFile::remove(it->path);
    }
}

} // namespace

// Without a given folder the open work folder is used. A part with a copy path is copied from the
// common resources even if it also has data, and a part with neither is skipped.
StorageResult AIRWebController::updateFolderContent(const QList<PackagePart>& parts, const QString& givenFolder)
{
    const QString folder = givenFolder.isEmpty() ? workFolder : givenFolder;
    if (folder.isEmpty())
        return {tr("No document is open.")};
    const QString common = QDir(getStoragePath()).filePath(AIRWebConstants::FOLDER_COMMON_RESOURCES);
    // The comments save and a rename pack the work folder again as it stands, so a save that stops halfway puts
    // back what it had written: the folder keeps the last save whole.
    QList<EarlierFile> written;
    for (const PackagePart& part : parts) {
        // Has to be read before the write below replaces the file.
        const EarlierFile before = earlierFile(folder, part.fileName);
        StorageResult result;
        if (!part.copyPath.isEmpty())
            result = AIRWebUtils::copyConfined(common, part.copyPath, folder, part.fileName);
        else if (part.hasData())
            result = AIRWebUtils::writeFileToDisk(folder, part.fileName, DocumentPackage::serialise(part));
        else
            continue;
        if (!result.ok()) {
            putBack(written);
            return result;
        }
        // Recorded only after success: a failed part was written atomically or not at all, so
        // there is nothing of it to undo.
        written.append(before);
    }
    return {};
}

std::optional<QString> AIRWebController::packagePathFor(const QString& name) const
{
    ManageModel& session = ManageModel::instance();
    const QString base = session.validateDocName(name);
    // The list leaves hidden files out, so a package named with a leading dot would vanish from it.
    if (base.isEmpty() || base.trimmed().isEmpty() || base.startsWith(u'.'))
        return std::nullopt;
    const QString fileName = base + u'.' + session.appFileExtension();
    // Longer than a folder takes, it could never be written; refused now, the user is asked for another name.
    constexpr qsizetype kLongestFileName = 255;
    // The limit is counted in encoded bytes, not characters. In UTF-8, 84 characters of three
    // bytes take 252 bytes; with a dot and a three-letter extension that makes 256, so the name is
    // refused although it has only 88 characters.
    if (QFile::encodeName(fileName).size() > kLongestFileName)
        return std::nullopt;
    return SafePath::packagePath(session.docsStorageDirectory(), fileName);
}

// A name that yields no path counts as not taken; updateLocalFile refuses it with its own message.
// While no current file is set, any existing package of that name belongs to another document.
// Canonical paths are compared so that two spellings of one file, for example through a link,
// count as the same.
bool AIRWebController::nameTakenByOther(const QString& name)
{
    const std::optional<QString> path = packagePathFor(name);
    if (!path || !QFileInfo::exists(*path))
        return false;
    return strCurrentFile.isEmpty()
        || QFileInfo(*path).canonicalFilePath() != QFileInfo(strCurrentFile).canonicalFilePath();
}

StorageResult AIRWebController::updateLocalFile(const QString& name, bool forServer)
{
    // Nothing to name or nothing to pack counts as success, and no file is written.
    if (name.isEmpty() || workFolder.isEmpty())
        return {};
    std::optional<QString> target;
    // Both name checks run before the zipping, so a refused name costs no packing. A server
    // package gets a generated file name and needs neither.
    if (!forServer) {
        target = packagePathFor(name);
        if (!target)
            return {tr("\"%1\" cannot name a document.").arg(name)};
        if (nameTakenByOther(name))
            return {.error = tr("Another document is called \"%1\".").arg(name), .nameTaken = true};
    }
    // A local document is zipped again on every save, so time counts more than size; a package for the
    // server goes over the network, where the bytes count more.
    const ZipWriteResult zipped
        = AIRWebUtils::doFileZip(workFolder, forServer ? ZipCompression::Smallest : ZipCompression::Fastest);
    if (!zipped.ok())
        return {zipped.error};

    if (forServer) {
        QTemporaryFile temporary(QDir::temp().filePath(QStringLiteral("plandra-XXXXXX.wfp")));
        if (!temporary.open())
            return {temporary.errorString()};
        // The temporary object only reserves a unique name. Left on, auto-removal would delete the
        // package at the end of this block, before the upload could read it.
        temporary.setAutoRemove(false);
        temporary.close();
        if (!serverPackageFile.isEmpty())
            QFile::remove(serverPackageFile);
        const AtomicFile::Result written = AtomicFile::write(temporary.fileName(), zipped.bytes);
        if (!written.ok()) {
            QFile::remove(temporary.fileName());
            return {written.error};
        }
        serverPackageFile = strCurrentFile = temporary.fileName();
        return {};
    }

    const AtomicFile::Result written = AtomicFile::write(*target, zipped.bytes);
    if (!written.ok())
        return {written.error};
    strCurrentFile = *target;
    addFileEntry(*target);
    return {};
}

// Saving.

void AIRWebController::initFileSave(const SaveRequest& request)
{
    funcCallBack = request.callback;
    if (workFolder.isEmpty()) {
        Q_EMIT saveFailed(std::nullopt);
        return;
    }
    ManageModel& session = ManageModel::instance();
    // A package is needed for a local save and for the first upload, while there is no document
    // id. With an id, a save to the server skips both restoring and zipping and passes an empty
    // packageFile on.
    const bool packs = !request.saveToWeb || session.strDocId.isEmpty();
    if (packs && !restoreWorkFolder().ok()) {
        Q_EMIT saveFailed(std::nullopt);
        return;
    }
    if (request.saveAs)
        QFile::remove(QDir(workFolder).filePath(AIRWebConstants::FILE_DOC_INFO));

    // Checked before the parts are written, so that a name conflict leaves the contents of the
    // open document's parts as they were.
    if (!request.saveToWeb && nameTakenByOther(request.name)) {
        Q_EMIT saveFailed(failure(AlertKeys::FILE_NAME_EXISTS));
        return;
    }
    const StorageResult parts = updateFolderContent(request.parts);
    if (!parts.ok()) {
        Q_EMIT saveFailed(std::nullopt);
        return;
    }
    if (!request.saveToWeb) {
        const StorageResult written = updateLocalFile(request.name);
        if (!written.ok()) {
            // updateLocalFile checks the name again, and a conflict found there raises the same
            // alert as the early check.
            Q_EMIT saveFailed(written.nameTaken ? std::optional(failure(AlertKeys::FILE_NAME_EXISTS)) : std::nullopt);
            return;
        }
        if (session.strDocId.isEmpty())
            session.strDocName = request.name;
        Q_EMIT saveComplete(funcCallBack);
        return;
    }

    if (!onlineStorage) {
        Q_EMIT saveFailed(failure(
            QStringLiteral("internetConnectionFailure"), QStringLiteral("Please check your internet connection")));
        return;
    }
    QString packageFile;
    if (session.strDocId.isEmpty()) {
        const StorageResult written = updateLocalFile(request.name, true);
        if (!written.ok()) {
            Q_EMIT saveFailed(std::nullopt);
            return;
        }
        packageFile = serverPackageFile;
    }
    onlineStorage->saveToServer(request, packageFile, [this](const std::optional<RequestResult>& failed) {
        if (failed)
            Q_EMIT saveFailed(failed);
        else
            Q_EMIT saveComplete(funcCallBack);
    });
}

// Restores, updates and repacks in the same order as a local save, but under the session's
// document name and without signals. With an empty document name the parts are still written to
// the work folder, and no package is made.
StorageResult AIRWebController::updateLocalFileData(const QList<PackagePart>& parts)
{
    StorageResult restored = restoreWorkFolder();
    if (!restored.ok())
        return restored;
    StorageResult written = updateFolderContent(parts);
    if (!written.ok())
        return written;
    return updateLocalFile(ManageModel::instance().strDocName);
}
