#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"
#include "storage/RequestResult.h"

#include <QString>

#include <functional>

/// How the permission step ended: on success the document id (empty for a local document) and whether the
/// parts must be downloaded; on failure the request's record.
struct PermissionResult {
    RequestResult request;
    QString docId;
    bool serverUpdate = false;

    bool ok() const { return request.ok(); }
};

/// The open document's permissions and details record, from the permission step that every open passes.
/// A package without details is a local document and gets every permission.
class DocPermissionEnforcer final {
public:
    static DocPermissionEnforcer& instance() { return Services::current().get<DocPermissionEnforcer>(); }

    bool isRead = false;
    bool isEdit = false;
    bool isClone = false;
    bool isPublic = false;
    bool isOwner = false;
    /// The details record of the open document, or null.
    XmlNode xmlDocInfo;
    /// The server's time of the document's last save, from the last successful details reply.
    QString timestamp;

    using DetailsRequest = std::function<void(const QString& docId, std::function<void(const RequestResult&)> done)>;
    /// How the details are fetched while the server can be reached; none works offline.
    void setDetailsRequest(DetailsRequest request) { detailsRequest = std::move(request); }

    /// The permission step for a document id (empty for none), reading the work folder's "docInfo.xml".
    void getDocumentPermissions(
        const QString& docId, const QString& workFolder, std::function<void(const PermissionResult&)> done);

    void applyPermissions(const XmlNode& permissions);
    void clear();

private:
    friend class ::Services;
    DocPermissionEnforcer() = default;

    void detailsArrived(const RequestResult& reply, const XmlNode& local, const QString& docId,
        const QString& workFolder, bool reachable, const std::function<void(const PermissionResult&)>& done);

    DetailsRequest detailsRequest;
};
