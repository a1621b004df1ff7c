#include "foundation/StartupComponentTypes.h"

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentSystem.h"
#include "foundation/AssetChecker.h"
#include "foundation/AssetCheckerMediation.h"
#include "foundation/AssetUpdaterView.h"
#include "foundation/GameConfig.h"
#include "foundation/HallPlaceholderInfo.h"
#include "foundation/LoadingScene.h"
#include "foundation/LoadingSceneProgressUpdater.h"
#include "foundation/SceneLoadGaos.h"
#include "foundation/SceneProcesser.h"
#include "foundation/TipsFcService.h"
#include "foundation/TipsMgr.h"

void RegisterStartupComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<GameConfig>("GameConfig");
    ComponentTypes::Register<AssetChecker>("AssetChecker");
    ComponentTypes::Register<AssetCheckerMediation>("AssetCheckerMediation");
    ComponentTypes::Register<AssetUpdaterView>("AssetUpdaterView");
    ComponentTypes::Register<LoadingScene>("LoadingScene");
    ComponentTypes::Register<LoadingSceneProgressUpdater>("LoadingSceneProgressUpdater");
    ComponentTypes::Register<SceneProcesser>("SceneProcesser");
    ComponentTypes::Register<SceneLoadGaos>("SceneLoadGaos");
    ComponentTypes::Register<TipsMgr>("TipsMgr");
    ComponentTypes::Register<TipsFcService>("TipsFcService");
    ComponentTypes::Register<HallPlaceholderInfo>("HallPlaceholderInfo");
}

void RegisterStartupAssetTypes() {
    engine::AssetTypes& types = engine::Content().Types();
    types.RegisterRecord<WLocalLizationAsset>("LocalLizationData");
    types.RegisterRecord<WCFGDataAsset>("DataConfig");
}
