#include "skinning/Resources.h"

#include <QtGlobal>

// Outside any namespace, as resource initialisers must be declared.
static void loadSkinningAssets()
{
    Q_INIT_RESOURCE(skinning_assets);
}

void SkinningResources::ensureLoaded()
{
    static const bool loaded = (loadSkinningAssets(), true);
    (void)loaded;
}
