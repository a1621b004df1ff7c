/*
 * Hooks StartRotate to the level's start action in InitTask and unhooks it in TaskEnd, which
 * leaves isCanRotate as it is.
 */
#include "cities/DH/TheaterATTask_DH.h"

#include "engine/content/ComponentTypes.h"
#include "theater/TheaterLevelSceneManager.h"

void TheaterATTask_DH::Describe(engine::Fields<TheaterATTask_DH>& f) {
    f.Base<TheaterATTask>();
    f.Field("rotates", &TheaterATTask_DH::rotates);
}

void TheaterATTask_DH::InitTask() {
    TheaterATTask::InitTask();
    if (TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance())
        level->gameStartAciton.Add(engine::Action::Bind(this, &TheaterATTask_DH::StartRotate));
}

void TheaterATTask_DH::StartRotate() {
    for (auto& r : rotates)
        if (r) r->isCanRotate = true;
}

void TheaterATTask_DH::TaskEnd() {
    TheaterATTask::TaskEnd();
    // Must name the same object and method as the Add in InitTask, or the entry would stay behind.
    if (TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance())
        level->gameStartAciton.Remove(engine::Action::Bind(this, &TheaterATTask_DH::StartRotate));
}

QV_COMPONENT(TheaterATTask_DH);
