/*
 * Fills in the success window and scales it in, then on closing reports the level to the
 * statistics and goes back to the hall. OpenWindow clears isClose and CloseWindow sets it, so
 * further clicks during the scale-out neither report nor leave again.
 */
#include "theater/TheaterSucessTC.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "platform/StatisticsMgr.h"
#include "theater/TheaterLevelSceneManager.h"

void TheaterSucessTC::Describe(engine::Fields<TheaterSucessTC>& f) {
    using F = TheaterSucessTC;
    f.Field("_main", &F::_main).OrFind("main");
    f.Field("_zhezhao", &F::_zhezhao).OrFind("zhezhao");
    f.Field("_sucDescriptionText", &F::_sucDescriptionText).OrFind("main/txt_Description");
    f.Field("_coinsText", &F::_coinsText).OrFind("main/txt_Coins");
    f.Method("CloseWindow", &F::CloseWindow);
}

void TheaterSucessTC::OpenWindow(const std::string& description, const std::string& coins) {
    if (_sucDescriptionText) _sucDescriptionText->SetText(description);
    if (_coinsText) _coinsText->SetText("+" + coins);
    isClose = false;
    ScaleIn();
}

void TheaterSucessTC::CloseWindow() {
    if (isClose) return;
    isClose = true;
    ScaleOut({});
    // Without a level manager the event still goes out, with "0" as its id, and the return to the
    // hall is skipped.
    TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance();
    const std::string id = std::to_string(level ? level->levelID : 0);
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("xiaojuchang_zdtc", id, "1");
    if (level) level->BackHallRoom();
}

QV_COMPONENT(TheaterSucessTC);
