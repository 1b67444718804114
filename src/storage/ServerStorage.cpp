/*
 * Carries out the server side of opening, saving, listing and signing in, and reports through
 * callbacks. Short requests use a controller that is deleted after its result, while longer steps
 * keep their helper object in a member until it ends. The session's document id decides how a save
 * goes: without one the whole package is uploaded and the id is taken from the reply, with one the
 * changes and changed files are sent. A running version stamp holds a save back, and reachability
 * is probed in a timed loop beside all this.
 */
#include "storage/ServerStorage.h"

#include "base/ManageModel.h"
#include "base/TimeStamp.h"
#include "base/XmlIO.h"
#include "platform/Zip.h"
#include "storage/AccountExchange.h"
#include "storage/AIRWebConstants.h"
#include "storage/AppsInfoController.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/DocumentListController.h"
#include "storage/FileUploader.h"
#include "storage/ManageConstants.h"
#include "storage/UpdateDocumentXML.h"
#include "storage/ValidateLogin.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

/// Sends one request on a controller that lives until its result has been handled.
void post(const QString& url, const std::optional<FormFields>& form, DataController::ResultKind kind,
    std::function<void(const RequestResult&, const QByteArray& body)> handle)
{
    auto* request = DataController::forOneRequest();
    QObject::connect(
        request, &DataController::result, request, [request, handle = std::move(handle)](const RequestResult& record) {
            // Deletion waits until control is back in the event loop, so the reply body can still
            // be read on the next line.
            request->deleteLater();
            handle(record, request->strResult());
        });
    request->send(url, form, kind);
}

QString base()
{
    return ManageModel::instance().appBaseURL;
}

// The failure reported when there is no usable record to pass on: a time-out, or a success that
// names no document.
RequestResult serverFailure()
{
    return {.result = ManageConstants::STR_FAULT,
        .type = QStringLiteral("serverFailure"),
        .message = SessionConstants::STR_MSG_CHECK_SERVER_CONNECTION,
        .xmlResult = {}};
}

} // namespace

ServerStorage::ServerStorage(AIRWebController& controller, QObject* parent)
    : QObject(parent)
    , storage(controller)
{
    AccountExchange::install(ValidateLogin::instance());
    DocPermissionEnforcer::instance().setDetailsRequest(
        [](const QString& docId, std::function<void(const RequestResult&)> done) {
            const ServerQuery query
                = ServerQuery().add(QStringLiteral("docId"), docId).add(QStringLiteral("v"), TimeStamp::getTimeStamp());
            post(base() + ManageConstants::STR_URL_GET_DOC_UNIFIEDDETAILS + query.text(), std::nullopt,
                DataController::ResultKind::Xml,
                [done = std::move(done)](const RequestResult& record, const QByteArray&) { done(record); });
        });
    // Single shot, because the next probe is timed only once the last one has ended; a slow server
    // therefore doesn't collect overlapping probes.
    monitorTimer.setSingleShot(true);
    connect(&monitorTimer, &QTimer::timeout, this, &ServerStorage::probe);
}

ServerStorage::~ServerStorage()
{
    stopMonitor();
}

// Reachability.

void ServerStorage::startMonitor(const QString& address, std::function<void(bool reachable)> report)
{
    stopMonitor();
    monitorAddress = address;
    monitorReport = std::move(report);
    // With no earlier value, the first probe differs from either answer and is reported in any
    // case.
    lastReachable.reset();
    probe();
}

void ServerStorage::stopMonitor()
{
    monitorTimer.stop();
    monitorReport = nullptr;
    if (auto* reply = qobject_cast<QNetworkReply*>(probeReply.data())) {
        // Disconnected first, because abort() emits finished and the probe's handler would run in
        // the middle of the stop. That handler also deletes the reply, so the deletion has to be
        // done here instead.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void ServerStorage::probe()
{
    const QUrl url(monitorAddress);
    if (!url.isValid() || url.scheme().isEmpty()) {
        // An unset value also differs from false, so a bad address is reported once. No timer is
        // started on this path: the monitor rests until startMonitor() is called with another
        // address.
        if (monitorReport && lastReachable != false) {
            lastReachable = false;
            monitorReport(false);
        }
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(ServerNetwork::instance().timeoutMs);
    QNetworkReply* reply = ServerNetwork::instance().manager().head(request);
    probeReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // Any answer over HTTP, an error page included, means the server can be reached.
        const bool reachable = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (!monitorReport)
            return;
        // The next probe is timed even when the answer hasn't changed. For answers yes, yes, no
        // the callback hears yes and no, but the loop runs on after all three.
        monitorTimer.start(monitorIntervalMs);
        if (lastReachable == reachable)
            return;
        lastReachable = reachable;
        monitorReport(reachable);
    });
}

// Application information and the automatic sign-in.

void ServerStorage::requestAppInfo(std::function<void()> done)
{
    appsInfo = std::make_unique<AppsInfoController>();
    connect(appsInfo.get(), &AppsInfoController::appsInfoComplete, this, [this, done](const XmlNode&) {
        // The controller is still emitting its signal here, so it is released from the member and
        // deleted later rather than destroyed at once.
        appsInfo.release()->deleteLater();
        done();
    });
    appsInfo->init();
}

void ServerStorage::autoLogin(std::function<void(bool signedIn)> done)
{
    ValidateLogin& account = ValidateLogin::instance();
    const std::optional<StoredAccount> stored = account.readStoredAccount();
    // Without a complete stored account there is nothing to send, and the callback runs before
    // this method returns.
    if (!stored || stored->username.isEmpty() || stored->password.isEmpty()) {
        done(false);
        return;
    }
    // The handlers need both connections in order to cut them, yet are made before the connections
    // exist; the shared pair is filled in afterwards.
    auto connections = std::make_shared<std::pair<QMetaObject::Connection, QMetaObject::Connection>>();
    const auto finish = [connections, done](bool signedIn) {
        // The account service outlives this attempt. If either connection stayed, a later sign-in
        // by hand would call this callback again.
        QObject::disconnect(connections->first);
        QObject::disconnect(connections->second);
        done(signedIn);
    };
    connections->first = connect(&account, &ValidateLogin::loginSuccess, this, [finish] { finish(true); });
    connections->second = connect(&account, &ValidateLogin::loginFailure, this, [finish] { finish(false); });
    // Called after both connections are made, so an outcome signalled during the call is not
    // missed.
    account.loginUser(stored->username, stored->password);
}

// Opening.

void ServerStorage::downloadParts(const QString& docId, const QList<DocumentFileEntry>& parts,
    const QString& workFolder, std::function<void(std::optional<DocumentPartMap>)> done)
{
    FormFields form{
        {QStringLiteral("docId"), docId}, {QStringLiteral("v"), DocPermissionEnforcer::instance().timestamp}};
    // The index ties a path to its filter: "content.xml" and "META-INF/manifest.xml" become
    // resourcePath[0] with filter[0] and resourcePath[1] with filter[1].
    for (qsizetype index = 0; index < parts.size(); ++index) {
        form.append({QStringLiteral("resourcePath[%1]").arg(index), parts.at(index).entryName()});
        form.append({QStringLiteral("filter[%1]").arg(index), QStringLiteral("include")});
    }
    post(base() + AIRWebConstants::URL_DOWNLOAD_DOCUMENT_RESOURCEZIP, form, DataController::ResultKind::Binary,
        [workFolder, done](const RequestResult& record, const QByteArray& body) {
            ZipLimits limits = AIRWebUtils::packageLimits();
            limits.rootedNames = true;
            const ZipReadResult archive = record.ok() ? Zip::read(body, limits) : ZipReadResult{};
            // A failed request, an unreadable archive and an archive without entries all report
            // nothing, which the caller can tell from a map that merely lacks parts.
            if (!record.ok() || !archive.ok() || archive.entries.isEmpty()) {
                done(std::nullopt);
                return;
            }
            DocumentPartMap map;
            for (const ZipEntry& entry : archive.entries) {
                // Entries named "/content.xml" and "content.xml" both end up as the file
                // "content.xml" and the key "/content.xml", the form that DocumentPartMap uses.
                const QString name = entry.name.startsWith(u'/') ? entry.name.mid(1) : entry.name;
                // An entry that can't be written is left out of the map too, so the map holds only
                // texts that were also stored in the work folder. It may have fewer parts than
                // were asked for.
                if (!AIRWebUtils::writeFileToDisk(workFolder, name, entry.data).ok())
                    continue;
                map.insert(u'/' + name, QString::fromUtf8(entry.data));
            }
            done(map);
        });
}

// Saving.

QString ServerStorage::uploadAddress(const QString& docName)
{
    const ManageModel& session = ManageModel::instance();
    const ServerQuery query
        = ServerQuery().add(QStringLiteral("docName"), docName).add(QStringLiteral("docType"), session.strAppType);
    // The session id is a path parameter and has to stand before the query. Encoding keeps its
    // characters from ending the path early: "a?b" becomes "a%3Fb".
    return session.appBaseURL + AIRWebConstants::URL_FIRST_UPLOAD_AIR_DOC + QStringLiteral(";jsessionid=")
        + QString::fromLatin1(QUrl::toPercentEncoding(session.strSessionId)) + query.text();
}

QList<PackagePart> ServerStorage::zipList(const QList<PackagePart>& parts)
{
    QList<PackagePart> files;
    for (const PackagePart& part : parts) {
        if (part.fileName == AIRWebConstants::FILE_DOC_INFO && part.xml && !part.xml->isNull()) {
            const XmlNode info = part.xml->firstElement(u"docinfo");
            // The record is sent as the elements inside docinfo, without their wrapper. The
            // single-XML field is therefore reset and the list filled instead; a record without
            // docinfo gives an empty list, but the part is still sent.
            PackagePart details = PackagePart::ofXml(part.fileName, {});
            details.xml.reset();
            details.xmlList = info ? info.elements() : QList<XmlNode>();
            // Pictures copied from the installation and pictures without data are passed over.
            // Other parts, such as "content.xml", match neither branch, as their changes travel in
            // the change set.
            files.append(details);
        } else if (part.fileName.startsWith(QLatin1String("Pictures/")) && part.copyPath.isEmpty() && part.hasData()) {
            files.append(part);
        }
    }
    return files;
}

void ServerStorage::saveToServer(const SaveRequest& request, const QString& packageFile,
    std::function<void(std::optional<RequestResult> failure)> done)
{
    if (versionStamp) {
        // The whole call is kept with copies of its arguments, since the caller's references may
        // be gone when it runs. It then starts from the top and looks at the document id afresh.
        afterVersionStamp = [this, request, packageFile, done] { saveToServer(request, packageFile, done); };
        return;
    }
    ManageModel& session = ManageModel::instance();
    if (session.strDocId.isEmpty()) {
        firstUpload(request.name, packageFile, std::move(done));
        return;
    }
    XmlNode changeSet;
    XmlNode copyList;
    // Items are told apart by shape, not position: one with a files child is the copy list, and
    // the first other one is the change set. Null items are skipped, and either result may stay
    // null.
    for (const XmlNode& item : request.changeList) {
        if (item && item.firstElement(u"files"))
            copyList = item;
        else if (item && !changeSet)
            changeSet = item;
    }
    pipeline = std::make_unique<UpdateDocumentXML>();
    connect(pipeline.get(), &UpdateDocumentXML::saveComplete, this, [this, done] {
        // The member is emptied before the callback runs, so a new save started from there finds
        // it free.
        pipeline.release()->deleteLater();
        done(std::nullopt);
    });
    connect(pipeline.get(), &UpdateDocumentXML::saveFailed, this, [this, done](const RequestResult& failure) {
        pipeline.release()->deleteLater();
        done(failure);
    });
    pipeline->saveAllChanges(session.strDocId, changeSet, zipList(request.parts), copyList);
}

void ServerStorage::initDocumentGUIDSave(const QList<PackagePart>& parts)
{
    const QString docId = ManageModel::instance().strDocId;
    // A stamp needs parts and a document already on the server, and a second one is not started
    // while the first runs.
    if (parts.isEmpty() || docId.isEmpty() || versionStamp)
        return;
    versionStamp = std::make_unique<UpdateDocumentFilesZip>(docId);
    const auto ended = [this] {
        // Must come before the waiting save is called: saveToServer() looks at this member and
        // would put itself off again. The exchange below empties the stored call for a similar
        // reason, so that it runs once.
        versionStamp.release()->deleteLater();
        if (std::function<void()> next = std::exchange(afterVersionStamp, {}))
            next();
    };
    connect(versionStamp.get(), &UpdateDocumentFilesZip::saveComplete, this, ended);
    // A failed stamp ends the same way as a finished one, because a waiting save must go ahead in
    // both cases.
    connect(versionStamp.get(), &UpdateDocumentFilesZip::saveFailed, this, ended);
    versionStamp->initSave(parts);
}

void ServerStorage::firstUpload(
    const QString& name, const QString& packageFile, std::function<void(std::optional<RequestResult>)> done)
{
    uploader = std::make_unique<FileUploader>();
    // The one ending for every outcome of the upload. The package file is removed on failure as
    // well, so another attempt needs a newly written package.
    const auto finish = [this, packageFile, done = std::move(done)](std::optional<RequestResult> failure) {
        uploader.release()->deleteLater();
        QFile::remove(packageFile);
        done(std::move(failure));
    };
    connect(uploader.get(), &FileUploader::timeOut, this, [finish] { finish(serverFailure()); });
    connect(uploader.get(), &FileUploader::fault, this, [finish](const RequestResult& failure) { finish(failure); });
    connect(uploader.get(), &FileUploader::result, this, [this, finish](const RequestResult& record) {
        const XmlNode doc = record.xmlResult ? record.xmlResult.firstElement(u"doc") : XmlNode();
        const QString id = doc ? doc.attribute(u"id") : QString();
        if (!record.ok() || id.isEmpty()) {
            // A success without an id can't be passed on as it stands, since its record would read
            // as ok; a server failure is reported in its place.
            finish(record.ok() ? serverFailure() : record);
            return;
        }
        // From here on saveToServer() treats the document as stored on the server and sends
        // changes only, which is why a failure below has to take the id back.
        ManageModel::instance().strDocId = id;
        DocPermissionEnforcer::instance().getDocumentPermissions(
            id, storage.temporaryFolder(), [this, finish](const PermissionResult& outcome) {
                if (outcome.ok()) {
                    finish(std::nullopt);
                    return;
                }
                // Without its details the document would look saved already; the next save uploads it again.
                ManageModel::instance().strDocId.clear();
                // The details record goes together with the id; if no such file was written, the
                // removal has no effect.
                QFile::remove(QDir(storage.temporaryFolder()).filePath(AIRWebConstants::FILE_DOC_INFO));
                finish(outcome.request);
            });
    });
    uploader->initUpload(uploadAddress(name), QStringLiteral("PPTLFile"), packageFile);
}

// The online list.

void ServerStorage::listDocuments(DocumentListController& request, const QString& filter, const QString& sortKey,
    std::function<void(const XmlNode& documents, const RequestResult& record)> done)
{
    // The lister handles one request at a time. A call during a pending one is refused at once,
    // with a fault that has no message to show.
    if (request.isPending()) {
        done({}, {.result = ManageConstants::STR_FAULT, .type = {}, .message = {}, .xmlResult = {}});
        return;
    }
    // The lister belongs to the caller and is used again, so the connection is cut after one
    // result; otherwise the next list would also reach this callback.
    const auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        &request, &DataController::result, this, [connection, done = std::move(done)](const RequestResult& record) {
            QObject::disconnect(*connection);
            const XmlNode documents
                = record.ok() && record.xmlResult ? record.xmlResult.firstElement(u"documents") : XmlNode();
            // A success may still come with null documents, when the reply has no such element, so
            // the callback has to check both arguments.
            done(documents, record);
        });
    request.getDocumentList(filter, ManageConstants::APP_TYPE_MOCKUP, sortKey);
}

void ServerStorage::renameDocument(
    const QString& docId, const QString& newName, std::function<void(const RequestResult&)> done)
{
    // The new name goes into the address as a query value, so the request needs no form.
    const ServerQuery query = ServerQuery().add(QStringLiteral("docId"), docId).add(QStringLiteral("newName"), newName);
    post(base() + ManageConstants::STR_RENAME_DOC + query.text(), std::nullopt, DataController::ResultKind::Xml,
        [done = std::move(done)](const RequestResult& record, const QByteArray&) { done(record); });
}

void ServerStorage::deleteDocument(const QString& docId, std::function<void(const RequestResult&)> done)
{
    // The parameter's name is plural, but one call passes one id.
    const ServerQuery query
        = ServerQuery().add(QStringLiteral("docIds"), docId).add(QStringLiteral("v"), TimeStamp::getTimeStamp());
    post(base() + ManageConstants::STR_URL_DELETE_DOCUMENT + query.text(), std::nullopt,
        DataController::ResultKind::Xml,
        [done = std::move(done)](const RequestResult& record, const QByteArray&) { done(record); });
}
