/*
 * Makes the level's card components known to the engine by type name and ties handler names to
 * member functions. Each Register call pairs a C++ class with a string, and the Add calls do the
 * same for the methods a layout may invoke on it.
 */
#include "level/cards/LevelCardComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "level/cards/CollectInfoTC_Level.h"
#include "level/cards/HandBookTC_Level.h"
#include "level/cards/HandBook_CollectItem.h"
#include "level/cards/HandBook_SouItem.h"
#include "level/cards/HelpFind.h"
#include "level/cards/RecommendBox.h"
#include "level/cards/RecommendItem.h"
#include "level/cards/SouInfoTC_Level.h"
#include "level/cards/SouvenirGotTC.h"

void RegisterLevelCardComponentTypes() {
    using engine::AuthoredMethods;
    using engine::ComponentTypes;
    ComponentTypes::Register<HelpFind>("HelpFind");

    ComponentTypes::Register<CollectInfoTC_Level>("CollectInfoTC_Level");
    // The string is the name authored data uses, so renaming the C++ method does not rename it;
    // the two have to be kept in step by hand. The same two closing names are added again for the
    // souvenir card, since handlers are added per class.
    AuthoredMethods::Add<CollectInfoTC_Level>("Z_BtnClick_CLoseWindow",
                                              &CollectInfoTC_Level::Z_BtnClick_CLoseWindow);
    AuthoredMethods::Add<CollectInfoTC_Level>("Z_CLoseWinowWhite",
                                              &CollectInfoTC_Level::Z_CLoseWinowWhite);

    using S = SouInfoTC_Level;
    ComponentTypes::Register<S>("SouInfoTC_Level");
    AuthoredMethods::Add<S>("Z_BtnClick_CLoseWindow", &S::Z_BtnClick_CLoseWindow);
    AuthoredMethods::Add<S>("Z_CLoseWinowWhite", &S::Z_CLoseWinowWhite);
    AuthoredMethods::Add<S>("Z_GoToTriggers", &S::Z_GoToTriggers);
    AuthoredMethods::Add<S>("Z_BtnClick_GetSou", &S::Z_BtnClick_GetSou);
    AuthoredMethods::Add<S>("Z_BtnCLick_SeeTriggerTips", &S::Z_BtnCLick_SeeTriggerTips);
    AuthoredMethods::Add<S>("Z_BtnCLick_SeeFinishTips", &S::Z_BtnCLick_SeeFinishTips);

    ComponentTypes::Register<SouvenirGotTC>("SouvenirGotTC");
    AuthoredMethods::Add<SouvenirGotTC>("CloseWindw", &SouvenirGotTC::CloseWindw);

    ComponentTypes::Register<HandBookTC_Level>("HandBookTC_Level");
    // The cast names the overload without parameters. A plain member address would not tell the
    // compiler which signature is meant if the name is overloaded.
    AuthoredMethods::Add<HandBookTC_Level>(
        "Z_BtnCLick_CloseWindow",
        static_cast<void (HandBookTC_Level::*)()>(&HandBookTC_Level::Z_BtnCLick_CloseWindow));
    ComponentTypes::Register<HandBook_CollectItem>("HandBook_CollectItem");
    ComponentTypes::Register<HandBook_SouItem>("HandBook_SouItem");

    // The box and its items are separate components: the box looks for RecommendItem on the
    // children of its items node, so both types are registered here.
    ComponentTypes::Register<RecommendBox>("RecommendBox");
    AuthoredMethods::Add<RecommendBox>("Z_Click_SeeAdv", &RecommendBox::Z_Click_SeeAdv);
    ComponentTypes::Register<RecommendItem>("RecommendItem");
    AuthoredMethods::Add<RecommendItem>("ClickShowSpecialInfo",
                                        &RecommendItem::ClickShowSpecialInfo);
}
