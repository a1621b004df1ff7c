/*
 * Enters every group of component types in the engine's registries, so that scenes and templates
 * can name them. It calls one register function per module in a fixed sequence: the engine's own
 * types first, then foundation, data, start-up, platform, level and hall, and the DH city last. A
 * static flag in the function makes repeat calls return at once.
 */
#include "app/GameComponentTypes.h"

#include "cities/DH/DHComponentTypes.h"
#include "data/DataComponentTypes.h"
#include "engine/content/EngineComponents.h"
#include "foundation/FoundationComponentTypes.h"
#include "foundation/SceneBehaviourComponentTypes.h"
#include "foundation/pools/PoolComponentTypes.h"
#include "foundation/scroll/ScrollComponentTypes.h"
#include "foundation/startup/StartupComponentTypes.h"
#include "foundation/touch/TouchComponentTypes.h"
#include "hall/HallComponentTypes.h"
#include "level/LevelComponentTypes.h"
#include "level/LevelSceneBehaviourComponentTypes.h"
#include "level/bar/LevelBarComponentTypes.h"
#include "level/chat/LevelChatComponentTypes.h"
#include "level/minigames/LevelPanelComponentTypes.h"
#include "level/tasks/LevelTaskComponentTypes.h"
#include "platform/AdComponentTypes.h"
#include "platform/SdkComponentTypes.h"
#include "platform/StartupFlowComponentTypes.h"

void RegisterGameComponentTypes() {
    static bool done = false;
    if (done) return;
    // Set before the first registration, not after the last, so a call that comes back here while
    // the groups are registering returns instead of starting the list again.
    done = true;
    engine::RegisterEngineComponents();
    RegisterFoundationComponentTypes();
    RegisterDataComponentTypes();
    RegisterStartupComponentTypes();
    RegisterStartupFlowComponentTypes();
    RegisterSdkComponentTypes();
    RegisterAdComponentTypes();
    RegisterLevelComponentTypes();
    RegisterLevelChatComponentTypes();
    RegisterLevelTaskComponentTypes();
    RegisterLevelBarComponentTypes();
    RegisterLevelPanelComponentTypes();
    RegisterHallComponentTypes();
    RegisterPoolComponentTypes();
    RegisterScrollComponentTypes();
    RegisterTouchComponentTypes();
    RegisterLevelSceneBehaviourComponentTypes();
    RegisterSceneBehaviourComponentTypes();
    RegisterDHComponentTypes();
}
