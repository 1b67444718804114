#include "storage/DocPermissionEnforcer.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "storage/AIRWebConstants.h"
#include "storage/AIRWebUtils.h"

#include <QDir>

namespace {

QString referenceTime(const XmlNode& record)
{
    const XmlNode info = record.firstElement(u"docinfo");
    const XmlNode first = info ? info.firstElement() : XmlNode();
    const XmlNode tsRef = first ? first.firstElement(u"tsRef") : XmlNode();
    return tsRef ? tsRef.text() : QString();
}

} // namespace

void DocPermissionEnforcer::getDocumentPermissions(
    const QString& givenId, const QString& workFolder, std::function<void(const PermissionResult&)> done)
{
    QString docId = givenId;
    const XmlParseResult stored = AIRWebUtils::readXMLFile(QDir(workFolder).filePath(AIRWebConstants::FILE_DOC_INFO));
    const XmlNode local = stored.root;
    xmlDocInfo = local;
    if (local) {
        if (const XmlNode document = local.firstElement(u"document"))
            docId = document.attribute(u"id");
        else if (local.firstElement(u"docinfo"))
            docId = local.firstElement(u"docId").text();
    }

    if (docId.isEmpty()) {
        isRead = isEdit = isClone = isPublic = isOwner = true;
        done({.request = {.result = QStringLiteral("Success"), .type = {}, .message = {}, .xmlResult = {}},
            .docId = {},
            .serverUpdate = false});
        return;
    }

    const bool reachable = ManageModel::instance().isNetStatus;
    if (reachable && detailsRequest) {
        detailsRequest(docId, [this, local, docId, workFolder, done = std::move(done)](const RequestResult& reply) {
            detailsArrived(reply, local, docId, workFolder, true, done);
        });
        return;
    }
    // Without the server the stored record stands in for its reply; without one the request failed.
    const RequestResult reply = local ? validateEnvelope(local)
                                      : RequestResult{.result = QStringLiteral("Fault"),
                                          .type = QStringLiteral("internetConnectionFailure"),
                                          .message = QStringLiteral("Please check your internet connection"),
                                          .xmlResult = {}};
    detailsArrived(reply, local, docId, workFolder, false, done);
}

void DocPermissionEnforcer::detailsArrived(const RequestResult& reply, const XmlNode& local, const QString& docId,
    const QString& workFolder, bool reachable, const std::function<void(const PermissionResult&)>& done)
{
    if (!reply.ok()) {
        done({.request = reply, .docId = docId, .serverUpdate = false});
        return;
    }
    const XmlNode root = reply.xmlResult;
    const XmlNode stamp = root.firstElement(u"timestamp");
    timestamp = root.firstElement(u"document") && stamp && !stamp.text().isEmpty() ? referenceTime(root) : QString();

    bool serverUpdate = reachable;
    if (local && local.firstElement(u"document")) {
        const XmlNode info = local.firstElement(u"docinfo");
        const XmlNode first = info ? info.firstElement() : XmlNode();
        const XmlNode tsRef = first ? first.firstElement(u"tsRef") : XmlNode();
        serverUpdate = tsRef && tsRef.text() != timestamp;
    }
    // Without the server nothing newer can be fetched, so the local copy is the one to show.
    if (!reachable)
        serverUpdate = false;

    xmlDocInfo = root;
    if (const XmlNode document = root.firstElement(u"document"))
        ManageModel::instance().strDocName = document.attribute(u"name");
    applyPermissions(root.firstElement(u"permissions"));
    if (reachable)
        AIRWebUtils::writeFileToDisk(workFolder, AIRWebConstants::FILE_DOC_INFO, writeXml(root));
    done({.request = reply, .docId = docId, .serverUpdate = serverUpdate});
}

void DocPermissionEnforcer::applyPermissions(const XmlNode& permissions)
{
    const auto granted = [&](QStringView name) { return permissions && permissions.attribute(name) == u"true"; };
    isRead = granted(u"read");
    isEdit = granted(u"edit");
    isClone = granted(u"clone");
    isPublic = granted(u"public");
    isOwner = granted(u"owner");
}

void DocPermissionEnforcer::clear()
{
    xmlDocInfo = XmlNode();
    isRead = isEdit = isClone = isPublic = isOwner = false;
}
