#include "storage/SlideAssetsLoader.h"

#include "base/ManageModel.h"
#include "platform/SafePath.h"
#include "storage/AIRWebConstants.h"
#include "storage/AIRWebController.h"
#include "storage/AIRWebUtils.h"
#include "storage/DataController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

QPointer<QNetworkAccessManager>& network()
{
    static QPointer<QNetworkAccessManager> shared;
    return shared;
}

} // namespace

SlideAssetsLoader::SlideAssetsLoader(std::shared_ptr<AssetLoadState> loadState, QObject* parent)
    : QObject(parent)
    , state(std::move(loadState))
    , workFolder(AIRWebController::workFolderPath())
{
}

SlideAssetsLoader::~SlideAssetsLoader()
{
    // An open request ends as a failure when it is aborted. A load that had not started yet must not stay
    // pending in the document's queue either, or the document would wait for it for ever.
    if (reply)
        reply->abort();
    if (state && assetLoadStatus.isEmpty())
        state->ended = true;
}

void SlideAssetsLoader::setNetworkAccess(QNetworkAccessManager* access)
{
    network() = access;
}

void SlideAssetsLoader::loadAsset(const QString& path, const QString& docId, const QString&)
{
    picturePath = path;
    // Results arrive later, as from any load, so that callers may connect after asking.
    const std::optional<QString> confined = path.isEmpty() ? std::nullopt : SafePath::confine(workFolder, path);
    if (!confined || *confined == QDir::cleanPath(QDir(workFolder).absolutePath())) {
        QTimer::singleShot(0, this, &SlideAssetsLoader::fail);
        return;
    }
    localFile = *confined;
    const ManageModel& session = ManageModel::instance();
    if (QFileInfo(localFile).isFile() || !session.isNetStatus) {
        QTimer::singleShot(0, this, [this] { loadLocal(localFile); });
        return;
    }
    // The server's pictures need the session, which the shared access of the server requests carries.
    QNetworkAccessManager* access = network() ? network().data() : &ServerNetwork::instance().manager();
    QUrl address(session.appBaseURL + AIRWebConstants::URL_GET_DOC_RESOURCE);
    address.setQuery(QStringLiteral("docId=") + QString::fromLatin1(QUrl::toPercentEncoding(docId))
            + QStringLiteral("&fileName=") + QString::fromLatin1(QUrl::toPercentEncoding(path)),
        QUrl::StrictMode);
    QNetworkRequest request(address);
    request.setTransferTimeout(ServerNetwork::instance().timeoutMs);
    reply = access->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, received = reply] {
        received->deleteLater();
        if (received->error() != QNetworkReply::NoError) {
            fail();
            return;
        }
        finish(received->readAll(), true);
    });
}

void SlideAssetsLoader::loadLocal(const QString& file)
{
    QFile picture(file);
    if (QFileInfo(file).isSymLink() || !picture.open(QIODevice::ReadOnly)) {
        fail();
        return;
    }
    finish(picture.readAll(), false);
}

void SlideAssetsLoader::finish(const QByteArray& bytes, bool fromServer)
{
    // Packages name every picture ".png" whatever it holds, so decode by content.
    const QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) {
        fail();
        return;
    }
    assetLoadStatus = QStringLiteral("Success");
    if (state)
        state->ended = true;
    if (fromServer && !QFileInfo::exists(localFile))
        AIRWebUtils::writeFileToDisk(workFolder, picturePath, bytes);
    Q_EMIT assetLoadComplete(
        {.type = QStringLiteral("image"), .icon = nullptr, .bitmap = picture, .path = picturePath});
}

void SlideAssetsLoader::fail()
{
    assetLoadStatus = QStringLiteral("Fault");
    if (state)
        state->ended = true;
    if (reply)
        reply->disconnect(this);
    WFControlModel::instance().setIsAssetsLoaded(true);
    Q_EMIT assetLoadFailed(picturePath);
}
