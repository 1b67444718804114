/*
 * Opens documents and import files and reports the outcome by signal. A path passes
 * validateOpenFile and openLocalFile, which either sends the raw bytes of an import type or goes
 * on to initOpenFile. From there openPackage checks a package and unpacks it, finishOpen asks for
 * the permissions, and partsLoaded sends the parsed parts through docXMLLoaded; failures on this
 * way leave through failOpen. A server document without a matching local package skips openPackage
 * and starts from an emptied work folder. Both the permission check and the download answer
 * through callbacks, so a return from initOpenFile does not mean that the document is open.
 */
#include "storage/AIRWebController.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "model/WFControlModel.h"
#include "platform/SafePath.h"
#include "storage/AIRWebConstants.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/ValidateLogin.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace {

QByteArray templateBytes()
{
    // A template in the installation folder takes precedence over the built-in one. If neither can
    // be opened, the bytes are empty.
    const QString installed = QDir(AIRWebController::getStoragePath()).filePath(AIRWebConstants::FILE_NEW_TEMPLATE);
    QFile file(QFileInfo(installed).isFile() ? installed : QStringLiteral(":/templates/NewTemplate.zip"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/// The document pictures the open document shows, as package entries: their own bytes where they were kept, else
/// their pixels as PNG, which keeps transparency; pictures are read by their content, whatever their name says.
QList<ZipEntry> shownPictures()
{
    QList<ZipEntry> entries;
    const QHash<QString, StoredImage>& store = WFControlModel::instance().arrAllImages;
    for (auto it = store.cbegin(); it != store.cend(); ++it) {
        // Only keys under "Pictures/" are document pictures; the key then serves unchanged as the
        // entry name in the package.
        if (!it.key().startsWith(QLatin1String("Pictures/")))
            continue;
        QByteArray bytes = it->byteArrayImage;
        if (bytes.isEmpty() && !it->bmpd.isNull()) {
            // The buffer writes straight into bytes, so the test below also drops a picture whose
            // encoding produced nothing.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            it->bmpd.save(&buffer, "PNG");
        }
        if (!bytes.isEmpty())
            entries.append({it.key(), bytes});
    }
    return entries;
}

} // namespace

// Opening.

void AIRWebController::initOpenLocalFile(const QString& fileName)
{
    ensureList();
    // An unlisted name gives an empty path, which validateOpenFile answers with an empty
    // localImportLoaded.
    validateOpenFile(listPath(fileName));
}

void AIRWebController::validateOpenFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !isDocumentExtension(info.suffix())) {
        // Refusals before a package open has begun are reported as an empty import, not through
        // docXMLLoaded.
        Q_EMIT localImportLoaded(std::nullopt);
        return;
    }
    openLocalFile(info.absoluteFilePath());
}

void AIRWebController::openLocalFile(const QString& path)
{
    const QFileInfo info(path);
    // Import types are tested first, so an extension registered as one is delivered as raw bytes
    // even if it is also the application's own.
    if (arrImportLocalType.contains(QStringLiteral("*.") + info.suffix())) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Q_EMIT localImportLoaded(std::nullopt);
            return;
        }
        Q_EMIT localImportLoaded(LocalImport{.fileData = file.readAll(),
            .filePath = QUrl::fromLocalFile(info.absoluteFilePath()).toString(),
            .fileName = info.fileName()});
        return;
    }
    if (info.suffix() == ManageModel::instance().appFileExtension()) {
        initOpenFile({}, true, info.absoluteFilePath(), {});
        return;
    }
    Q_EMIT localImportLoaded(std::nullopt);
}

void AIRWebController::initOpenFile(const QString& docId, bool local, const QString& file, const QString& newName)
{
    // Sent before any outcome, so listeners can pair it with the docXMLLoaded that follows.
    Q_EMIT docLoadInit();
    ManageModel& session = ManageModel::instance();
    if (!local) {
        // A package of the same name stands in for the server document only when it is that document.
        if (session.strDocName.isEmpty() || !fileExists(session.strDocName)
            || packageDocId(listPath(session.strDocName)) != docId) {
            // No usable local package: the work folder is emptied for the parts to be downloaded.
            const StorageResult made = setTemporaryFolder(workFolderPath());
            if (!made.ok()) {
                failOpen(AIRWebConstants::STR_DOC_NOT_AVAILABLE, made.error);
                return;
            }
            // The previous document's package must not stay current, or restoreWorkFolder would
            // fill the folder with another document's content.
            strCurrentFile.clear();
            finishOpen(docId);
            return;
        }
        // The local copy may be out of date; finishOpen learns that from serverUpdate and then
        // fetches the stale parts.
        openPackage(docId, listPath(session.strDocName), session.strDocName);
        return;
    }
    // An empty file means a new document: it is made from the template and takes newName.
    // Otherwise the name is the file's own, with extension.
    openPackage(docId, file, file.isEmpty() ? newName : QFileInfo(file).fileName());
}

void AIRWebController::openPackage(const QString& docId, const QString& file, const QString& name)
{
    // Reading, the content check and parsing all work in memory. Only when they succeed is the
    // work folder replaced, so a bad package leaves the previous one on disk.
    const ZipReadResult read
        = file.isEmpty() ? Zip::read(templateBytes(), AIRWebUtils::packageLimits()) : AIRWebUtils::readPackage(file);
    if (!read.ok()) {
        failOpen(AIRWebConstants::STR_PACKAGE_UNREADABLE, read.error);
        return;
    }
    const DocumentPartMap parts = partsFromEntries(read.entries);
    if (DocumentPackage::isEmptyPart(parts.value(QLatin1String(DocumentPackage::kContentKey)))) {
        failOpen(AIRWebConstants::STR_PACKAGE_UNREADABLE, tr("The package holds no document content."));
        return;
    }
    const DocumentPackage::ParsedParts parsed = DocumentPackage::parse(parts);
    if (!parsed.ok()) {
        failOpen(AIRWebConstants::STR_PACKAGE_MALFORMED, parsed.error);
        return;
    }
    const StorageResult unpacked = replaceWorkFolder(read.entries);
    if (!unpacked.ok()) {
        failOpen(AIRWebConstants::STR_PACKAGE_UNREADABLE, unpacked.error);
        return;
    }
    // Empty for a new document, which has no package until it is saved.
    strCurrentFile = file;
    ManageModel::instance().strDocName = name;
    finishOpen(docId);
}

StorageResult AIRWebController::restoreWorkFolder()
{
    // Nothing to do when no document is open or the folder is still there; both count as success.
    if (workFolder.isEmpty() || QFileInfo(workFolder).isDir())
        return {};
    // The work folder went from under the running application. What only it held (pictures, the meta data)
    // comes back from the package the document was last opened from or saved to. When no package holds it (a
    // document never saved, a server document, a package removed or spoilt meanwhile), the template gives the
    // rest and the pictures come from those the document shows; the save then writes its parts over it.
    if (!strCurrentFile.isEmpty()) {
        // An unreadable package is not an error here; the template below takes over.
        const ZipReadResult read = AIRWebUtils::readPackage(strCurrentFile);
        if (read.ok())
            return replaceWorkFolder(read.entries);
    }
    ZipReadResult read = Zip::read(templateBytes(), AIRWebUtils::packageLimits());
    if (!read.ok()) {
        return {tr("The work folder %1 was removed and cannot be made again: %2")
                    .arg(QDir::toNativeSeparators(workFolder), read.error)};
    }
    // Added to the template's entries, so that pictures the document still shows are there for the
    // next save.
    read.entries += shownPictures();
    return replaceWorkFolder(read.entries);
}

void AIRWebController::finishOpen(const QString& docId)
{
    DocPermissionEnforcer::instance().getDocumentPermissions(
        docId, workFolder, [this](const PermissionResult& outcome) {
            const DocPermissionEnforcer& permissions = DocPermissionEnforcer::instance();
            if (!outcome.ok()) {
                // A reply with this code means that reading was refused; other failures are
                // reported as an unavailable document.
                const bool refused
                    = outcome.request.xmlResult && outcome.request.xmlResult.attribute(u"code") == u"IGN028";
                // A request was made, as its type is set, yet no reply came. Only then is the
                // request passed on, so that the caller can report a connection problem.
                const bool noReply = !outcome.request.xmlResult && !outcome.request.type.isEmpty();
                failOpen(refused ? AIRWebConstants::STR_NO_READ_PERMISSION : AIRWebConstants::STR_DOC_NOT_AVAILABLE, {},
                    noReply ? std::optional(outcome.request) : std::nullopt);
                return;
            }
            // Either right is enough: a public document opens without a read right of its own.
            if (!permissions.isRead && !permissions.isPublic) {
                failOpen(AIRWebConstants::STR_NO_READ_PERMISSION);
                return;
            }
            // Set only after the permission checks, so a refused open does not change the
            // session's document id.
            ManageModel::instance().strDocId = outcome.docId;
            // The server holds newer parts. Without a server side the open fails rather than show
            // the stale local copy.
            if (outcome.serverUpdate && !outcome.docId.isEmpty()) {
                if (!onlineStorage) {
                    failOpen(AIRWebConstants::STR_DOC_NOT_AVAILABLE);
                    return;
                }
                onlineStorage->downloadParts(outcome.docId, arrDocumentXMLFileDetails, workFolder,
                    [this](const std::optional<DocumentPartMap>& parts) {
                        if (parts)
                            partsLoaded(*parts);
                        else
                            failOpen(AIRWebConstants::STR_DOC_NOT_AVAILABLE);
                    });
                return;
            }
            // Reads the texts back from the work folder, which openPackage has just filled.
            partsLoaded(loadLocalFiles());
        });
}

void AIRWebController::partsLoaded(const DocumentPartMap& parts)
{
    // Parsed here even after openPackage did so, because downloaded parts have not been checked
    // yet and the signal needs the trees.
    const DocumentPackage::ParsedParts parsed = DocumentPackage::parse(parts);
    if (!parsed.ok()) {
        failOpen(AIRWebConstants::STR_PACKAGE_MALFORMED, parsed.error);
        return;
    }
    Q_EMIT docXMLLoaded({.result = QStringLiteral("Success"),
        .msg = {},
        .errorText = {},
        .xmlData = parts,
        .content = parsed.content,
        .comments = parsed.comments,
        .manifest = parsed.manifest,
        .request = {}});
}

QString AIRWebController::packageDocId(const QString& packagePath)
{
    // An unreadable package, or one without a details record, gives an empty id.
    const ZipReadResult read = AIRWebUtils::readPackage(packagePath);
    const QByteArray details = read.ok() ? read.data(AIRWebConstants::FILE_DOC_INFO) : QByteArray();
    const XmlNode record = details.isEmpty() ? XmlNode() : parseXml(details).root;
    if (!record)
        return {};
    // The record comes in two shapes: a document element with an id attribute, which is preferred,
    // or a docId element holding the id as text.
    if (const XmlNode document = record.firstElement(u"document"))
        return document.attribute(u"id");
    return record.firstElement(u"docId").text();
}

void AIRWebController::failOpen(const QString& msg, const QString& text, const std::optional<RequestResult>& request)
{
    OpenResult result;
    // OpenResult::ok() accepts only "Success", so this word marks the result as failed; msg
    // carries the reason for the program and errorText the one for the user.
    result.result = QStringLiteral("Fault");
    result.msg = msg;
    result.errorText = text;
    result.request = request;
    Q_EMIT docXMLLoaded(result);
}

DocumentPartMap AIRWebController::loadLocalFiles() const
{
    DocumentPartMap parts;
    for (const DocumentFileEntry& entry : arrDocumentXMLFileDetails) {
        const std::optional<QString> confined = SafePath::confine(workFolder, entry.entryName());
        // Each registered part gets a key even when its file is missing, unreadable or outside the
        // work folder; its text is then empty, and the parser decides whether that matters.
        parts.insert(entry.key(), confined ? AIRWebUtils::readFile(*confined) : std::nullopt);
    }
    return parts;
}

DocumentPartMap AIRWebController::partsFromEntries(const QList<ZipEntry>& entries) const
{
    DocumentPartMap parts;
    for (const DocumentFileEntry& entry : arrDocumentXMLFileDetails) {
        std::optional<QString> text;
        for (const ZipEntry& zipEntry : entries) {
            // Names must match exactly, and the search does not stop at a match: if a package
            // holds the same name twice, the later entry wins. Parts that are not found stay in
            // the map without a text, as in loadLocalFiles.
            if (zipEntry.name == entry.entryName())
                text = QString::fromUtf8(zipEntry.data);
        }
        parts.insert(entry.key(), text);
    }
    return parts;
}
