/*
 * Binds the three sprite lists; the getters index them by position, so order matters.
 */
#include "hall/tasks/TaskWindowItemSprites.h"

void TaskWindowItemSprites::Describe(engine::Fields<TaskWindowItemSprites>& f) {
    f.Field("_buttonSp", &TaskWindowItemSprites::_buttonSp);
    f.Field("_rewardSps", &TaskWindowItemSprites::_rewardSps);
    f.Field("_taskItemBgs", &TaskWindowItemSprites::_taskItemBgs);
}
