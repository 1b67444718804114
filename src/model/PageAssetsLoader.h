#pragma once

#include "model/PictureSource.h"

#include <QImage>
#include <QObject>
#include <QString>

/// What a picture load reports: the kind ("icon" or "image"), the picture, and its name or package path.
struct AssetLoadResult {
    QString type;
    EmbeddedPictureRef icon; ///< for "icon"
    QImage bitmap; ///< for "image"
    QString path;
};

/// Fetches one picture on request, puts it into the stores of the document state and reports the result.
/// One loader serves one request: make it, connect to it, call `loadAsset`, drop it after its signal.
class PageAssetsLoader final : public QObject {
    Q_OBJECT

public:
    explicit PageAssetsLoader(QObject* parent = nullptr);

    /// "icon": a built-in picture by name, reported before this returns. "image": a document picture from
    /// the server (or the local folder while it is unreachable), reported later; a failed download reports
    /// nothing. Any other type word does nothing.
    void loadAsset(const QString& name, const QString& docId, const QString& type);

    QString iconName() const { return lastIconName; }

Q_SIGNALS:
    void assetLoadComplete(const AssetLoadResult& result);
    /// Only for icons: no built-in picture has that name.
    void assetLoadError(const AssetLoadResult& result);

private:
    void loadIcon(const QString& name);
    void loadImage(const QString& path, const QString& docId);

    QString lastIconName;
};
