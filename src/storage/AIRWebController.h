#pragma once

#include "base/XmlNode.h"
#include "storage/AIRWebUtils.h"
#include "storage/DocumentPackage.h"
#include "storage/RequestResult.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

/// How an open ended. On success the part texts and their parsed trees; on failure a word
/// (`AIRWebConstants`: "noPermission", "docNotAvailable", "packageUnreadable", "packageMalformed") and a
/// text for the user. A failed open leaves the file, the work folder and the open document as they were.
struct OpenResult {
    QString result;
    QString msg;
    QString errorText;
    DocumentPartMap xmlData;
    XmlNode content;
    XmlNode comments;
    XmlNode manifest;
    /// The request that failed without any reply from the server (no connection, a time-out); the caller
    /// reports it as such rather than as a missing document.
    std::optional<RequestResult> request;

    bool ok() const { return result == QLatin1String("Success"); }
};

/// A device file of an import type, read whole.
struct LocalImport {
    QByteArray fileData;
    QString filePath;
    QString fileName;
};

/// What a save writes and whom it tells.
struct SaveRequest {
    bool saveAs = false;
    bool saveToWeb = false;
    QString name;
    QList<PackagePart> parts;
    /// The online change list; the online save reads it.
    QList<XmlNode> changeList;
    std::function<void()> callback;
};

/// One package of the documents folder.
struct LocalDocument {
    QString name; ///< with its extension
    QString displayName;
    QString type;
    QString path;
    QDateTime lastModified;
    QDateTime created;
    qint64 size = 0;
};

enum class DocumentSort { Name, Date };

/// Orders documents by display name (ignoring case) or modification time; equal ones keep their order.
void sortLocalDocuments(QList<LocalDocument>& documents, DocumentSort key, bool descending);

/// What the start-up sequence and the saves need of the server. The application works offline without
/// one; the online documents supply their own.
class OnlineStorage {
public:
    virtual ~OnlineStorage() = default;
    /// Starts watching whether the address can be reached; `report` runs once soon and after every change.
    virtual void startMonitor(const QString& address, std::function<void(bool reachable)> report) = 0;
    virtual void stopMonitor() = 0;
    /// Requests the server's application information; `done` runs whatever the outcome.
    virtual void requestAppInfo(std::function<void()> done) = 0;
    /// Signs in with the stored account; `done` says whether it worked.
    virtual void autoLogin(std::function<void(bool signedIn)> done) = 0;
    /// Downloads the registered parts of a server document whose local copy is stale into the work folder;
    /// `done` gets their texts, or none when the download failed.
    virtual void downloadParts(const QString& docId, const QList<DocumentFileEntry>& parts, const QString& workFolder,
        std::function<void(std::optional<DocumentPartMap>)> done)
        = 0;
    /// Sends a save of the work folder to the server: the package file of a first save, or the change list.
    virtual void saveToServer(const SaveRequest& request, const QString& packageFile,
        std::function<void(std::optional<RequestResult> failure)> done)
        = 0;
};

/// The storage controller: documents on the device (the packages of the documents folder and the work
/// folder "liveTemp/" of the open document), the start-up sequence, and the seams where the server comes in.
///
/// Results leave as signals. Opening unpacks and parses a package completely before the old work folder is
/// replaced; saving writes the parts into the work folder and then the package atomically, so an
/// interrupted or failed save leaves the old package whole.
class AIRWebController final : public QObject {
    Q_OBJECT

public:
    explicit AIRWebController(QObject* parent = nullptr);
    ~AIRWebController() override;

    // Registry, set once at start-up.
    void setDocumentFile(const QString& fileName, const QString& path);
    void setImportLocalType(const QString& pattern);
    const QList<DocumentFileEntry>& documentFiles() const { return arrDocumentXMLFileDetails; }

    /// The application object; kept for the online documents, read by nothing here.
    void setAppStage(QObject* stage) { appStage = stage; }
    /// The server side; none works offline. Borrowed.
    void setOnlineStorage(OnlineStorage* online) { onlineStorage = online; }
    /// Runs before a later invocation opens its file: the shell asks about unsaved changes and calls
    /// `proceed` when the open may go ahead. Without one the file opens at once.
    void setInvocationGate(std::function<void(std::function<void()> proceed)> gate)
    {
        invocationGate = std::move(gate);
    }
    /// The arguments the application was started with; the first may name a document.
    void setStartArguments(const QStringList& arguments) { startArguments = arguments; }
    /// A later invocation: the system asks the running application to open a file.
    void invoke(const QStringList& arguments);

    // Start-up.
    void initApplication();
    void closeApp();
    bool boolAccessWeb() const;
    bool isAppInfoStored() const;
    bool isUserInfoStored() const;
    /// The installation folder; installation files are given relative to it.
    static QString getStoragePath();
    static QString getRootPath() { return {}; }
    QString resourceVersion() const { return strResourceVersion; }

    // Work folder.
    /// The work folder while a document is open, else empty.
    QString temporaryFolder() const { return workFolder; }
    /// Deletes the work folder; with a folder, creates it empty and keeps it.
    StorageResult setTemporaryFolder(const QString& folder);
    /// "liveTemp" in the private storage folder.
    static QString workFolderPath();
    StorageResult updateFolderContent(const QList<PackagePart>& parts, const QString& folder = {});
    /// Writes the package of the work folder: into the documents folder under the name, or into a temporary
    /// file for the server.
    StorageResult updateLocalFile(const QString& name, bool forServer = false);

    // Local documents.
    void getRecentDocumentsList();
    QList<LocalDocument> localDocuments();
    XmlNode recentDocumentsXml() const { return xmlRecentDocs; }
    /// Whether the list names a package of exactly that file name (with extension) that exists.
    bool fileExists(const QString& fileName);
    /// The open document's package, or empty.
    QString currentFile() const { return strCurrentFile; }
    /// Whether saving under this name would replace a package other than the open document's own.
    bool nameTakenByOther(const QString& name);
    /// The package path of a document name: one plain file name in the documents folder that the list shows (so
    /// not hidden behind a leading dot) and that fits a folder (255 bytes at most), or nothing.
    std::optional<QString> packagePathFor(const QString& name) const;
    void renameLocalFile(const QString& newName);
    /// Deletes a package of the list by file name; the open document's package cannot be deleted.
    bool deleteLocalFile(const QString& fileName);

    // Opening.
    void initOpenLocalFile(const QString& fileName);
    void validateOpenFile(const QString& path);
    void openLocalFile(const QString& path);
    void initOpenFile(const QString& docId, bool local, const QString& file, const QString& newName);

    // Saving.
    void initFileSave(const SaveRequest& request);
    /// Writes parts into the work folder and the package of the document's name again; no signal.
    StorageResult updateLocalFileData(const QList<PackagePart>& parts);

Q_SIGNALS:
    void applicationInitComplete(const QString& type);
    void netStatusChange();
    void configurationFailed(const QString& reason);
    void docLoadInit();
    void docXMLLoaded(const OpenResult& result);
    /// A device file of an import type was read; none when a file could not be opened.
    void localImportLoaded(const std::optional<LocalImport>& file);
    void docsListLoaded(const XmlNode& list);
    void saveComplete(const std::function<void()>& callback);
    /// A save failed; the record when the server said why, none otherwise.
    void saveFailed(const std::optional<RequestResult>& failure);
    /// "Success" or "Failure".
    void renameComplete(const QString& result);
    /// The application should quit.
    void quitRequested();

private:
    void readConfiguration();
    void checkNetStatus();
    void announceStatus(bool reachable);
    void doResourceCopyCheck();
    void installInvocation();
    void invokeComplete();
    void openInvokedFile();
    void dispatchApplicationInitComplete(const QString& type);
    void moveOldAndroidDocs();

    void ensureList();
    void addFileEntry(const QString& path);
    void removeFileEntry(const QString& fileName);
    QString listPath(const QString& fileName) const;
    bool isDocumentExtension(const QString& extension) const;

    void openPackage(const QString& docId, const QString& file, const QString& name);
    void finishOpen(const QString& docId);
    void partsLoaded(const DocumentPartMap& parts);
    void failOpen(const QString& msg, const QString& text = {}, const std::optional<RequestResult>& request = {});
    /// The server id that a package's details record names, or empty.
    static QString packageDocId(const QString& packagePath);
    StorageResult replaceWorkFolder(const QList<ZipEntry>& entries);
    /// Makes the work folder again when it was removed while the document was open.
    StorageResult restoreWorkFolder();
    DocumentPartMap loadLocalFiles() const;
    DocumentPartMap partsFromEntries(const QList<ZipEntry>& entries) const;

    QList<DocumentFileEntry> arrDocumentXMLFileDetails;
    QStringList arrImportLocalType;
    OnlineStorage* onlineStorage = nullptr;
    QObject* appStage = nullptr;
    std::function<void(std::function<void()>)> invocationGate;
    QStringList startArguments;

    bool isFirstRun = true;
    bool appInfoRequested = false;
    bool isInvokeEventAdded = false;
    bool monitorRunning = false;
    std::optional<QStringList> arrOpenArgs;
    QString strResourceVersion;

    QString workFolder;
    QString strCurrentFile;
    XmlNode xmlRecentDocs;
    bool listBuilt = false;
    std::function<void()> funcCallBack;
    QString serverPackageFile;
};
