/*
 * Checks that balloons are tapped in index order and uses pattern opacity to show progress.
 * Patterns start invisible, turn half visible once the task holds its slot, become solid one by
 * one as Release accepts balloons, and fade out in TaskEnd. nowClickCount is both the number
 * released and the index of the balloon due next.
 */
#include "cities/SY/AT_Task_13YuJingPing_SY.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task_13YuJingPing_SY::Describe(engine::Fields<AT_Task_13YuJingPing_SY>& f) {
    using T = AT_Task_13YuJingPing_SY;
    f.Base<AT_IssueTask>();
    f.Field("elemnt_jinwen", &T::elemnt_jinwen);
    f.Field("nowClickCount", &T::nowClickCount);
}

void AT_Task_13YuJingPing_SY::FadePattern(int i, float alpha, float seconds) {
    if (i < 0 || static_cast<size_t>(i) >= elemnt_jinwen.size()) return;
    ::ElementContent* pattern = elemnt_jinwen[i].Get();
    engine::SpriteRenderer* sr = pattern ? pattern->SprteR() : nullptr;
    if (!sr) return;
    // Without a duration the alpha is written at once, which OnCreate uses to hide the patterns
    // with no visible fade.
    if (seconds <= 0) {
        sr->color.a = alpha;
        return;
    }
    engine::tween::To(
        sr, [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, alpha, seconds);
}

void AT_Task_13YuJingPing_SY::OnCreate() {
    AT_IssueTask::OnCreate();
    for (int i = 0; i < static_cast<int>(elemnt_jinwen.size()); ++i) {
        // The patterns are for show, so their boxes are switched off to take no taps.
        if (::ElementContent* pattern = elemnt_jinwen[i].Get()) pattern->SetBoxState(false);
        FadePattern(i, 0, 0);
    }
}

void AT_Task_13YuJingPing_SY::ClickTriggerEle() {
    // Claimed before the base tap asks again: the patterns show faintly once
    // the task holds its slot.
    if (!isTaskTrigger && !isChatAni && givertask::ClaimSlot(*this))
        for (int i = 0; i < static_cast<int>(elemnt_jinwen.size()); ++i) FadePattern(i, 0.5f, 1);
    AT_IssueTask::ClickTriggerEle();
}

void AT_Task_13YuJingPing_SY::ClickAchieveItem(int clickItemIndex) {
    engine::Log::Info(std::to_string(clickItemIndex));
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) return;
    // Switched off before the order is checked, so a balloon tapped out of turn cannot be tapped
    // again either.
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    Release(clickItemIndex);
    // An ended task's slot is left as the ending set it.
    if (IsTaskOver()) return;
    AddTaskInfo();
    givertask::ClaimSlot(*this);
}

void AT_Task_13YuJingPing_SY::Release(int i) {
    // With two balloons released nowClickCount is 2, so only item 2 is accepted; tapping item 3
    // fails the task, and that balloon does not rise.
    if (i != nowClickCount) {
        engine::Log::Info("任务失败!");
        TaskManualFail();
        return;
    }
    AT_TaskItem* item = ItemAt(i);
    ::ElementContent* content = item ? item->ElementContent() : nullptr;
    if (content)
        engine::tween::MoveY(content->GetNode(), kRiseHeight, engine::Random::Float(2.5f, 5));
    FadePattern(i, 1, 0.5f);
    const int before = nowClickCount;
    nowClickCount += 1;
    // The sixth release finds 5 here, with nowClickCount already raised to 6 for the slot's text.
    if (before == kBalloons - 1) {
        engine::Log::Info("任务完成");
        // Counted first, so the slot reads 6/6 when it turns to success.
        AddTaskInfo();
        givertask::ClaimSlot(*this);
        CompleteTask({0, 0, 0});
    }
}

void AT_Task_13YuJingPing_SY::TaskEnd() {
    AT_IssueTask::TaskEnd();
    // Covers every pattern, so those only half revealed disappear as well.
    for (int i = 0; i < static_cast<int>(elemnt_jinwen.size()); ++i) FadePattern(i, 0, 1);
}

QV_COMPONENT(AT_Task_13YuJingPing_SY);
