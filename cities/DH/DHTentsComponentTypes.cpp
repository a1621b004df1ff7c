/*
 * Registers the types of the second tent, the chest lock and the quiz, along with the methods that
 * scene content calls by name. Types whose taps are bound in code get only a class name, while the
 * panels also list their handlers. Both kinds of string must match what the scene files say.
 */
#include "cities/DH/DHTentsComponentTypes.h"

#include "cities/DH/AT_IssueTask_FSS_DH.h"
#include "cities/DH/AT_IssueTask_PB_DH.h"
#include "cities/DH/AT_IssueTask_YGB_DH.h"
#include "cities/DH/AT_TaskBase_SFGX_DH.h"
#include "cities/DH/TC_Game2_ZhangPeng2_DH.h"
#include "cities/DH/TC_Game4_2_FengShaTa_DH.h"
#include "cities/DH/TC_Game5_ShenFanGouXiang_DH.h"
#include "cities/DH/TC_Game6_DengShen_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"

void RegisterDHTentsComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    ComponentTypes::Register<TC_Game2_ZhangPeng2_DH>("TC_Game2_ZhangPeng2_DH");
    AuthoredMethods::Add<TC_Game2_ZhangPeng2_DH>("Z_ClickLaZhu",
                                                 &TC_Game2_ZhangPeng2_DH::Z_ClickLaZhu);
    AuthoredMethods::Add<TC_Game2_ZhangPeng2_DH>("Z_OpenBaoXiang",
                                                 &TC_Game2_ZhangPeng2_DH::Z_OpenBaoXiang);
    ComponentTypes::Register<AT_IssueTask_YGB_DH>("AT_IssueTask_YGB_DH");
    ComponentTypes::Register<AT_IssueTask_FSS_DH>("AT_IssueTask_FSS_DH");

    // OnStart binds the chest's tap to OpenLock in code, so no handler is added for it.
    ComponentTypes::Register<AT_TaskBase_SFGX_DH>("AT_TaskBase_SFGX_DH");
    ComponentTypes::Register<TC_Game5_ShenFanGouXiang_DH>("TC_Game5_ShenFanGouXiang_DH");
    AuthoredMethods::Add<TC_Game5_ShenFanGouXiang_DH>("Z_CopyNums",
                                                      &TC_Game5_ShenFanGouXiang_DH::Z_CopyNums);
    // Handlers are added per class, so the same string can be used again for TC_Game6_DengShen_DH
    // below.
    AuthoredMethods::Add<TC_Game5_ShenFanGouXiang_DH>(
        "OnClickSkipButton", &TC_Game5_ShenFanGouXiang_DH::OnClickSkipButton);

    ComponentTypes::Register<AT_IssueTask_PB_DH>("AT_IssueTask_PB_DH");
    ComponentTypes::Register<TC_Game6_DengShen_DH>("TC_Game6_DengShen_DH");
    AuthoredMethods::Add<TC_Game6_DengShen_DH>("OnClickSkipButton",
                                               &TC_Game6_DengShen_DH::OnClickSkipButton);
}
