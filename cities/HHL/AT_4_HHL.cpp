/*
 * Passes the task's trigger on to the level, which locks and opens the panel; without an HHL level
 * only the base step runs.
 */
#include "cities/HHL/AT_4_HHL.h"

#include "cities/HHL/LevelSceneMananger_HHL.h"
#include "engine/content/ComponentTypes.h"

void AT_4_HHL::Describe(engine::Fields<AT_4_HHL>& f) {
    f.Base<AT_IssueTask>();
}

void AT_4_HHL::TriggerTask() {
    AT_TaskBase::TriggerTask();
    if (LevelSceneMananger_HHL* level = LevelSceneMananger_HHL::Get()) level->LockAndOpen(kGameID);
}

QV_COMPONENT(AT_4_HHL);
