#pragma once

#include "storage/AIRWebController.h"
#include "storage/DataController.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class AppsInfoController;
class UpdateDocumentFilesZip;
class DocumentListController;
class FileUploader;
class UpdateDocumentXML;

/// The document server as the storage controller sees it: reachability, application information, the
/// automatic sign-in, the download of stale parts, and saves (the first one an upload of the whole package,
/// later ones the change set and changed files). It also installs the account service's exchanges and the
/// permission service's details request, and answers the online list, rename and delete.
class ServerStorage final : public QObject, public OnlineStorage {
    Q_OBJECT

public:
    explicit ServerStorage(AIRWebController& storage, QObject* parent = nullptr);
    ~ServerStorage() override;

    /// How often reachability is checked again while the monitor runs.
    int monitorIntervalMs = 20000;

    void startMonitor(const QString& address, std::function<void(bool reachable)> report) override;
    void stopMonitor() override;
    void requestAppInfo(std::function<void()> done) override;
    void autoLogin(std::function<void(bool signedIn)> done) override;
    void downloadParts(const QString& docId, const QList<DocumentFileEntry>& parts, const QString& workFolder,
        std::function<void(std::optional<DocumentPartMap>)> done) override;
    void saveToServer(const SaveRequest& request, const QString& packageFile,
        std::function<void(std::optional<RequestResult> failure)> done) override;

    /// Uploads the parts as resource zips of the open server document, for the stamp of the content version;
    /// the outcome is not reported. A save asked for meanwhile waits until the upload has ended, so that it
    /// is never overtaken by the older content.
    void initDocumentGUIDSave(const QList<PackagePart>& parts);

    /// The online list of a filter word and sort key, asked through the lister's own request, whose direction
    /// flags decide the order; `done` gets the reply's `documents` element, or null with the failure's record.
    void listDocuments(DocumentListController& request, const QString& filter, const QString& sortKey,
        std::function<void(const XmlNode& documents, const RequestResult& record)> done);
    void renameDocument(const QString& docId, const QString& newName, std::function<void(const RequestResult&)> done);
    void deleteDocument(const QString& docId, std::function<void(const RequestResult&)> done);

    /// The upload address of a first save: the session in the path, the name percent-encoded.
    static QString uploadAddress(const QString& docName);
    /// The files a save of an online document sends as zips: new pictures and the details record.
    static QList<PackagePart> zipList(const QList<PackagePart>& parts);

private:
    void probe();
    void firstUpload(
        const QString& name, const QString& packageFile, std::function<void(std::optional<RequestResult>)> done);

    AIRWebController& storage;
    QString monitorAddress;
    std::function<void(bool)> monitorReport;
    std::optional<bool> lastReachable;
    QTimer monitorTimer;
    QPointer<QObject> probeReply;
    std::unique_ptr<AppsInfoController> appsInfo;
    std::unique_ptr<FileUploader> uploader;
    std::unique_ptr<UpdateDocumentXML> pipeline;
    std::unique_ptr<UpdateDocumentFilesZip> versionStamp;
    std::function<void()> afterVersionStamp;
};
