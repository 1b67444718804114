#include "controls/media/ImageLoads.h"

#include "base/ManageModel.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "storage/SlideAssetsLoader.h"

namespace {

constexpr int kFailureWatchMs = 40;

} // namespace

ImageLoads::ImageLoads()
{
    failureWatch.setInterval(kFailureWatchMs);
    connect(&failureWatch, &QTimer::timeout, this, &ImageLoads::watchFailures);
}

ImageLoads::~ImageLoads() = default;

void ImageLoads::request(const QString& path)
{
    WFControlModel& model = WFControlModel::instance();
    const auto known = loads.constFind(path);
    // A load counts only while the document's queue still holds it; closing the document empties the queue.
    if (known != loads.cend() && model.arrLoadAssetsQueue.value(path) == known->state) {
        if (known->state->ended && known->failureReported && !model.isImageStored(path))
            QTimer::singleShot(0, this, [this, path] { Q_EMIT failed(path); });
        return;
    }
    if (model.arrLoadAssetsQueue.contains(path) && known == loads.cend()) {
        // Another part of the application fetches it; its picture reaches the store.
        failureWatch.start();
        loads.insert(path, {.state = model.arrLoadAssetsQueue.value(path), .loader = nullptr});
        return;
    }
    auto state = std::make_shared<AssetLoadState>();
    auto* loader = new SlideAssetsLoader(state, this);
    loads.insert(path, {.state = state, .loader = loader});
    model.queueAssetLoad(path, state);
    connect(loader, &SlideAssetsLoader::assetLoadComplete, this, [this](const AssetLoadResult& result) {
        if (result.type != WFConstants::STR_ASSET_TYPE_IMAGE)
            return;
        if (auto settled = loads.find(result.path); settled != loads.end())
            settled->failureReported = true;
        WFControlModel& store = WFControlModel::instance();
        if (!store.isImageStored(result.path))
            store.storeImage(result.path, result.bitmap);
        Q_EMIT loaded(result.path, result.bitmap);
        store.setIsAssetsLoaded(true);
    });
    failureWatch.start();
    loader->loadAsset(path, ManageModel::instance().strDocId, WFConstants::STR_ASSET_TYPE_IMAGE);
}

void ImageLoads::watchFailures()
{
    bool waiting = false;
    QStringList ended;
    QStringList arrived;
    for (auto it = loads.begin(); it != loads.end(); ++it) {
        if (!it->state || it->failureReported)
            continue;
        if (!it->state->ended) {
            waiting = true;
            continue;
        }
        if (WFControlModel::instance().isImageStored(it.key())) {
            it->failureReported = true;
            arrived.append(it.key());
            continue;
        }
        it->failureReported = true;
        ended.append(it.key());
    }
    if (!waiting)
        failureWatch.stop();
    for (const QString& path : std::as_const(arrived))
        Q_EMIT loaded(path, WFControlModel::instance().arrAllImages.value(path).bmpd);
    for (const QString& path : std::as_const(ended))
        Q_EMIT failed(path);
}
