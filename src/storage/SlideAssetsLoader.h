#pragma once

#include "model/PageAssetsLoader.h"
#include "model/WFControlModel.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

/// Loads one picture of the open document: from the work folder when the file is there (or the server
/// cannot be reached), else from the server, keeping the received bytes in the work folder. A load that
/// fails says so and still lets the document learn that its pictures are all in.
class SlideAssetsLoader final : public QObject {
    Q_OBJECT

public:
    /// `state` is the entry of the document's load queue that this loader settles; may be null.
    explicit SlideAssetsLoader(std::shared_ptr<AssetLoadState> state = {}, QObject* parent = nullptr);
    ~SlideAssetsLoader() override;

    /// How server pictures are fetched; borrowed, shared by every loader. Without one they go through the
    /// shared access of the server requests, with the session.
    static void setNetworkAccess(QNetworkAccessManager* network);

    /// Starts the load of the package path for the document id; the kind is "image". Returns at once.
    void loadAsset(const QString& path, const QString& docId, const QString& kind);

    /// Empty until the load ends, then "Success" or "Fault".
    QString assetLoadStatus;

Q_SIGNALS:
    /// `type` "image", the picture and the path as given.
    void assetLoadComplete(const AssetLoadResult& result);
    /// The load ended without a picture; the document has counted it as ended already.
    void assetLoadFailed(const QString& path);

private:
    void loadLocal(const QString& file);
    void finish(const QByteArray& bytes, bool fromServer);
    void fail();

    std::shared_ptr<AssetLoadState> state;
    QString workFolder;
    QString picturePath;
    QString localFile;
    QPointer<QNetworkReply> reply;
};
