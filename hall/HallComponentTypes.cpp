/*
 * Registers component types under string names and adds the click handlers of the two info cards
 * as methods found by name. The strings are the link to authored layouts, so a class or method
 * renamed in code must keep its old string here.
 */
#include "hall/HallComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "hall/CollectInfoTC_Hall.h"
#include "hall/HallPlaceholderInfo.h"
#include "hall/SouInfoTC_Hall.h"
#include "hall/TaskADCallBackRegsiter.h"
#include "hall/TaskEntry.h"
#include "hall/VipIntroduceWindow.h"
#include "hall/VipTipsWindow.h"
#include "level/cards/LevelChoose_BaseItem.h"

void RegisterHallComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    ComponentTypes::Register<LevelChoose_BaseItem>("LevelChoose_BaseItem");

    ComponentTypes::Register<CollectInfoTC_Hall>("CollectInfoTC_Hall");
    // Both info cards have a method of this name; the type argument says which card the entry
    // belongs to.
    AuthoredMethods::Add<CollectInfoTC_Hall>("Z_BtnClick_CLoseWindow",
                                             &CollectInfoTC_Hall::Z_BtnClick_CLoseWindow);
    AuthoredMethods::Add<CollectInfoTC_Hall>("Z_CLoseWinowWhite",
                                             &CollectInfoTC_Hall::Z_CLoseWinowWhite);

    using S = SouInfoTC_Hall;
    ComponentTypes::Register<S>("SouInfoTC_Hall");
    AuthoredMethods::Add<S>("Z_BtnClick_CLoseWindow", &S::Z_BtnClick_CLoseWindow);
    AuthoredMethods::Add<S>("Z_CLoseWinowWhite", &S::Z_CLoseWinowWhite);
    // Beyond the two ways to close that CollectInfoTC_Hall also has, this card exposes two tips
    // handlers.
    AuthoredMethods::Add<S>("Z_BtnCLick_SeeTriggerTips", &S::Z_BtnCLick_SeeTriggerTips);
    AuthoredMethods::Add<S>("Z_BtnCLick_SeeFinishTips", &S::Z_BtnCLick_SeeFinishTips);

    // The hall scene's stand-in shows gold and stamina.
    ComponentTypes::Register<HallPlaceholderInfo>("HallPlaceholderInfo");

    // VIP overlays and the daily tasks' scene parts.
    ComponentTypes::Register<VipTipsWindow>("VipTipsWindow");
    ComponentTypes::Register<VipIntroduceWindow>("VipIntroduceWindow");
    // The spelling is part of the key: correcting it only here would leave layouts that use it
    // without a match.
    ComponentTypes::Register<TaskADCallBackRegsiter>("TaskADCallBackRegsiter");
    ComponentTypes::Register<TaskEntry>("TaskEntry");
}
