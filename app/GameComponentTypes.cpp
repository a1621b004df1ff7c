#include "app/GameComponentTypes.h"

#include "cities/DH/DHComponentTypes.h"
#include "data/DataComponentTypes.h"
#include "engine/content/EngineComponents.h"
#include "foundation/FoundationComponentTypes.h"
#include "foundation/PoolComponentTypes.h"
#include "foundation/SceneBehaviourComponentTypes.h"
#include "foundation/ScrollComponentTypes.h"
#include "foundation/StartupComponentTypes.h"
#include "foundation/TouchComponentTypes.h"
#include "hall/HallComponentTypes.h"
#include "level/LevelBarComponentTypes.h"
#include "level/LevelChatComponentTypes.h"
#include "level/LevelComponentTypes.h"
#include "level/LevelPanelComponentTypes.h"
#include "level/LevelSceneBehaviourComponentTypes.h"
#include "level/LevelTaskComponentTypes.h"
#include "platform/AdComponentTypes.h"
#include "platform/SdkComponentTypes.h"
#include "platform/StartupFlowComponentTypes.h"

void RegisterGameComponentTypes() {
    static bool done = false;
    if (done) return;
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
