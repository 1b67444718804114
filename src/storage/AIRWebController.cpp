#include "storage/AIRWebController.h"

#include "base/ManageModel.h"
#include "base/StringUtils.h"
#include "base/XmlIO.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/SafePath.h"
#include "storage/AIRWebConstants.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/ValidateLogin.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

QString privateFolder()
{
    return ManageModel::instance().appStorageDirectory();
}

QString appInfoPath()
{
    return QDir(privateFolder()).filePath(AIRWebConstants::FILE_APP_INFO);
}

QByteArray templateBytes()
{
    const QString installed = QDir(AIRWebController::getStoragePath()).filePath(AIRWebConstants::FILE_NEW_TEMPLATE);
    QFile file(QFileInfo(installed).isFile() ? installed : QStringLiteral(":/templates/NewTemplate.zip"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/// Copies a folder tree over another, regular files only, replacing what is there.
StorageResult copyTree(const QString& from, const QString& to)
{
    const QFileInfoList items
        = QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& item : items) {
        if (item.isSymLink())
            continue;
        if (item.isDir()) {
            const StorageResult inner = copyTree(item.filePath(), QDir(to).filePath(item.fileName()));
            if (!inner.ok())
                return inner;
        } else if (item.isFile()) {
            const StorageResult copied = AIRWebUtils::copyConfined(from, item.fileName(), to, item.fileName());
            if (!copied.ok())
                return copied;
        }
    }
    return {};
}

RequestResult failure(const QString& type, const QString& message = {})
{
    return {.result = QStringLiteral("Fault"), .type = type, .message = message, .xmlResult = {}};
}

} // namespace

AIRWebController::AIRWebController(QObject* parent)
    : QObject(parent)
{
    Q_INIT_RESOURCE(storage_templates);
}

AIRWebController::~AIRWebController() = default;

void AIRWebController::setDocumentFile(const QString& fileName, const QString& path)
{
    arrDocumentXMLFileDetails.append({fileName, path});
}

void AIRWebController::setImportLocalType(const QString& pattern)
{
    if (!arrImportLocalType.contains(pattern))
        arrImportLocalType.append(pattern);
}

QString AIRWebController::getStoragePath()
{
    return Folders::installation();
}

bool AIRWebController::boolAccessWeb() const
{
    const ManageModel& session = ManageModel::instance();
    return session.isNetStatus && session.isWebPlanEnabled && ValidateLogin::instance().isLoggedIn;
}

bool AIRWebController::isAppInfoStored() const
{
    return QFileInfo(appInfoPath()).isFile();
}

bool AIRWebController::isUserInfoStored() const
{
    return QFileInfo(ValidateLogin::userInfoPath()).isFile();
}

// Start-up sequence.

void AIRWebController::initApplication()
{
    isFirstRun = true;
    moveOldAndroidDocs();
    // Callers connect right after asking, so the pass goes on from the event loop.
    QTimer::singleShot(0, this, &AIRWebController::readConfiguration);
}

void AIRWebController::moveOldAndroidDocs()
{
    const QDir old(QDir(privateFolder()).filePath(AIRWebConstants::FOLDER_OLD_DOCS));
    if (!old.exists())
        return;
    const QStringList& extensions = ManageModel::instance().arrDocFileExtensions;
    const QDir documents(ManageModel::instance().docsStorageDirectory());
    for (const QFileInfo& item : old.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        if (!extensions.contains(item.suffix()) || documents.exists(item.fileName()))
            continue;
        if (!QFile::rename(item.filePath(), documents.filePath(item.fileName())))
            return;
    }
}

void AIRWebController::readConfiguration()
{
    const QString path = Folders::configFile();
    const std::optional<QString> text = AIRWebUtils::readFile(path);
    if (!text) {
        Q_EMIT configurationFailed(
            tr("The configuration file %1 could not be opened.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    const XmlParseResult parsed = parseXml(text->toUtf8(), {.keepWhitespace = false});
    if (!parsed.ok() || parsed.root.name() != u"tessaroot") {
        const QString why = parsed.ok() ? tr("its root element is not tessaroot") : parsed.errorString;
        Q_EMIT configurationFailed(
            tr("The configuration file %1 could not be read: %2.").arg(QDir::toNativeSeparators(path), why));
        return;
    }
    ManageModel::instance().appBaseURL = parsed.root.firstElement(u"appurl").text().trimmed();
    strResourceVersion = parsed.root.firstElement(u"resourceversion").text().trimmed();
    checkNetStatus();
}

void AIRWebController::checkNetStatus()
{
    const bool probe = ManageModel::instance().isWebPlanEnabled || !isAppInfoStored();
    if (!probe || !onlineStorage) {
        announceStatus(false);
        return;
    }
    if (monitorRunning)
        onlineStorage->stopMonitor();
    monitorRunning = true;
    onlineStorage->startMonitor(
        ManageModel::instance().appBaseURL, [this](bool reachable) { announceStatus(reachable); });
}

void AIRWebController::announceStatus(bool reachable)
{
    ManageModel::instance().isNetStatus = reachable;
    Q_EMIT netStatusChange();
    const auto goOn = [this] {
        doResourceCopyCheck();
        installInvocation();
    };
    if (reachable && onlineStorage && !appInfoRequested) {
        appInfoRequested = true;
        onlineStorage->requestAppInfo(goOn);
        return;
    }
    goOn();
}

void AIRWebController::doResourceCopyCheck()
{
    XmlNode record;
    if (isAppInfoStored()) {
        const XmlParseResult parsed = AIRWebUtils::readXMLFile(appInfoPath());
        record = parsed.ok() ? parsed.root : XmlNode();
        if (record && record.firstElement(u"resourceVNo").text() == strResourceVersion && !strResourceVersion.isEmpty())
            return;
    }
    if (!record)
        record = XmlNode::element(QStringLiteral("mobileAppInfo"));

    const QString installed = QDir(getStoragePath()).filePath(AIRWebConstants::FOLDER_RESOURCES);
    if (QFileInfo(installed).isDir()) {
        const StorageResult copied
            = copyTree(installed, QDir(privateFolder()).filePath(AIRWebConstants::FOLDER_RESOURCES));
        if (!copied.ok()) {
            // The record keeps the old version, so the next start copies again.
            qInfo().noquote() << "copy resources error - " + copied.error;
            return;
        }
    }
    XmlNode version = record.firstElement(u"resourceVNo");
    if (!version) {
        version = XmlNode::element(QStringLiteral("resourceVNo"));
        record.appendChild(version);
    }
    version.setText(strResourceVersion);
    QDir().mkpath(privateFolder());
    const AtomicFile::Result written = AtomicFile::write(appInfoPath(), writeXml(record));
    if (!written.ok())
        qInfo().noquote() << "copy resources error - " + written.error;
}

void AIRWebController::installInvocation()
{
    if (isInvokeEventAdded) {
        invokeComplete();
        return;
    }
    isInvokeEventAdded = true;
    arrOpenArgs = startArguments;
    invokeComplete();
}

void AIRWebController::invoke(const QStringList& arguments)
{
    arrOpenArgs = arguments;
    const bool waiting = !arguments.isEmpty() && !arguments.first().isEmpty();
    // A later file must not throw away the open document's unsaved changes: the shell asks first.
    if (!isFirstRun && waiting && invocationGate) {
        invocationGate([this, arguments] {
            arrOpenArgs = arguments;
            invokeComplete();
        });
        return;
    }
    invokeComplete();
}

void AIRWebController::invokeComplete()
{
    const bool waiting = arrOpenArgs && !arrOpenArgs->isEmpty() && !arrOpenArgs->first().isEmpty();
    const ManageModel& session = ManageModel::instance();
    const auto withoutSignIn = [this, waiting] {
        if (isUserInfoStored()) {
            if (const std::optional<StoredAccount> account = ValidateLogin::instance().readStoredAccount()) {
                ManageModel::instance().strUserName = account->username;
                ManageModel::instance().setStrUserId(account->userid);
            }
        }
        if (!waiting) {
            arrOpenArgs.reset();
            dispatchApplicationInitComplete(AIRWebConstants::STR_SHOW_SPLASH_SCREEN);
            return;
        }
        openInvokedFile();
    };
    if (isFirstRun && session.isNetStatus && session.isWebPlanEnabled && isUserInfoStored() && onlineStorage) {
        onlineStorage->autoLogin([this, waiting, withoutSignIn](bool signedIn) {
            if (!signedIn) {
                withoutSignIn();
            } else if (isFirstRun && !waiting) {
                arrOpenArgs.reset();
                dispatchApplicationInitComplete(AIRWebConstants::STR_SHOW_SPLASH_SCREEN);
            } else {
                openInvokedFile();
            }
        });
        return;
    }
    withoutSignIn();
}

void AIRWebController::openInvokedFile()
{
    QString path = arrOpenArgs && !arrOpenArgs->isEmpty() ? arrOpenArgs->first() : QString();
    arrOpenArgs.reset();
    if (path.startsWith(QLatin1String("file:")))
        path = QUrl(path).toLocalFile();
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile() && isDocumentExtension(info.suffix())) {
        dispatchApplicationInitComplete(AIRWebConstants::STR_INIT_FILE_PARAM);
        validateOpenFile(info.absoluteFilePath());
        return;
    }
    dispatchApplicationInitComplete(isFirstRun ? AIRWebConstants::STR_SHOW_SPLASH_SCREEN : QString());
}

void AIRWebController::dispatchApplicationInitComplete(const QString& type)
{
    const QString code = isFirstRun || type == AIRWebConstants::STR_INIT_FILE_PARAM ? type : QString();
    isFirstRun = false;
    Q_EMIT applicationInitComplete(code);
}

void AIRWebController::closeApp()
{
    if (monitorRunning && onlineStorage)
        onlineStorage->stopMonitor();
    monitorRunning = false;
    Q_EMIT quitRequested();
    QCoreApplication::quit();
}

// Work folder.

QString AIRWebController::workFolderPath()
{
    return QDir(privateFolder()).filePath(AIRWebConstants::FOLDER_WORK);
}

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
    AIRWebUtils::removeFolder(incoming);
    if (!QDir().mkpath(incoming))
        return {tr("Could not create the folder %1.").arg(QDir::toNativeSeparators(incoming))};
    const StorageResult written = AIRWebUtils::writeEntries(entries, incoming);
    if (!written.ok()) {
        AIRWebUtils::removeFolder(incoming);
        return written;
    }
    if (!AIRWebUtils::removeFolder(target) || !QDir().rename(incoming, target)) {
        AIRWebUtils::removeFolder(incoming);
        return {tr("Could not replace the work folder %1.").arg(QDir::toNativeSeparators(target))};
    }
    workFolder = target;
    return {};
}

StorageResult AIRWebController::updateFolderContent(const QList<PackagePart>& parts, const QString& givenFolder)
{
    const QString folder = givenFolder.isEmpty() ? workFolder : givenFolder;
    if (folder.isEmpty())
        return {tr("No document is open.")};
    const QString common = QDir(getStoragePath()).filePath(AIRWebConstants::FOLDER_COMMON_RESOURCES);
    for (const PackagePart& part : parts) {
        StorageResult written;
        if (!part.copyPath.isEmpty())
            written = AIRWebUtils::copyConfined(common, part.copyPath, folder, part.fileName);
        else if (part.hasData())
            written = AIRWebUtils::writeFileToDisk(folder, part.fileName, DocumentPackage::serialise(part));
        if (!written.ok())
            return written;
    }
    return {};
}

std::optional<QString> AIRWebController::packagePathFor(const QString& name) const
{
    ManageModel& session = ManageModel::instance();
    const QString base = session.validateDocName(name);
    if (base.isEmpty() || base.trimmed().isEmpty())
        return std::nullopt;
    return SafePath::packagePath(session.docsStorageDirectory(), base + u'.' + session.appFileExtension());
}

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
    if (name.isEmpty() || workFolder.isEmpty())
        return {};
    std::optional<QString> target;
    if (!forServer) {
        target = packagePathFor(name);
        if (!target)
            return {tr("\"%1\" cannot name a document.").arg(name)};
        if (nameTakenByOther(name))
            return {.error = tr("Another document is called \"%1\".").arg(name), .nameTaken = true};
    }
    const ZipWriteResult zipped = AIRWebUtils::doFileZip(workFolder);
    if (!zipped.ok())
        return {zipped.error};

    if (forServer) {
        QTemporaryFile temporary(QDir::temp().filePath(QStringLiteral("plandra-XXXXXX.wfp")));
        if (!temporary.open())
            return {temporary.errorString()};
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

// Local documents list.

bool AIRWebController::isDocumentExtension(const QString& extension) const
{
    return ManageModel::instance().arrDocFileExtensions.contains(extension);
}

void AIRWebController::ensureList()
{
    if (listBuilt)
        return;
    listBuilt = true;
    xmlRecentDocs = XmlNode::element(QStringLiteral("tessaroot"));
    xmlRecentDocs.appendChild(XmlNode::element(QStringLiteral("documents")));
    ManageModel& session = ManageModel::instance();
    if (session.arrDocFileExtensions.isEmpty())
        return;
    const QDir folder(session.docsStorageDirectory());
    if (!folder.exists())
        return;
    for (const QFileInfo& item : folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (isDocumentExtension(item.suffix()))
            addFileEntry(item.filePath());
    }
}

void AIRWebController::getRecentDocumentsList()
{
    listBuilt = false;
    ensureList();
    Q_EMIT docsListLoaded(xmlRecentDocs.deepCopy());
}

void AIRWebController::addFileEntry(const QString& path)
{
    ensureList();
    const QFileInfo info(path);
    if (!listPath(info.fileName()).isEmpty())
        return;
    ManageModel& session = ManageModel::instance();
    XmlNode document = XmlNode::element(QStringLiteral("document"));
    document.setAttribute(QStringLiteral("id"), QString());
    document.setAttribute(QStringLiteral("author"), session.strUserName);
    document.setAttribute(QStringLiteral("type"), info.suffix());
    document.setAttribute(QStringLiteral("name"), info.fileName());
    document.setAttribute(QStringLiteral("displayname"), session.validateDocName(info.fileName()));
    document.setAttribute(QStringLiteral("path"), QUrl::fromLocalFile(info.absoluteFilePath()).toString());
    XmlNode properties = XmlNode::element(QStringLiteral("properties"));
    properties.setAttribute(QStringLiteral("lastmodified"), StringUtils::formatDateText(info.lastModified()));
    const QDateTime born = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    properties.setAttribute(QStringLiteral("createdate"), StringUtils::formatDateText(born));
    properties.setAttribute(QStringLiteral("size"), QString::number(info.size()));
    document.appendChild(properties);
    xmlRecentDocs.firstElement(u"documents").appendChild(document);
}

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
        return descending ? order > 0 : order < 0;
    });
}

bool AIRWebController::fileExists(const QString& fileName)
{
    ensureList();
    const QString path = listPath(fileName);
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
    const std::optional<QString> target
        = SafePath::packagePath(from.absolutePath(), session.validateDocName(newName) + u'.' + from.suffix());
    if (!target) {
        Q_EMIT renameComplete(QStringLiteral("Failure"));
        return;
    }
    const QFileInfo to(*target);
    if (to.absoluteFilePath() != from.absoluteFilePath()) {
        if (to.exists() || to.isSymLink() || !QFile::rename(from.absoluteFilePath(), to.absoluteFilePath())) {
            Q_EMIT renameComplete(QStringLiteral("Failure"));
            return;
        }
        removeFileEntry(from.fileName());
        const bool isOpenPackage
            = !strCurrentFile.isEmpty() && QFileInfo(strCurrentFile).absoluteFilePath() == from.absoluteFilePath();
        if (isOpenPackage) {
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
    if (path.isEmpty() || !QFile::remove(path))
        return false;
    if (!strCurrentFile.isEmpty() && QFileInfo(strCurrentFile).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        strCurrentFile.clear();
    removeFileEntry(fileName);
    return true;
}

// Opening.

void AIRWebController::initOpenLocalFile(const QString& fileName)
{
    ensureList();
    validateOpenFile(listPath(fileName));
}

void AIRWebController::validateOpenFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !isDocumentExtension(info.suffix())) {
        Q_EMIT localImportLoaded(std::nullopt);
        return;
    }
    openLocalFile(info.absoluteFilePath());
}

void AIRWebController::openLocalFile(const QString& path)
{
    const QFileInfo info(path);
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
    Q_EMIT docLoadInit();
    ManageModel& session = ManageModel::instance();
    if (!local) {
        // A package of the same name stands in for the server document only when it is that document.
        if (session.strDocName.isEmpty() || !fileExists(session.strDocName)
            || packageDocId(listPath(session.strDocName)) != docId) {
            const StorageResult made = setTemporaryFolder(workFolderPath());
            if (!made.ok()) {
                failOpen(AIRWebConstants::STR_DOC_NOT_AVAILABLE, made.error);
                return;
            }
            strCurrentFile.clear();
            finishOpen(docId);
            return;
        }
        openPackage(docId, listPath(session.strDocName), session.strDocName);
        return;
    }
    openPackage(docId, file, file.isEmpty() ? newName : QFileInfo(file).fileName());
}

void AIRWebController::openPackage(const QString& docId, const QString& file, const QString& name)
{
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
    strCurrentFile = file;
    ManageModel::instance().strDocName = name;
    finishOpen(docId);
}

void AIRWebController::finishOpen(const QString& docId)
{
    DocPermissionEnforcer::instance().getDocumentPermissions(
        docId, workFolder, [this](const PermissionResult& outcome) {
            const DocPermissionEnforcer& permissions = DocPermissionEnforcer::instance();
            if (!outcome.ok()) {
                const bool refused
                    = outcome.request.xmlResult && outcome.request.xmlResult.attribute(u"code") == u"IGN028";
                const bool noReply = !outcome.request.xmlResult && !outcome.request.type.isEmpty();
                failOpen(refused ? AIRWebConstants::STR_NO_READ_PERMISSION : AIRWebConstants::STR_DOC_NOT_AVAILABLE, {},
                    noReply ? std::optional(outcome.request) : std::nullopt);
                return;
            }
            if (!permissions.isRead && !permissions.isPublic) {
                failOpen(AIRWebConstants::STR_NO_READ_PERMISSION);
                return;
            }
            ManageModel::instance().strDocId = outcome.docId;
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
            partsLoaded(loadLocalFiles());
        });
}

void AIRWebController::partsLoaded(const DocumentPartMap& parts)
{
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
    const ZipReadResult read = AIRWebUtils::readPackage(packagePath);
    const QByteArray details = read.ok() ? read.data(AIRWebConstants::FILE_DOC_INFO) : QByteArray();
    const XmlNode record = details.isEmpty() ? XmlNode() : parseXml(details).root;
    if (!record)
        return {};
    if (const XmlNode document = record.firstElement(u"document"))
        return document.attribute(u"id");
    return record.firstElement(u"docId").text();
}

void AIRWebController::failOpen(const QString& msg, const QString& text, const std::optional<RequestResult>& request)
{
    OpenResult result;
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
            if (zipEntry.name == entry.entryName())
                text = QString::fromUtf8(zipEntry.data);
        }
        parts.insert(entry.key(), text);
    }
    return parts;
}

// Saving.

void AIRWebController::initFileSave(const SaveRequest& request)
{
    funcCallBack = request.callback;
    if (workFolder.isEmpty()) {
        Q_EMIT saveFailed(std::nullopt);
        return;
    }
    if (request.saveAs)
        QFile::remove(QDir(workFolder).filePath(AIRWebConstants::FILE_DOC_INFO));
    ManageModel& session = ManageModel::instance();

    if (!request.saveToWeb && nameTakenByOther(request.name)) {
        Q_EMIT saveFailed(failure(QStringLiteral("filenameexists")));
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
            Q_EMIT saveFailed(
                written.nameTaken ? std::optional(failure(QStringLiteral("filenameexists"))) : std::nullopt);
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

StorageResult AIRWebController::updateLocalFileData(const QList<PackagePart>& parts)
{
    const StorageResult written = updateFolderContent(parts);
    if (!written.ok())
        return written;
    return updateLocalFile(ManageModel::instance().strDocName);
}
