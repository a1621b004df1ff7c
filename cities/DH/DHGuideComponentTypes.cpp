/*
 * Registers the types behind the first city's guided visits under their class names, so that scene
 * files can create them. The strings are the contract with those files and must stay the same when
 * a class is renamed.
 */
#include "cities/DH/DHGuideComponentTypes.h"

#include "cities/DH/ATMananger_DH.h"
#include "cities/DH/AT_IssueTask_SJ_DH.h"
#include "cities/DH/AT_IssueTask_TY_DH.h"
#include "cities/DH/AT_TaskItem_SJ_DH.h"
#include "cities/DH/AT_Task_0_FTPP_DH.h"
#include "cities/DH/LevelSceneMananger_DH.h"
#include "cities/DH/TC_Game1_ZhangPeng1_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "guide/CollectElement_Newguide.h"

void RegisterDHGuideComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    ComponentTypes::Register<LevelSceneMananger_DH>("LevelSceneMananger_DH");
    ComponentTypes::Register<ATMananger_DH>("ATMananger_DH");
    ComponentTypes::Register<AT_IssueTask_TY_DH>("AT_IssueTask_TY_DH");
    ComponentTypes::Register<TC_Game1_ZhangPeng1_DH>("TC_Game1_ZhangPeng1_DH");
    // The one handler here that is added by name; the other types need only their registration.
    AuthoredMethods::Add<TC_Game1_ZhangPeng1_DH>("ClickCollectItem",
                                                 &TC_Game1_ZhangPeng1_DH::ClickCollectItem);
    ComponentTypes::Register<AT_IssueTask_SJ_DH>("AT_IssueTask_SJ_DH");
    ComponentTypes::Register<AT_TaskItem_SJ_DH>("AT_TaskItem_SJ_DH");
    ComponentTypes::Register<AT_Task_0_FTPP_DH>("AT_Task_0_FTPP_DH");
    // A type from the shared guide code; the level manager's specials list holds elements of it.
    ComponentTypes::Register<CollectElement_Newguide>("CollectElement_Newguide");
}
