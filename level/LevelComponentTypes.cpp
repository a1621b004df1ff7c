/*
 * Ties the text names used in scene and template files to the C++ component types of level play,
 * and the names buttons are wired to, to member functions. One pass does both: a type is
 * registered first and its handlers follow directly after it. The settlement and card types come
 * in through two nested calls to their own registration functions. Nothing is created here, so the
 * pass has to run before content that uses these names is loaded.
 */
#include "level/LevelComponentTypes.h"

#include "data/DeleationFindMgr.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "level/ElementContent.h"
#include "level/IElmement.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/TriggerDoor.h"
#include "level/cards/LevelCardComponentTypes.h"
#include "level/end/LevelEndComponentTypes.h"
#include "level/minigames/SceneGamePanelMananger.h"

// Call it once per process. Unlike RegisterLevelSceneBehaviourComponentTypes it holds no once
// flag, and the method table keeps every entry it is given, so a second call would add the
// handlers again.
void RegisterLevelComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    ComponentTypes::Register<ElementContent>("ElementContent");
    ComponentTypes::Register<IElmement>("IElmement");

    ComponentTypes::Register<LevelSceneMananger>("LevelSceneMananger");
    ComponentTypes::Register<TriggerDoor>("TriggerDoor");
    // The text is the key that content refers to, and the compiler does not tie it to the member.
    // The member can be renamed while the text stays; a changed text cuts off the scenes wired to
    // it.
    AuthoredMethods::Add<TriggerDoor>("Z_Door", &TriggerDoor::Z_Door);
    ComponentTypes::Register<LevelCommonEffectMgr>("LevelCommonEffectMgr");
    ComponentTypes::Register<SceneGamePanelMananger>("SceneGamePanelMananger");
    // The delegation state a city scene reads; the economy has no scene types
    // of its own yet.
    ComponentTypes::Register<DeleationFindMgr>("DeleationFindMgr");

    // The level's pop-ups and the handlers their buttons are wired to.
    ComponentTypes::Register<CountTimeStartTC>("CountTimeStartTC");
    ComponentTypes::Register<ChallangeSucTC>("ChallangeSucTC");
    ComponentTypes::Register<ChallangeFailTC>("ChallangeFailTC");
    AuthoredMethods::Add<ChallangeFailTC>("CloseWindw", &ChallangeFailTC::CloseWindw);
    // The settlement, the overflow window and the find mode's end, and the
    // cards, the handbook and the recommend box: scenes that hold the level's
    // pop-ups hold these too.
    RegisterLevelEndComponentTypes();
    RegisterLevelCardComponentTypes();
    ComponentTypes::Register<PreFinishGameISSureTC>("PreFinishGameISSureTC");
    // Two spellings meet on this window, "Z_BtnCLick_" with a capital L and "Z_BtnClick_". They
    // are separate keys, so copy them letter for letter.
    AuthoredMethods::Add<PreFinishGameISSureTC>("Z_BtnCLick_ShouHuo",
                                                &PreFinishGameISSureTC::Z_BtnCLick_ShouHuo);
    AuthoredMethods::Add<PreFinishGameISSureTC>("Z_BtnClick_CloseWindow",
                                                &PreFinishGameISSureTC::Z_BtnClick_CloseWindow);
    ComponentTypes::Register<PreFinishGame_SouIsNotGet_IssueTC>(
        "PreFinishGame_SouIsNotGet_IssueTC");
    // The handler texts are the same as on PreFinishGameISSureTC; the type argument tells the
    // entries of the two windows apart.
    AuthoredMethods::Add<PreFinishGame_SouIsNotGet_IssueTC>(
        "Z_BtnClick_CloseWindow", &PreFinishGame_SouIsNotGet_IssueTC::Z_BtnClick_CloseWindow);
    AuthoredMethods::Add<PreFinishGame_SouIsNotGet_IssueTC>(
        "Z_BtnCLick_ShouHuo", &PreFinishGame_SouIsNotGet_IssueTC::Z_BtnCLick_ShouHuo);
    ComponentTypes::Register<FailIsAddTimeTC>("FailIsAddTimeTC");
    AuthoredMethods::Add<FailIsAddTimeTC>("ClickSeeAdv", &FailIsAddTimeTC::ClickSeeAdv);
    AuthoredMethods::Add<FailIsAddTimeTC>("Z_BtnClick_CloseWindow",
                                          &FailIsAddTimeTC::Z_BtnClick_CloseWindow);
    ComponentTypes::Register<SucTellTC>("SucTellTC");
    AuthoredMethods::Add<SucTellTC>("CloseWindow", &SucTellTC::CloseWindow);
    ComponentTypes::Register<GameAgainTC>("GameAgainTC");
    AuthoredMethods::Add<GameAgainTC>("Z_Btnclick_ClickAD", &GameAgainTC::Z_Btnclick_ClickAD);
    AuthoredMethods::Add<GameAgainTC>("Z_BtnClick_CLoseWindow",
                                      &GameAgainTC::Z_BtnClick_CLoseWindow);
    ComponentTypes::Register<RecommCountIsAddTC>("RecommCountIsAddTC");
    AuthoredMethods::Add<RecommCountIsAddTC>("Z_BtnClick_SeeAdv",
                                             &RecommCountIsAddTC::Z_BtnClick_SeeAdv);
    AuthoredMethods::Add<RecommCountIsAddTC>("CloseWindow", &RecommCountIsAddTC::CloseWindow);
}
