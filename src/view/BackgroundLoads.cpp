/*
 * Remembers the loader for each package path and connects pages to a load under way, so a path
 * must be started before listening to it helps.
 */
#include "view/BackgroundLoads.h"

#include "model/PageAssetsLoader.h"
#include "view/Page.h"

void BackgroundLoads::started(const QString& path, PageAssetsLoader* loader)
{
    loaders.insert(path, loader);
}

void BackgroundLoads::listen(const QString& path, Page* page)
{
    PageAssetsLoader* loader = loaders.value(path);
    if (!loader || !page)
        return;
    // The page is the connection's context, so a page destroyed before the load ends is not
    // called.
    QObject::connect(loader, &PageAssetsLoader::assetLoadComplete, page,
        [page](const AssetLoadResult& result) { page->backgroundLoaded(result); });
}
