/*
 * Passes each find on to the copy with the same index, after the base has handled the click.
 */
#include "cities/BJ/AT_IssueTask_YYNN_BJ.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void AT_IssueTask_YYNN_BJ::Describe(engine::Fields<AT_IssueTask_YYNN_BJ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("aT_TaskItems", &AT_IssueTask_YYNN_BJ::aT_TaskItems);
}

void AT_IssueTask_YYNN_BJ::ClickAchieveItem(int i) {
    AT_IssueTask::ClickAchieveItem(i);
    if (!ItemAt(i)) return;  // the base has logged it
    // The copies may be fewer than the items or hold an empty handle; both give null, and the
    // base's find still stands.
    AT_TaskItem* copy =
        i >= 0 && i < static_cast<int>(aT_TaskItems.size()) ? aT_TaskItems[i].Get() : nullptr;
    if (!copy) {
        engine::Log::Error("AT_IssueTask_YYNN_BJ: 物品" + std::to_string(i) + "没有副本");
        return;
    }
    copy->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) copy->ShowEffect();
}

QV_COMPONENT(AT_IssueTask_YYNN_BJ);
