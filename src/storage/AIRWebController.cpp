/*
 * Takes the application from launch to its first screen or document and handles later requests to
 * open a file. initApplication queues readConfiguration, which leads through checkNetStatus and
 * announceStatus to doResourceCopyCheck and installInvocation, and a completed pass ends in
 * applicationInitComplete. Network reports also enter at announceStatus, so the end of that chain
 * can run again; isFirstRun, appInfoRequested and isInvokeEventAdded mark what belongs to the
 * first pass. The file to open waits in arrOpenArgs until openInvokedFile takes it. The online
 * storage has to be set before the queued pass runs, or the start goes on as offline.
 */
#include "storage/AIRWebController.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "storage/AIRWebConstants.h"
#include "storage/ValidateLogin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace {

QString privateFolder()
{
    return ManageModel::instance().appStorageDirectory();
}

QString appInfoPath()
{
    return QDir(privateFolder()).filePath(AIRWebConstants::FILE_APP_INFO);
}

/// Copies a folder tree over another, regular files only, replacing what is there.
StorageResult copyTree(const QString& from, const QString& to)
{
    const QFileInfoList items
        = QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& item : items) {
        // Tested first because isDir() and isFile() follow links: a linked folder would otherwise
        // be walked like a real one, and a link to a parent folder would never end.
        if (item.isSymLink())
            continue;
        if (item.isDir()) {
            // The first failure ends the whole copy; files copied before it stay in the target.
            StorageResult inner = copyTree(item.filePath(), QDir(to).filePath(item.fileName()));
            if (!inner.ok())
                return inner;
        } else if (item.isFile()) {
            StorageResult copied = AIRWebUtils::copyConfined(from, item.fileName(), to, item.fileName());
            if (!copied.ok())
                return copied;
        }
    }
    return {};
}

} // namespace

AIRWebController::AIRWebController(QObject* parent)
    : QObject(parent)
{
    // Registers the compiled-in templates by hand, since a linker may drop the automatic
    // registration when resources sit in a static library. templateBytes falls back on them.
    Q_INIT_RESOURCE(storage_templates);
}

AIRWebController::~AIRWebController() = default;

void AIRWebController::setDocumentFile(const QString& fileName, const QString& path)
{
    arrDocumentXMLFileDetails.append({fileName, path});
}

void AIRWebController::setImportLocalType(const QString& pattern)
{
    // Patterns have the form "*." plus a suffix, because openLocalFile builds that text and looks
    // for an exact match.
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
    // All three must hold: the last network report was good, the web plan is on and the user is
    // logged in.
    return session.isNetStatus && session.isWebPlanEnabled && ValidateLogin::instance().isLoggedIn;
}

bool AIRWebController::isAppInfoStored() const
{
    return QFileInfo(appInfoPath()).isFile();
}

bool AIRWebController::isUserInfoStored() const
{
    // Tells only that the file exists; readStoredAccount may still find no usable account in it.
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
        // The suffix comparison is case-sensitive. A file whose name is already taken in the
        // documents folder stays in the old one, so nothing there is replaced.
        if (!extensions.contains(item.suffix()) || documents.exists(item.fileName()))
            continue;
        // A failed move ends the pass; the files left behind are tried again at the next
        // initApplication.
        if (!QFile::rename(item.filePath(), documents.filePath(item.fileName())))
            return;
    }
}

void AIRWebController::readConfiguration()
{
    const QString path = Folders::configFile();
    const std::optional<QString> text = AIRWebUtils::readFile(path);
    if (!text) {
        // Both failure exits end the start-up here: no network check follows and
        // applicationInitComplete is not sent from this pass.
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
    // Compared as text with the stored resourceVNo in doResourceCopyCheck, hence the trimming.
    strResourceVersion = parsed.root.firstElement(u"resourceversion").text().trimmed();
    checkNetStatus();
}

void AIRWebController::checkNetStatus()
{
    // The network is watched when the web plan is on, or when no application information is stored
    // yet. With the plan off and the record present, the start goes straight on as offline.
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
    // Set before the signal, so that slots asking boolAccessWeb see the new state.
    ManageModel::instance().isNetStatus = reachable;
    Q_EMIT netStatusChange();
    const auto goOn = [this] {
        doResourceCopyCheck();
        installInvocation();
    };
    // The server is asked once per run, at the first good report; the rest of the start waits for
    // its answer. Other reports go on at once.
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
        // An empty configured version never counts as a match, so the resources are then copied on
        // each pass. With "4" stored and "5" configured the copy runs, and "5" is recorded
        // afterwards.
        if (record && record.firstElement(u"resourceVNo").text() == strResourceVersion && !strResourceVersion.isEmpty())
            return;
    }
    // A missing or unparsable record starts afresh; a readable one is kept, so its other elements
    // survive the rewrite below.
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
    // Recorded only after the copy succeeded, or when the installation has no resources folder to
    // copy.
    record.firstOrAppendElement(QStringLiteral("resourceVNo")).setText(strResourceVersion);
    QDir().mkpath(privateFolder());
    const AtomicFile::Result written = AtomicFile::write(appInfoPath(), writeXml(record));
    if (!written.ok())
        qInfo().noquote() << "copy resources error - " + written.error;
}

void AIRWebController::installInvocation()
{
    // From the second pass on, the start arguments are not taken again; otherwise a change of the
    // network would open the start document once more.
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
    // Until the start-up sequence waits for its invocation, a later one takes the place of the start's own.
    if (!isInvokeEventAdded) {
        startArguments = arguments;
        return;
    }
    arrOpenArgs = arguments;
    const bool waiting = !arguments.isEmpty() && !arguments.first().isEmpty();
    // A later file must not throw away the open document's unsaved changes: the shell asks first.
    if (!isFirstRun && waiting && invocationGate) {
        // The gate may answer much later, when arrOpenArgs has been replaced or reset, so the
        // callback carries its own copy of the arguments.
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
    // An empty first argument counts as no file.
    const bool waiting = arrOpenArgs && !arrOpenArgs->isEmpty() && !arrOpenArgs->first().isEmpty();
    const ManageModel& session = ManageModel::instance();
    const auto withoutSignIn = [this, waiting] {
        if (isUserInfoStored()) {
            // Without a sign-in the stored account still supplies the user's name and id.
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
    // Automatic sign-in belongs to the first run only, and needs the network, the web plan, a
    // stored account and a server side. Otherwise the work goes on without it.
    if (isFirstRun && session.isNetStatus && session.isWebPlanEnabled && isUserInfoStored() && onlineStorage) {
        onlineStorage->autoLogin([this, waiting, withoutSignIn](bool signedIn) {
            if (!signedIn) {
                // isFirstRun is read again inside this callback, because another pass may have
                // finished while the sign-in was running.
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
    // Taken out before anything is opened, so that the next network report does not open the same
    // file again.
    arrOpenArgs.reset();
    if (path.startsWith(QLatin1String("file:")))
        path = QUrl(path).toLocalFile();
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile() && isDocumentExtension(info.suffix())) {
        // Announced before the open starts, so listeners hear of the file start before any signal
        // of the open itself.
        dispatchApplicationInitComplete(AIRWebConstants::STR_INIT_FILE_PARAM);
        validateOpenFile(info.absoluteFilePath());
        return;
    }
    dispatchApplicationInitComplete(isFirstRun ? AIRWebConstants::STR_SHOW_SPLASH_SCREEN : QString());
}

void AIRWebController::dispatchApplicationInitComplete(const QString& type)
{
    // Once the first run is over, only the file type keeps its text; other types go out as an
    // empty string. The code is worked out before isFirstRun is cleared, and the flag is cleared
    // before the signal, so a slot that calls back in finds the first run finished.
    const QString code = isFirstRun || type == AIRWebConstants::STR_INIT_FILE_PARAM ? type : QString();
    isFirstRun = false;
    Q_EMIT applicationInitComplete(code);
}

void AIRWebController::closeApp()
{
    if (monitorRunning && onlineStorage)
        onlineStorage->stopMonitor();
    monitorRunning = false;
    // Directly connected slots finish before the event loop is told to quit.
    Q_EMIT quitRequested();
    QCoreApplication::quit();
}
