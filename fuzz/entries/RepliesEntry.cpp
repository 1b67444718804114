#include "FuzzEntries.h"

#include "base/ManageModel.h"
#include "base/Services.h"
#include "storage/AIRWebConstants.h"
#include "storage/AIRWebUtils.h"
#include "storage/AppsInfoController.h"
#include "storage/DataController.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/DocumentPackage.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

/// A document's details reply: the permission step asks the server and reads what comes back.
void detailsReply(const QByteArray& body, const QString& workFolder)
{
    ManageModel::instance().isNetStatus = true;
    DocPermissionEnforcer& permissions = DocPermissionEnforcer::instance();
    permissions.setDetailsRequest([&body](const QString&, const std::function<void(const RequestResult&)>& done) {
        done(ValidateResponse::isResponseStatusOK(body));
    });
    permissions.getDocumentPermissions(QStringLiteral("D1"), workFolder, [](const PermissionResult&) {});
}

/// A download of a document's parts: an archive whose names may begin with "/", unpacked into the work folder.
void partsReply(const QByteArray& body, const QString& workFolder)
{
    ZipLimits limits = AIRWebUtils::packageLimits();
    limits.rootedNames = true;
    const ZipReadResult archive = Zip::read(body, limits);
    if (!archive.ok())
        return;
    DocumentPartMap parts;
    for (const ZipEntry& entry : archive.entries) {
        const QString name = entry.name.startsWith(u'/') ? entry.name.mid(1) : entry.name;
        if (AIRWebUtils::writeFileToDisk(workFolder, name, entry.data).ok())
            parts.insert(u'/' + name, QString::fromUtf8(entry.data));
    }
    DocumentPackage::parse(parts);
}

} // namespace

void FuzzEntries::replies(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    Services services;
    QTemporaryDir work;
    if (!work.isValid())
        return;
    const QByteArray body = bytes.mid(1);
    switch (quint8(bytes.front()) % 4) {
    case 0: {
        const RequestResult record = ValidateResponse::isResponseStatusOK(body);
        if (record.ok() && record.xmlResult)
            AppsInfoController::populateAppsInfo(record.xmlResult.firstElement(u"appsinfo"));
        break;
    }
    case 1:
        detailsReply(body, work.path());
        break;
    case 2: {
        // The details record kept beside a downloaded document stands in for the reply when offline.
        AIRWebUtils::writeFileToDisk(work.path(), AIRWebConstants::FILE_DOC_INFO, body);
        DocPermissionEnforcer::instance().getDocumentPermissions({}, work.path(), [](const PermissionResult&) {});
        break;
    }
    default:
        partsReply(body, work.path());
        break;
    }
}
