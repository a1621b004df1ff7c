/*
 * Registers the start-up component classes, each under a name string. The strings match the class
 * names but are separate literals: renaming a class does not change them, and scene or template
 * files that use a name depend on the literal staying as it is.
 */
#include "foundation/startup/StartupComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/startup/AssetChecker.h"
#include "foundation/startup/AssetUpdaterView.h"
#include "foundation/startup/LoadingSceneProgressUpdater.h"
#include "foundation/startup/SceneLoadGaos.h"
#include "foundation/startup/SceneProcesser.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"

void RegisterStartupComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<AssetChecker>("AssetChecker");
    ComponentTypes::Register<AssetUpdaterView>("AssetUpdaterView");
    ComponentTypes::Register<LoadingSceneProgressUpdater>("LoadingSceneProgressUpdater");
    ComponentTypes::Register<SceneProcesser>("SceneProcesser");
    ComponentTypes::Register<SceneLoadGaos>("SceneLoadGaos");
    ComponentTypes::Register<TipsMgr>("TipsMgr");
    ComponentTypes::Register<TipsFcService>("TipsFcService");
}
