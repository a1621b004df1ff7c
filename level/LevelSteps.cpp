/*
 * Looks the level manager up afresh on every call and forwards to it, so no pointer here outlives
 * a level.
 */
#include "level/LevelSteps.h"

#include "level/LevelSceneMananger.h"

namespace levelsteps {

bool SouvenirTaken(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level && level->BaseIDGetAchieveIsComplete(slot);
}

void OpenPanel(int gameID) {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(gameID);
}

}  // namespace levelsteps
