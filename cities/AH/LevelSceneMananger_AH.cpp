/*
 * Answers yes without asking the base class while slot 3's achievement is under way; otherwise the
 * base rule decides.
 */
#include "cities/AH/LevelSceneMananger_AH.h"

#include "engine/content/ComponentTypes.h"

void LevelSceneMananger_AH::Describe(engine::Fields<LevelSceneMananger_AH>& f) {
    f.Base<LevelSceneMananger>();
}

bool LevelSceneMananger_AH::JuageIsGameOver() {
    return GetAchieveIsAchieving(kTappingSlot) || LevelSceneMananger::JuageIsGameOver();
}

QV_COMPONENT(LevelSceneMananger_AH);
