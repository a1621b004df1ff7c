/*
 * Passes the authored sceneindex to the level manager as the panel to open; without a manager the
 * call does nothing.
 */
#include "level/TriggerDoor.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"

void TriggerDoor::Describe(engine::Fields<TriggerDoor>& f) {
    f.Field("sceneindex", &TriggerDoor::sceneindex);
    f.Method("Z_Door", &TriggerDoor::Z_Door);
}

void TriggerDoor::Z_Door() {
    if (LevelSceneMananger* mgr = LevelSceneMananger::Instance())
        mgr->Click_OpenGamePanel(sceneindex);
}

QV_COMPONENT(TriggerDoor);
