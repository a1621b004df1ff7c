/*
 * Registers the settlement, sign-in and find components under their text names and, for some of
 * them, the methods that authored content calls by name. The function keeps no state and only
 * fills the engine's two registries, one for types and one for methods.
 */
#include "level/end/LevelEndComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "level/end/FindEffectMgr.h"
#include "level/end/FindGridItem.h"
#include "level/end/FindItemsBarManager.h"
#include "level/end/SettlementAniWindow.h"
#include "level/end/SettlementPanelWindow_Find.h"
#include "level/end/SettlementResultItem.h"
#include "level/end/SettlementResultTC.h"
#include "level/end/SettlementUIManager.h"
#include "level/end/SignInSucTC.h"
#include "level/end/SignInWareHouseItem.h"
#include "level/end/SignInWareHouseTC.h"
#include "level/end/SingIn_SureBackTC.h"

void RegisterLevelEndComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;

    ComponentTypes::Register<SettlementResultTC>("SettlementResultTC");
    // A method is keyed by its class together with this string. The string has to match the
    // authored call letter for letter, unusual capitals included, and renaming the C++ method
    // alone doesn't change it.
    AuthoredMethods::Add<SettlementResultTC>("Z_BtnClick_Get", &SettlementResultTC::Z_BtnClick_Get);
    ComponentTypes::Register<SettlementResultItem>("SettlementResultItem");

    ComponentTypes::Register<SignInWareHouseTC>("SignInWareHouseTC");
    AuthoredMethods::Add<SignInWareHouseTC>("Z_Btnclick_ClickAD",
                                            &SignInWareHouseTC::Z_Btnclick_ClickAD);
    AuthoredMethods::Add<SignInWareHouseTC>("CloseWindow", &SignInWareHouseTC::CloseWindow);
    ComponentTypes::Register<SignInWareHouseItem>("SignInWareHouseItem");
    ComponentTypes::Register<SignInSucTC>("SignInSucTC");
    AuthoredMethods::Add<SignInSucTC>("Z_BtnClick_BackHome", &SignInSucTC::Z_BtnClick_BackHome);
    ComponentTypes::Register<SingIn_SureBackTC>("SingIn_SureBackTC");
    // Opening this window is exposed along with its two button methods, so authored content can
    // bring it up without code in between.
    AuthoredMethods::Add<SingIn_SureBackTC>("OpenWindow", &SingIn_SureBackTC::OpenWindow);
    AuthoredMethods::Add<SingIn_SureBackTC>("Z_BtnClick_CloseWindow",
                                            &SingIn_SureBackTC::Z_BtnClick_CloseWindow);
    AuthoredMethods::Add<SingIn_SureBackTC>("Z_BtnClick_BackHome",
                                            &SingIn_SureBackTC::Z_BtnClick_BackHome);

    ComponentTypes::Register<FindItemsBarManager>("FindItemsBarManager");
    // FindItemsBarManager::Describe lists this method under the same string, so a change of the
    // name has to be made in both places.
    AuthoredMethods::Add<FindItemsBarManager>("Z_CLickMagnifying",
                                              &FindItemsBarManager::Z_CLickMagnifying);
    // The tile and the picture holder get no authored methods here; InitGrid, SetGrid and
    // GetSprite are plain C++ calls.
    ComponentTypes::Register<FindGridItem>("FindGridItem");
    ComponentTypes::Register<FindEffectMgr>("FindEffectMgr");
    ComponentTypes::Register<SettlementUIManager>("SettlementUIManager");
    AuthoredMethods::Add<SettlementUIManager>("Z_BtnCLick_IsPreFinishGame",
                                              &SettlementUIManager::Z_BtnCLick_IsPreFinishGame);
    // Neither of these two windows has an authored method here. In the find bar,
    // ClickFindChatElement opens them from code, the ribbon first and then the panel.
    ComponentTypes::Register<SettlementAniWindow>("SettlementAniWindow");
    ComponentTypes::Register<SettlementPanelWindow_Find>("SettlementPanelWindow_Find");
}
