#include "cities/SY/AT_Task_11BangZiGu_SY.h"

#include "cities/SY/AT_Task_11_TuDui_SY.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task_11BangZiGu_SY::Describe(engine::Fields<AT_Task_11BangZiGu_SY>& f) {
    using T = AT_Task_11BangZiGu_SY;
    f.Base<AT_IssueTask>();
    f.Field("tudui", &T::tudui);
    f.Field("gutouItem", &T::gutouItem);
    f.Field("trans_GuTouTarget", &T::trans_GuTouTarget);
    f.Field("maxOpenCount", &T::maxOpenCount);
    f.Field("nowOpenCount", &T::nowOpenCount);
    f.Field("isSetGutou", &T::isSetGutou);
}

void AT_Task_11BangZiGu_SY::OnCreate() {
    AT_IssueTask::OnCreate();
    // Only its look is hidden: the element starts with the scene, so its own
    // start-up (which resets its taps) is over before the bone is bound.
    if (AT_TaskItem* bone = gutouItem.Get())
        if (engine::Node* main = bone->MainObj()) main->SetActive(false);
}

void AT_Task_11BangZiGu_SY::InitTask() {
    AT_IssueTask::InitTask();
    AT_TaskItem* bone = gutouItem.Get();
    if (!bone || !bone->ElementContent()) {
        engine::Log::Error("AT_Task_11BangZiGu_SY: 没有设置骨头");
        return;
    }
    // Not one of the task's items, but its found label names this task.
    bone->InitControlAndID(this);
}

void AT_Task_11BangZiGu_SY::PlaceBone(AT_Task_11_TuDui_SY* mound) {
    isSetGutou = true;
    AT_TaskItem* bone = gutouItem.Get();
    ::ElementContent* content = bone ? bone->ElementContent() : nullptr;
    if (!content) return;
    bone->GetNode()->SetPosition(mound->GetNode()->Position());
    if (engine::Node* main = bone->MainObj()) main->SetActive(true);
    content->SetClickState(true);
    content->SetBoxState(true);
    content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        AT_TaskItem* b = gutouItem.Get();
        if (!b) return;
        if (::ElementContent* c = b->ElementContent()) c->SetClickState(false);
        engine::Node* target = trans_GuTouTarget.Get();
        b->TaskMoveUp(target ? target->Position() : b->GetNode()->Position(), true,
                      engine::Guard(this, [this] {
                          CompleteTask({0, 0, 0});
                      }));
    })));
}

void AT_Task_11BangZiGu_SY::ClickTriggerEle() {
    if (givertask::BeginGiverTap(*this) != givertask::GiverTap::Granted) return;
    // Started without the base trigger: no event and no hint glow.
    isTaskTrigger = true;
    AT_TriggerElement* giver = triggerEle.Get();
    if (giver) giver->TriggerGame();
    givertask::ShowTriggerBubble(*this, true, givertask::ChatAnchor(giver), GetChatStr());
    InitATItem();
}

void AT_Task_11BangZiGu_SY::InitATItem() {
    for (const auto& h : tudui)
        if (AT_Task_11_TuDui_SY* mound = h.Get())
            mound->SetClickCallBack(
                engine::Guard(this, [this](AT_Task_11_TuDui_SY* m) { ClickTuDui(m); }));
}

bool AT_Task_11BangZiGu_SY::RangeIsGetGuTou() {
    if (isSetGutou) return false;
    // The last allowed dig always finds it: a task whose digs ran out could
    // only wait for its slot's countdown.
    return nowOpenCount >= maxOpenCount || engine::Random::Int(0, 3) == 1;
}

void AT_Task_11BangZiGu_SY::ClickTuDui(AT_Task_11_TuDui_SY* mound) {
    if (!mound || isTaskEnd) return;  // a closed task digs no more
    if (nowOpenCount >= maxOpenCount) {
        engine::Log::Info("已经达到挖取上限！");
        return;
    }
    nowOpenCount += 1;
    if (RangeIsGetGuTou()) PlaceBone(mound);
    mound->HideDong();
}

QV_COMPONENT(AT_Task_11BangZiGu_SY);
