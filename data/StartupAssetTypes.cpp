/*
 * Ties two content keys to the record types that read them, through the content system's type
 * registry.
 */
#include "data/StartupAssetTypes.h"

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ContentSystem.h"

void RegisterStartupAssetTypes() {
    engine::AssetTypes& types = engine::Content().Types();
    types.RegisterRecord<WLocalLizationAsset>("LocalLizationData");
    types.RegisterRecord<WCFGDataAsset>("DataConfig");
}
