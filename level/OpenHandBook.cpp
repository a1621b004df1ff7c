/*
 * Handles the handbook tap in two independent steps: first the statistics event carrying the level
 * id, then the opening through the pop-up manager. A missing level or statistics manager costs
 * only the report, while a missing pop-up manager or handbook ends the tap with a warning.
 */
#include "level/OpenHandBook.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/cards/HandBookTC_Level.h"
#include "platform/StatisticsMgr.h"

void OpenHandBook::Describe(engine::Fields<OpenHandBook>& f) {
    f.Method("Z_BtnCick_OpenHandBook", &OpenHandBook::Z_BtnCick_OpenHandBook);
}

void OpenHandBook::Z_BtnCick_OpenHandBook() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    StatisticsMgr* stats = StatisticsMgr::Instance();
    // Without the level there is no city to report; the handbook still opens.
    if (!level)
        engine::Log::Warning("OpenHandBook: no LevelSceneMananger, the tap is not reported");
    else if (!stats)
        engine::Log::Warning("OpenHandBook: no StatisticsMgr, the tap is not reported");
    else
        stats->SetEvent("tujian_dj", std::to_string(level->levelID));

    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    // A missing manager and a null answer from it both leave book null, so the one check below
    // covers both.
    HandBookTC_Level* book = popups ? popups->GetHandBookTC_LevelTC() : nullptr;
    if (!book) {
        engine::Log::Warning("OpenHandBook: no level handbook to open");
        return;
    }
    book->OpenWindow();
}

QV_COMPONENT(OpenHandBook);
