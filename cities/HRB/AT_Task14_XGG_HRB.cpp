#include "cities/HRB/AT_Task14_XGG_HRB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

void AT_Task14_XGG_HRB::Describe(engine::Fields<AT_Task14_XGG_HRB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("bird", &AT_Task14_XGG_HRB::bird);
}

void AT_Task14_XGG_HRB::InitTask() {
    AT_IssueTask::InitTask();
    if (AT_Task14_BirdFly_HRB* b = bird.Get())
        b->SetStartPos();
    else
        engine::Log::Error("AT_Task14_XGG_HRB: 没有鸽子");
}

void AT_Task14_XGG_HRB::ClickTriggerEle() {
    AT_IssueTask::ClickTriggerEle();
    // Only a started task lets the pigeon fly: a refused tap must not lead
    // to a completion of a task that holds no slot.
    if (!isTaskTrigger || isTaskEnd) return;
    if (AT_Task14_BirdFly_HRB* b = bird.Get()) b->Init(engine::Guard(this, [this] { GameSuc(); }));
}

void AT_Task14_XGG_HRB::CloseTask() {
    AT_IssueTask::CloseTask();
    if (AT_Task14_BirdFly_HRB* b = bird.Get()) b->Stop();
}

void AT_Task14_XGG_HRB::GameSuc() {
    if (isTaskEnd) return;
    CompleteTask({0, 0, 0});
}

QV_COMPONENT(AT_Task14_XGG_HRB);
