/*
 * Registers a task's slot, timing, counts and progress flags by name with the field system, so the
 * names here must match the authored data.
 */
#include "level/tasks/ATTask.h"

void ATTask::Describe(engine::Fields<ATTask>& f) {
    f.Field("achievementID", &ATTask::achievementID);
    f.Field("taskName", &ATTask::taskName);
    f.Field("finishTime", &ATTask::finishTime);
    f.Field("addTime", &ATTask::addTime);
    f.Field("nowCount", &ATTask::nowCount);
    f.Field("setCount", &ATTask::setCount);
    f.Field("isTaskEnd", &ATTask::isTaskEnd);
    f.Field("isTaskTrigger", &ATTask::isTaskTrigger);
    f.Field("isTaskGet", &ATTask::isTaskGet);
}
