/*
 * Holds the session state and carries out the few operations that need more than a field access:
 * choosing folders, trimming document names and asking the server for contacts and account
 * details. Both requests go through post, and each ends with its signal whether or not a usable
 * reply came, provided the model still exists.
 */
#include "base/ManageModel.h"

#include "base/TimeStamp.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <cmath>

ManageModel::ManageModel()
    : strUserDocumentsDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
    , platformStorageDirectory(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
{
}

void ManageModel::setStrUserId(const QString& id)
{
    if (!id.isEmpty())
        userId = id;
}

QString ManageModel::appStorageDirectory() const
{
    return storageDirectory.isEmpty() ? platformStorageDirectory : storageDirectory;
}

void ManageModel::setAppStorageDirectory(const QString& path)
{
    storageDirectory = path;
}

QString ManageModel::docsStorageDirectory()
{
    QString folder = QDir(strUserDocumentsDirectory).filePath(strAndroidDocsDirectoryName);
    // A plain file with this name also fails the folder test; mkpath then fails too and the
    // warning is sent.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        Q_EMIT userAlert(QStringLiteral("Warning"), tr("The documents folder %1 could not be created.").arg(folder));
    return folder;
}

QString ManageModel::validateDocName(const QString& name) const
{
    if (name.isEmpty() || arrDocFileExtensions.isEmpty())
        return name;
    QStringList pieces = name.split(QLatin1Char('.'));
    if (!arrDocFileExtensions.contains(pieces.last()))
        return name;
    // Only the last piece goes: "My.Shop.wfp" gives "My.Shop", and "a.wfp.wfp" gives "a.wfp". A
    // name that is just "wfp" becomes empty.
    pieces.removeLast();
    return pieces.join(QLatin1Char('.'));
}

void ManageModel::updateUser(const QString& userName, bool online)
{
    arrOnlineUsers.insert(userName, OnlineUser{.online = online, .invitationPending = false});
}

void ManageModel::clear()
{
    strDocId.clear();
    strDocName.clear();
}

void ManageModel::post(const QString& url, std::function<void(const XmlNode& reply)> done)
{
    // Without a link the callback runs at once with a null node, before this call returns, so
    // callers take their ordinary failure path.
    if (!serverLink) {
        done(XmlNode());
        return;
    }
    serverLink->post(url, std::move(done));
}

void ManageModel::getAllContacts()
{
    const QString url
        = appBaseURL + QStringLiteral("getMyContactsX.do?v=") + QString::number(TimeStamp::getTimeStamp());
    // The reply may arrive after the model is gone; the guarded pointer is then null and the reply
    // is dropped.
    post(url, [model = QPointer<ManageModel>(this)](const XmlNode& reply) {
        if (!model)
            return;
        // A successful reply without contacts stores an empty list, which stays distinct from no
        // list after a failure.
        if (reply)
            model->xmlContacts = reply.elements(u"contact-list");
        else
            model->xmlContacts.reset();
        Q_EMIT model->contactsLoaded();
    });
}

void ManageModel::getSubscriptionDetails()
{
    post(appBaseURL + QStringLiteral("getAccountDetailsX.do"),
        [model = QPointer<ManageModel>(this)](const XmlNode& reply) {
            if (!model)
                return;
            int count = 0;
            if (reply) {
                // The element may be the root or lie deeper; if there is none, value(0) yields a
                // null node and the count stays 0.
                const XmlNode details
                    = reply.name() == u"accountdetails" ? reply : reply.descendants(u"accountdetails").value(0);
                const XmlNode documents = details ? details.firstElement(u"documentscount") : XmlNode();
                if (documents) {
                    bool ok = false;
                    const double value = documents.text().trimmed().toDouble(&ok);
                    // The range is tested before the cast because converting a double that does
                    // not fit an int is undefined. "12.9" gives 12, while "abc" gives 0.
                    if (ok && std::isfinite(value) && std::abs(value) < 2147483647.0)
                        count = int(std::trunc(value));
                }
            }
            // A failed request also stores 0, replacing an earlier count.
            model->intCreatedDocuments = count;
            Q_EMIT model->subscription();
        });
}
