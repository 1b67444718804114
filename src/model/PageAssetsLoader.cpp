/*
 * Looks up one icon or document picture, puts it into the stores of WFControlModel and announces
 * it by signal. Icons are resolved on the spot, from the icon store or else from the picture
 * source. Document pictures are fetched through a callback and fail silently. In both cases the
 * store is filled before the signal goes out, so a listener can read the picture from there.
 */
#include "model/PageAssetsLoader.h"

#include "base/ManageModel.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"

#include "platform/SafePath.h"
#include <QUrl>

namespace {

const QString& kIcon = WFConstants::STR_ASSET_TYPE_ICON;
const QString& kImage = WFConstants::STR_ASSET_TYPE_IMAGE;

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
    // Set before the lookup, so iconName() gives the requested name even when the load fails.
    lastIconName = name;
    WFControlModel& model = WFControlModel::instance();
    if (model.isIconStored(name)) {
        const EmbeddedPictureRef icon = model.arrAllIcons.value(name).icon;
        model.storeIcon(name, icon);
        Q_EMIT assetLoadComplete({.type = kIcon, .icon = icon, .bitmap = {}, .path = name});
        return;
    }
    const PictureSource* source = model.pictureSource();
    // A missing picture source is treated like an unknown name and ends in the error signal.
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
    // No signal is sent from here, so a caller must not wait for one.
    if (!source || path.isEmpty())
        return;
    const ManageModel& app = ManageModel::instance();
    // Offline the path stays inside the local folder; online the values are encoded, so a path cannot add
    // parameters of its own to the request.
    QString address;
    if (!app.isNetStatus) {
        const std::optional<QString> local = SafePath::confine(model.localPath, path);
        if (!local)
            return;
        address = *local;
    } else {
        // A path of Pictures/a&b.png is sent as Pictures%2Fa%26b.png.
        address = app.appBaseURL + WFControlEventConstants::STR_URL_GET_DOC_RESOURCE + QStringLiteral("?docId=")
            + QString::fromLatin1(QUrl::toPercentEncoding(docId)) + QStringLiteral("&fileName=")
            + QString::fromLatin1(QUrl::toPercentEncoding(path));
    }
    // Passing this as the context ties the callback to the loader's lifetime: destroying the
    // loader early drops the result.
    source->fetchPicture(address, this, [this, path](const QImage& bitmap) {
        if (bitmap.isNull())
            return;
        WFControlModel::instance().storeImage(path, bitmap);
        Q_EMIT assetLoadComplete({.type = kImage, .icon = nullptr, .bitmap = bitmap, .path = path});
    });
}
