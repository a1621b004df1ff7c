/*
 * Connects names used in content to C++ types: two singletons become components under their class
 * names, and two content keys become record types that load the configuration and language assets.
 */
#include "data/DataComponentTypes.h"

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentSystem.h"

void RegisterDataComponentTypes() {
    engine::ComponentTypes::Register<CFGMananger>("CFGMananger");
    engine::ComponentTypes::Register<DataManager>("DataManager");
}

void RegisterStartupAssetTypes() {
    engine::AssetTypes& types = engine::Content().Types();
    types.RegisterRecord<WLocalLizationAsset>("LocalLizationData");
    types.RegisterRecord<WCFGDataAsset>("DataConfig");
}
