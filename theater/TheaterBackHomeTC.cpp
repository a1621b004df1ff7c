/*
 * Carries the two answers of a leave-the-theater popup. CloseWindow only plays a click and scales
 * the popup away. BackHome first asks the level manager to end the run and goes on to the event,
 * the sound and the hall only if that is granted.
 */
#include "theater/TheaterBackHomeTC.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"
#include "platform/StatisticsMgr.h"
#include "theater/TheaterLevelSceneManager.h"

void TheaterBackHomeTC::Describe(engine::Fields<TheaterBackHomeTC>& f) {
    using F = TheaterBackHomeTC;
    f.Field("_main", &F::_main).OrFind("main");
    f.Field("_zhezhao", &F::_zhezhao).OrFind("zhezhao");
    f.Method("CloseWindow", &F::CloseWindow);
    f.Method("BackHome", &F::BackHome);
}

void TheaterBackHomeTC::OpenWindow() {
    ScaleIn();
}

void TheaterBackHomeTC::CloseWindow() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlaClickAudioClip();
    ScaleOut({});
}

void TheaterBackHomeTC::BackHome() {
    TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance();
    // A run that already ended (won or timed out meanwhile) leaves by its
    // own window.
    if (!level || !level->TryEndRun()) return;
    // Comes after TryEndRun, so a refused confirm records no event, plays no sound and leaves the
    // popup as it is.
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("xiaojuchang_sdtc", std::to_string(level->levelID));
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();
    level->BackHallRoom();
}

QV_COMPONENT(TheaterBackHomeTC);
