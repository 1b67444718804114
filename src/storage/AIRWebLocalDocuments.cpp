/*
 * Keeps the list of packages in the documents folder as an XML tree and renames or deletes those
 * packages. The tree is built on first need by ensureList and then updated entry by entry, so
 * files that others add or remove appear only after getRecentDocumentsList scans again. Entries
 * are identified by file name with extension, and listPath turns such a name into a path. Renaming
 * also has to keep strCurrentFile, strDocName and the list in step with the file on disk.
 */
#include "storage/AIRWebController.h"

#include "base/ManageModel.h"
#include "base/StringUtils.h"
#include "base/XmlIO.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/SafePath.h"
#include "storage/AIRWebConstants.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

/// How long a write may take before what it left beside a package counts as left over. A second application
/// on another private folder may share the documents folder, so a younger temporary file may be in use.
constexpr int kLeftOverAgeSeconds = 60;

} // namespace

// Local documents list.

bool AIRWebController::isDocumentExtension(const QString& extension) const
{
    // Expects a suffix without its dot and compares case-sensitively; for "a.b.c"
    // QFileInfo::suffix gives "c".
    return ManageModel::instance().arrDocFileExtensions.contains(extension);
}

void AIRWebController::ensureList()
{
    if (listBuilt)
        return;
    // Set before the scan because addFileEntry calls ensureList itself; set afterwards, the two
    // would call each other without end.
    listBuilt = true;
    xmlRecentDocs = XmlNode::element(QStringLiteral("tessaroot"));
    xmlRecentDocs.appendChild(XmlNode::element(QStringLiteral("documents")));
    ManageModel& session = ManageModel::instance();
    // The list then stays empty and counts as built. Extensions or a folder that turn up later are
    // noticed only when getRecentDocumentsList runs.
    if (session.arrDocFileExtensions.isEmpty())
        return;
    const QDir folder(session.docsStorageDirectory());
    if (!folder.exists())
        return;
    // Comes before the listing, so that what it removes cannot get into the list.
    AIRWebUtils::removeLeftOverTemporaries(
        folder.path(), ManageModel::instance().arrDocFileExtensions, kLeftOverAgeSeconds);
    for (const QFileInfo& item : folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (isDocumentExtension(item.suffix()))
            addFileEntry(item.filePath());
    }
}

void AIRWebController::getRecentDocumentsList()
{
    // Forces a new scan. The tree is sent as a deep copy, so a receiver that edits its own leaves
    // the controller's list alone.
    listBuilt = false;
    ensureList();
    Q_EMIT docsListLoaded(xmlRecentDocs.deepCopy());
}

void AIRWebController::addFileEntry(const QString& path)
{
    ensureList();
    const QFileInfo info(path);
    // One entry per file name: adding a listed name again changes nothing, not even its size or
    // dates. To refresh an entry, remove it first.
    if (!listPath(info.fileName()).isEmpty())
        return;
    ManageModel& session = ManageModel::instance();
    XmlNode document = XmlNode::element(QStringLiteral("document"));
    // The package is not opened for the list, so the id stays empty and the author is the current
    // user rather than one read from the file.
    document.setAttribute(QStringLiteral("id"), QString());
    document.setAttribute(QStringLiteral("author"), session.strUserName);
    document.setAttribute(QStringLiteral("type"), info.suffix());
    document.setAttribute(QStringLiteral("name"), info.fileName());
    document.setAttribute(QStringLiteral("displayname"), session.validateDocName(info.fileName()));
    // Stored as a URL; readers must turn it back with toLocalFile, as listPath does.
    document.setAttribute(QStringLiteral("path"), QUrl::fromLocalFile(info.absoluteFilePath()).toString());
    XmlNode properties = XmlNode::element(QStringLiteral("properties"));
    properties.setAttribute(QStringLiteral("lastmodified"), StringUtils::formatDateText(info.lastModified()));
    // Some file systems keep no birth time; the time of the last metadata change stands in for it.
    const QDateTime born = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    properties.setAttribute(QStringLiteral("createdate"), StringUtils::formatDateText(born));
    properties.setAttribute(QStringLiteral("size"), QString::number(info.size()));
    document.appendChild(properties);
    xmlRecentDocs.firstElement(u"documents").appendChild(document);
}

// Touches the list only; the file on disk is the caller's business.
void AIRWebController::removeFileEntry(const QString& fileName)
{
    ensureList();
    for (const XmlNode& document : xmlRecentDocs.firstElement(u"documents").elements(u"document")) {
        if (document.attribute(u"name") == fileName)
            document.detach();
    }
}

QString AIRWebController::listPath(const QString& fileName) const
{
    // Being const, this cannot build the list, so callers run ensureList first, directly or
    // through fileExists. An unknown name gives an empty path.
    if (!xmlRecentDocs)
        return {};
    for (const XmlNode& document : xmlRecentDocs.firstElement(u"documents").elements(u"document")) {
        if (document.attribute(u"name") == fileName)
            return QUrl(document.attribute(u"path")).toLocalFile();
    }
    return {};
}

QList<LocalDocument> AIRWebController::localDocuments()
{
    ensureList();
    QList<LocalDocument> documents;
    for (const XmlNode& document : xmlRecentDocs.firstElement(u"documents").elements(u"document")) {
        const XmlNode properties = document.firstElement(u"properties");
        // Size and modification time are read from the disk now, while the creation date comes
        // from the list. A file deleted since the scan is still returned, with size 0 and an
        // invalid modification time.
        const QFileInfo info(QUrl(document.attribute(u"path")).toLocalFile());
        documents.append({.name = document.attribute(u"name"),
            .displayName = document.attribute(u"displayname"),
            .type = document.attribute(u"type"),
            .path = info.absoluteFilePath(),
            .lastModified = info.lastModified(),
            .created = StringUtils::parseDateText(properties.attribute(u"createdate")),
            .size = info.size()});
    }
    return documents;
}

void sortLocalDocuments(QList<LocalDocument>& documents, DocumentSort key, bool descending)
{
    const auto compare = [key](const LocalDocument& a, const LocalDocument& b) {
        if (key == DocumentSort::Date)
            return a.lastModified < b.lastModified ? -1 : (b.lastModified < a.lastModified ? 1 : 0);
        return QString::compare(a.displayName, b.displayName, Qt::CaseInsensitive);
    };
    std::stable_sort(documents.begin(), documents.end(), [&](const LocalDocument& a, const LocalDocument& b) {
        const int order = compare(a, b);
        // Descending swaps the test instead of reversing the result, so equal documents keep their
        // order both ways: "b1", "B1", "a" stays "b1", "B1", "a".
        return descending ? order > 0 : order < 0;
    });
}

bool AIRWebController::fileExists(const QString& fileName)
{
    ensureList();
    const QString path = listPath(fileName);
    // False for a listed file that has gone from the disk, and also for a file that arrived after
    // the last scan.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void AIRWebController::renameLocalFile(const QString& newName)
{
    ManageModel& session = ManageModel::instance();
    const QString docName = session.strDocName;
    QString source;
    if (!docName.isEmpty() && fileExists(docName))
        source = listPath(docName);
    else if (!docName.isEmpty() && QFileInfo(strCurrentFile).isFile()
        && session.validateDocName(QFileInfo(strCurrentFile).fileName()) == session.validateDocName(docName))
        // After a first save the name carries no extension; the open document's package is still its own.
        source = strCurrentFile;
    if (source.isEmpty() || newName.trimmed().isEmpty()) {
        Q_EMIT renameComplete(QStringLiteral("Failure"));
        return;
    }
    const QFileInfo from(source);
    // The extension always comes from the present file, so a rename cannot change the type: with a
    // source ending in ".x" and the base "Budget", the target is "Budget.x" in the same folder.
    const QString base = session.validateDocName(newName);
    // A leading dot would make the file hidden, so such a name fails before any path is built.
    const std::optional<QString> target = base.startsWith(u'.')
        ? std::nullopt
        : SafePath::packagePath(from.absolutePath(), base + u'.' + from.suffix());
    if (!target) {
        Q_EMIT renameComplete(QStringLiteral("Failure"));
        return;
    }
    const QFileInfo to(*target);
    // Renaming to the present name succeeds without touching the disk or the list; strDocName
    // still receives the full file name, extension included.
    if (to.absoluteFilePath() != from.absoluteFilePath()) {
        // exists() follows links and is false for a dangling one, so links are tested separately.
        // The list and session are changed only after the move has succeeded.
        if (to.exists() || to.isSymLink() || !QFile::rename(from.absoluteFilePath(), to.absoluteFilePath())) {
            Q_EMIT renameComplete(QStringLiteral("Failure"));
            return;
        }
        removeFileEntry(from.fileName());
        const bool isOpenPackage
            = !strCurrentFile.isEmpty() && QFileInfo(strCurrentFile).absoluteFilePath() == from.absoluteFilePath();
        if (isOpenPackage) {
            // Must follow the file, because restoreWorkFolder reads the package from this path.
            strCurrentFile = to.absoluteFilePath();
            if (!workFolder.isEmpty())
                updateLocalFile(to.fileName());
        }
        addFileEntry(to.absoluteFilePath());
    }
    session.strDocName = to.fileName();
    Q_EMIT renameComplete(QStringLiteral("Success"));
}

bool AIRWebController::deleteLocalFile(const QString& fileName)
{
    ensureList();
    const QString path = listPath(fileName);
    // Only names in the list can be deleted, and the entry goes only once the file is gone; after
    // a failed removal it is still listed.
    if (path.isEmpty() || !QFile::remove(path))
        return false;
    if (!strCurrentFile.isEmpty() && QFileInfo(strCurrentFile).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        strCurrentFile.clear();
    removeFileEntry(fileName);
    return true;
}
