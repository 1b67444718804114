#include "model/PageAssetsLoader.h"

#include "base/ManageModel.h"
#include "model/WFControlModel.h"

#include <QDir>
#include <QUrl>

namespace {

const QString kIcon = QStringLiteral("icon");
const QString kImage = QStringLiteral("image");

/// A package path that stays inside the folder it is read from.
bool isPackagePath(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(u'\\'))
        return false;
    return !path.split(u'/').contains(QStringLiteral(".."));
}

} // namespace

PageAssetsLoader::PageAssetsLoader(QObject* parent)
    : QObject(parent)
{
}

void PageAssetsLoader::loadAsset(const QString& name, const QString& docId, const QString& type)
{
    if (type == kIcon)
        loadIcon(name);
    else if (type == kImage)
        loadImage(name, docId);
}

void PageAssetsLoader::loadIcon(const QString& name)
{
    lastIconName = name;
    WFControlModel& model = WFControlModel::instance();
    if (model.isIconStored(name)) {
        const EmbeddedPictureRef icon = model.arrAllIcons.value(name).icon;
        model.storeIcon(name, icon);
        Q_EMIT assetLoadComplete({.type = kIcon, .icon = icon, .bitmap = {}, .path = name});
        return;
    }
    const PictureSource* source = model.pictureSource();
    const EmbeddedPictureRef icon = source ? source->findEmbeddedPicture(name) : nullptr;
    if (!icon) {
        Q_EMIT assetLoadError({.type = kIcon, .icon = nullptr, .bitmap = {}, .path = name});
        return;
    }
    model.storeIcon(name, icon);
    Q_EMIT assetLoadComplete({.type = kIcon, .icon = icon, .bitmap = {}, .path = name});
}

void PageAssetsLoader::loadImage(const QString& path, const QString& docId)
{
    WFControlModel& model = WFControlModel::instance();
    PictureSource* source = model.pictureSource();
    if (!source || !isPackagePath(path))
        return;
    const ManageModel& app = ManageModel::instance();
    // The values are encoded, so a path cannot add parameters of its own to the request.
    QString address = model.localPath + path;
    if (app.isNetStatus)
        address = app.appBaseURL + QStringLiteral("getDocResource.do?docId=")
            + QString::fromLatin1(QUrl::toPercentEncoding(docId)) + QStringLiteral("&fileName=")
            + QString::fromLatin1(QUrl::toPercentEncoding(path));
    source->fetchPicture(address, this, [this, path](const QImage& bitmap) {
        if (bitmap.isNull())
            return;
        WFControlModel::instance().storeImage(path, bitmap);
        Q_EMIT assetLoadComplete({.type = kImage, .icon = nullptr, .bitmap = bitmap, .path = path});
    });
}
