/*
 * Starts its panel through the level when the task is triggered, and reveals the xianhe node on
 * completion.
 */
#include "cities/HHL/AT_3_HHL.h"

#include "cities/HHL/LevelSceneMananger_HHL.h"
#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_3_HHL::Describe(engine::Fields<AT_3_HHL>& f) {
    f.Base<AT_IssueTask>();
    f.Field("xianhe", &AT_3_HHL::xianhe);
}

void AT_3_HHL::TriggerTask() {
    AT_TaskBase::TriggerTask();
    if (LevelSceneMananger_HHL* level = LevelSceneMananger_HHL::Get()) level->LockAndOpen(kGameID);
}

void AT_3_HHL::CompleteTask(engine::Vec3 position) {
    // Read before the base call, which can itself end the task; a repeated completion then leaves
    // the node alone.
    const bool over = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (!over) nodesteps::SetShown(xianhe, true);
}

QV_COMPONENT(AT_3_HHL);
