/*
 * Fetches document pictures once per path and tells the picture controls how each load went.
 * request() finds a load it already knows, adopts one queued by another part of the application,
 * or starts its own loader. Its own loads report through arrived() and ended(), while adopted ones
 * are settled by settleQueuedElsewhere() when the document signals completion. The `reported` flag
 * marks loads whose outcome has been announced.
 */
#include "controls/media/ImageLoads.h"

#include "base/ManageModel.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "storage/SlideAssetsLoader.h"

#include <QTimer>

ImageLoads::ImageLoads()
{
    connect(&WFControlModel::instance(), &WFControlModel::assetLoadComplete, this, &ImageLoads::settleQueuedElsewhere);
}

ImageLoads::~ImageLoads() = default;

void ImageLoads::request(const QString& path)
{
    WFControlModel& model = WFControlModel::instance();
    const auto known = loads.constFind(path);
    // A load counts only while the document's queue still holds it; closing the document empties the queue.
    if (known != loads.cend() && model.arrLoadAssetsQueue.value(path) == known->state) {
        // The zero timer lets request() return before the answer comes. A load still running needs
        // nothing here, because the asker hears its signal like everyone else.
        if (known->state->ended && known->reported && !model.isImageStored(path))
            QTimer::singleShot(0, this, [this, path] { Q_EMIT failed(path); });
        return;
    }
    if (model.arrLoadAssetsQueue.contains(path) && known == loads.cend()) {
        // Another part of the application fetches it; its picture reaches the store.
        loads.insert(path, {.state = model.arrLoadAssetsQueue.value(path), .loader = nullptr});
        return;
    }
    auto state = std::make_shared<AssetLoadState>();
    auto* loader = new SlideAssetsLoader(state, this);
    // The entry and the queue are filled before loadAsset() runs, so even an immediate answer
    // finds its load.
    loads.insert(path, {.state = state, .loader = loader});
    model.queueAssetLoad(path, state);
    connect(loader, &SlideAssetsLoader::assetLoadComplete, this, &ImageLoads::arrived);
    connect(loader, &SlideAssetsLoader::assetLoadFailed, this, &ImageLoads::ended);
    loader->loadAsset(path, ManageModel::instance().strDocId, WFConstants::STR_ASSET_TYPE_IMAGE);
}

void ImageLoads::arrived(const AssetLoadResult& result)
{
    if (result.type != WFConstants::STR_ASSET_TYPE_IMAGE)
        return;
    if (auto settled = loads.find(result.path); settled != loads.end())
        settled->reported = true;
    WFControlModel& store = WFControlModel::instance();
    // The store must hold the picture before `loaded` goes out, because the controls read it from
    // there and not from the signal's argument.
    if (!store.isImageStored(result.path))
        store.storeImage(result.path, result.bitmap);
    Q_EMIT loaded(result.path, result.bitmap);
    store.setIsAssetsLoaded(true);
}

void ImageLoads::ended(const QString& path)
{
    if (auto settled = loads.find(path); settled != loads.end())
        settled->reported = true;
    // Someone else may have stored the picture while this load failed.
    const WFControlModel& store = WFControlModel::instance();
    if (store.isImageStored(path))
        Q_EMIT loaded(path, store.arrAllImages.value(path).bmpd);
    else
        Q_EMIT failed(path);
}

void ImageLoads::settleQueuedElsewhere()
{
    // Outcomes are gathered first and announced after the loop: a slot may call request(), whose
    // insert into `loads` would invalidate the iterator.
    QStringList arrivedPaths;
    QStringList endedPaths;
    for (auto it = loads.begin(); it != loads.end(); ++it) {
        // A null loader marks an adopted load, but a deleted loader reads as null too; `reported`
        // keeps those from being announced twice.
        if (it->loader || !it->state || !it->state->ended || it->reported)
            continue;
        it->reported = true;
        (WFControlModel::instance().isImageStored(it.key()) ? arrivedPaths : endedPaths).append(it.key());
    }
    for (const QString& path : std::as_const(arrivedPaths))
        Q_EMIT loaded(path, WFControlModel::instance().arrAllImages.value(path).bmpd);
    for (const QString& path : std::as_const(endedPaths))
        Q_EMIT failed(path);
}
