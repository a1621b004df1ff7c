/*
 * Registers the start-up components with the engine under their class names. This has to run
 * before a scene or template file that uses one of them is loaded.
 */
#include "foundation/StartupComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/AssetChecker.h"
#include "foundation/AssetUpdaterView.h"
#include "foundation/LoadingSceneProgressUpdater.h"
#include "foundation/SceneLoadGaos.h"
#include "foundation/SceneProcesser.h"
#include "foundation/TipsFcService.h"
#include "foundation/TipsMgr.h"

void RegisterStartupComponentTypes() {
    using engine::ComponentTypes;
    // The string is the name content refers to, so renaming a class must not change it unnoticed.
    ComponentTypes::Register<AssetChecker>("AssetChecker");
    ComponentTypes::Register<AssetUpdaterView>("AssetUpdaterView");
    ComponentTypes::Register<LoadingSceneProgressUpdater>("LoadingSceneProgressUpdater");
    ComponentTypes::Register<SceneProcesser>("SceneProcesser");
    ComponentTypes::Register<SceneLoadGaos>("SceneLoadGaos");
    ComponentTypes::Register<TipsMgr>("TipsMgr");
    ComponentTypes::Register<TipsFcService>("TipsFcService");
}
