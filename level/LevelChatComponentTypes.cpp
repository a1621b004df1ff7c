/*
 * Registers the chat components, and the AT effects and models that go with them, under string
 * names. Only types are registered here, no methods, and it has to run before any of these names
 * is looked up.
 */
#include "level/LevelChatComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "level/ATCountShowChatModel.h"
#include "level/ATEffect.h"
#include "level/ATFoundEffect.h"
#include "level/ATShowEffectMgr.h"
#include "level/ATShowNameModel.h"
#include "level/ATTaskRewardModel.h"
#include "level/ATTopEffect.h"
#include "level/ATTriggerChatModel.h"
#include "level/ChatElement.h"
#include "level/ChatElementMananger.h"
#include "level/ChatMananger.h"
#include "level/NormalChatModel.h"

void RegisterLevelChatComponentTypes() {
    using engine::ComponentTypes;
    // Each string equals its class name. A further component of this group needs both its include
    // above and a line here; an include alone registers nothing.
    ComponentTypes::Register<ChatElement>("ChatElement");
    ComponentTypes::Register<ChatElementMananger>("ChatElementMananger");
    ComponentTypes::Register<ChatMananger>("ChatMananger");
    ComponentTypes::Register<NormalChatModel>("NormalChatModel");
    ComponentTypes::Register<ATTriggerChatModel>("ATTriggerChatModel");
    ComponentTypes::Register<ATCountShowChatModel>("ATCountShowChatModel");
    ComponentTypes::Register<ATTaskRewardModel>("ATTaskRewardModel");
    ComponentTypes::Register<ATFoundEffect>("ATFoundEffect");
    ComponentTypes::Register<ATShowNameModel>("ATShowNameModel");
    ComponentTypes::Register<ATShowEffectMgr>("ATShowEffectMgr");
    ComponentTypes::Register<ATEffect>("ATEffect");
    ComponentTypes::Register<ATTopEffect>("ATTopEffect");
}
