/*
 * Ties class names to C++ types and method names to handlers, so that scene content can refer to
 * both by string. Each type is registered before its methods are added.
 */
#include "cities/DH/DHGrottoComponentTypes.h"

#include "cities/DH/AT_TaskBase_ShiKu_DH.h"
#include "cities/DH/TC_Game3_ShiKu_DH.h"
#include "cities/DH/TC_Game4_1_PinTu_DH.h"
#include "cities/DH/TC_Game4_2_FengShaTa_DH.h"
#include "cities/DH/TC_Game4_3_DiGong_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"

void RegisterDHGrottoComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    ComponentTypes::Register<AT_TaskBase_ShiKu_DH>("AT_TaskBase_ShiKu_DH");
    // Statue, piece and scripture buttons are bound by index at creation.
    ComponentTypes::Register<TC_Game3_ShiKu_DH>("TC_Game3_ShiKu_DH");
    // The string is what authored content refers to: renaming the C++ method must leave it as it
    // is, or the content has to change too.
    AuthoredMethods::Add<TC_Game3_ShiKu_DH>("OnClickSkipButton",
                                            &TC_Game3_ShiKu_DH::OnClickSkipButton);
    ComponentTypes::Register<TC_Game4_1_PinTu_DH>("TC_Game4_1_PinTu_DH");
    AuthoredMethods::Add<TC_Game4_1_PinTu_DH>("OnClickSkipButton",
                                              &TC_Game4_1_PinTu_DH::OnClickSkipButton);
    ComponentTypes::Register<TC_Game4_2_FengShaTa_DH>("TC_Game4_2_FengShaTa_DH");
    // Unlike the two panels above, this one adds no skip handler here but two click handlers of
    // its own.
    AuthoredMethods::Add<TC_Game4_2_FengShaTa_DH>("Z_ClickDiZhuan",
                                                  &TC_Game4_2_FengShaTa_DH::Z_ClickDiZhuan);
    AuthoredMethods::Add<TC_Game4_2_FengShaTa_DH>("Z_ClickTongDao",
                                                  &TC_Game4_2_FengShaTa_DH::Z_ClickTongDao);
    ComponentTypes::Register<TC_Game4_3_DiGong_DH>("TC_Game4_3_DiGong_DH");
}
