#include "level/TriggerDoor.h"

#include "level/LevelSceneMananger.h"

void TriggerDoor::Z_Door() {
    if (LevelSceneMananger* mgr = LevelSceneMananger::Instance())
        mgr->Click_OpenGamePanel(sceneindex);
}
