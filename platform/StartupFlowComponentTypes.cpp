/*
 * Binds three component classes to text names equal to their class names; changing a string here
 * would leave files that use the old name without a match.
 */
#include "platform/StartupFlowComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "platform/AssetCheckerMediation.h"
#include "platform/GameConfig.h"
#include "platform/LoadingScene.h"

void RegisterStartupFlowComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<GameConfig>("GameConfig");
    ComponentTypes::Register<AssetCheckerMediation>("AssetCheckerMediation");
    ComponentTypes::Register<LoadingScene>("LoadingScene");
}
