/*
 * Binds the text name of each chat component class to its C++ type in the engine's registry. The
 * single function is a flat run of independent registrations that keeps no state of its own.
 */
#include "level/chat/LevelChatComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "level/chat/ATCountShowChatModel.h"
#include "level/chat/ATEffect.h"
#include "level/chat/ATFoundEffect.h"
#include "level/chat/ATShowEffectMgr.h"
#include "level/chat/ATShowNameModel.h"
#include "level/chat/ATTaskRewardModel.h"
#include "level/chat/ATTopEffect.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/chat/ChatElement.h"
#include "level/chat/ChatElementMananger.h"
#include "level/chat/ChatMananger.h"
#include "level/chat/NormalChatModel.h"

void RegisterLevelChatComponentTypes() {
    using engine::ComponentTypes;
    // The string is the key, not the C++ class name. A class may be renamed in code as long as its
    // string stays exactly as the content files spell it, "ChatMananger" included.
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
