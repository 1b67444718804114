/*
 * Checks how pictures are loaded, first from the open document's work folder and then from a small
 * HTTP server run inside the test. A load ends by filling assetLoadStatus, marking the shared
 * AssetLoadState as ended and emitting one of two signals. Loading is asynchronous, so the tests
 * spin the event loop until the status is set. The server test also needs the static network
 * access and the session's address to be set before the first load.
 */
#include "StorageFixture.h"

#include "model/WFControlModel.h"
#include "storage/SlideAssetsLoader.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

using PicturesTest = StorageFixture;

TEST_F(PicturesTest, LoadsWorkFolderPicturesByContentAndFailsTheRest)
{
    ASSERT_TRUE(open().ok());
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // JPEG bytes are stored under a .png name below, so the load succeeds only if the format is
    // taken from the content and not from the suffix.
    const QByteArray jpeg = TestSupport::encodedPicture(image, "JPEG");
    ASSERT_TRUE(
        AIRWebUtils::writeFileToDisk(controller->temporaryFolder(), QStringLiteral("Pictures/a.png"), jpeg).ok());
    AIRWebUtils::writeFileToDisk(path(QStringLiteral("private")), QStringLiteral("secret.png"), jpeg);

    // Of the failing rows, one names an absent picture, one climbs out of the work folder and one
    // names a file that is not a picture.
    const std::pair<const char*, const char*> cases[] = {
        {"Pictures/a.png", "Success"},
        {"Pictures/missing.png", "Fault"},
        {"../secret.png", "Fault"},
        {"content.xml", "Fault"},
    };
    for (const auto& [picture, status] : cases) {
        auto state = std::make_shared<AssetLoadState>();
        SlideAssetsLoader loader(state);
        QSignalSpy loaded(&loader, &SlideAssetsLoader::assetLoadComplete);
        QSignalSpy failed(&loader, &SlideAssetsLoader::assetLoadFailed);
        loader.loadAsset(QLatin1String(picture), {}, QStringLiteral("image"));
        // The status stays empty while the load runs, so a non-empty value marks its end for
        // success and failure alike.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !loader.assetLoadStatus.isEmpty(); }, 5000)) << picture;
        EXPECT_EQ(loader.assetLoadStatus, QLatin1String(status)) << picture;
        EXPECT_TRUE(state->ended) << picture;
        const bool success = QLatin1String(status) == u"Success";
        // Exactly one of the two signals may fire, and once; a success that also reported a
        // failure would be caught by the second count.
        ASSERT_EQ(loaded.size(), success ? 1 : 0) << picture;
        ASSERT_EQ(failed.size(), success ? 0 : 1) << picture;
        if (success) {
            const AssetLoadResult result = loaded.first().first().value<AssetLoadResult>();
            EXPECT_EQ(result.path, QLatin1String(picture));
            EXPECT_EQ(result.bitmap.size(), QSize(3, 2));
        } else {
            EXPECT_EQ(failed.first().first().toString(), QLatin1String(picture));
        }
    }
    // A failed load must not leave an empty or partial file behind, which a later load could take
    // for the picture.
    EXPECT_FALSE(
        QFileInfo::exists(QDir(controller->temporaryFolder()).filePath(QStringLiteral("Pictures/missing.png"))));
}

TEST_F(PicturesTest, ALoaderDroppedBeforeItsLoadEndedLeavesNothingPending)
{
    ASSERT_TRUE(open().ok());
    auto state = std::make_shared<AssetLoadState>();
    {
        // No event loop runs between loadAsset and the end of this block, so the loader is
        // destroyed straight after the call. The state is held by the test as well and can still
        // be read afterwards, when it must say ended.
        SlideAssetsLoader loader(state);
        loader.loadAsset(QStringLiteral("Pictures/a.png"), {}, QStringLiteral("image"));
    }
    EXPECT_TRUE(state->ended);
}

namespace {

/// Answers every GET with the same picture and remembers the request targets.
class PictureServer : public QObject {
public:
    explicit PictureServer(QByteArray body)
        : picture(std::move(body))
    {
        // No port is given, so the system picks a free one and base() reads it back; parallel runs
        // do not collide.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // A request may arrive in several pieces, so the bytes are gathered until the
                // blank line that ends the headers. The buffer belongs to the server and not to
                // the socket, which suits requests that come one after another.
                request += socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                // The second word of the request line is the target: "GET /x HTTP/1.1" gives "/x".
                targets << QString::fromLatin1(request.split(' ').value(1));
                request.clear();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(picture.size()) + "\r\n\r\n" + picture);
                // Closes after the pending bytes are written, in keeping with the Connection:
                // close header.
                socket->disconnectFromHost();
            });
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()); }

    QTcpServer server;
    QByteArray picture;
    QByteArray request;
    QStringList targets;
};

} // namespace

TEST_F(PicturesTest, KeepsAServerPictureInTheWorkFolderByteForByte)
{
    ASSERT_TRUE(open().ok());
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QByteArray jpeg = TestSupport::encodedPicture(image, "JPEG");
    PictureServer server(jpeg);
    QNetworkAccessManager network;
    // Keeps a proxy configured on the machine from taking the loopback requests.
    network.setProxy(QNetworkProxy::NoProxy);
    SlideAssetsLoader::setNetworkAccess(&network);
    ManageModel::instance().isNetStatus = true;
    ManageModel::instance().appBaseURL = server.base();

    const QString picture = QStringLiteral("Pictures/a & b.png");
    // The second, fresh loader must find the picture in the work folder: the server is expected to
    // have seen one request after both loads.
    for (int load = 0; load < 2; ++load) {
        SlideAssetsLoader loader;
        loader.loadAsset(picture, QStringLiteral("doc 1"), QStringLiteral("image"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !loader.assetLoadStatus.isEmpty(); }, 5000));
        EXPECT_EQ(loader.assetLoadStatus, u"Success");
    }
    // The manager is a local object, so the static pointer is cleared before it goes out of scope.
    SlideAssetsLoader::setNetworkAccess(nullptr);
    ASSERT_EQ(server.targets.size(), 1);
    const QUrlQuery query(QUrl(server.targets.first()));
    EXPECT_EQ(QUrl(server.targets.first()).path(), u"/getDocResource.do");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("docId"), QUrl::FullyDecoded), u"doc 1");
    // The name holds spaces and an ampersand. Left unencoded, the ampersand would end the fileName
    // value early and the decoded value would differ from the name asked for.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("fileName"), QUrl::FullyDecoded), picture);
    EXPECT_EQ(bytesOf(QDir(controller->temporaryFolder()).filePath(picture)), jpeg);
}
