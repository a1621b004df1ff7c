/*
 * Completes the task from a single item tap: the item's box is switched off, the find is counted,
 * the item moves to the shovel, and the task completes at the item's chat point. Completion also
 * initialises the effect manager, after the base class has done its part.
 */
#include "cities/SY/AT_Task_8Castle_SY.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/chat/ATShowEffectMgr.h"

void AT_Task_8Castle_SY::Describe(engine::Fields<AT_Task_8Castle_SY>& f) {
    f.Base<AT_IssueTask>();
    f.Field("trans_chanziPos", &AT_Task_8Castle_SY::trans_chanziPos);
}

void AT_Task_8Castle_SY::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) {
        engine::Log::Error("任务物品不存在 成就ID:" + std::to_string(achievementID));
        return;
    }
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    AddTaskInfo();
    ShowFoundCount();
    engine::Node* shovel = trans_chanziPos.Get();
    // With no shovel set, the item's own position is the target, so the move still runs but leads
    // nowhere else.
    item->TaskMoveUp(shovel ? shovel->Position() : item->GetNode()->Position(), true, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    engine::Node* anchor = item->ChatPos();
    CompleteTask(anchor ? anchor->Position() : item->GetNode()->Position());
}

void AT_Task_8Castle_SY::CompleteTask(engine::Vec3 completePos) {
    AT_IssueTask::CompleteTask(completePos);
    if (ATShowEffectMgr* effects = ATShowEffectMgr::Instance()) effects->Init();
}

QV_COMPONENT(AT_Task_8Castle_SY);
