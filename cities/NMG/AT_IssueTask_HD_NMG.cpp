/*
 * Decides at load whether the wolf is there, and isHowl carries that decision through the rest of
 * the task. InitTask either raises the saved load count or lets RandomOpenTheTask draw. While
 * isHowl is set, OnUpdate times the howls and the giver's tap goes to the base task; otherwise the
 * giver just talks. A dog's first tap records it in collectGrop and starts a timer for BringSheep,
 * which updates the count and ends in CheckResult.
 */
#include "cities/NMG/AT_IssueTask_HD_NMG.h"

#include <algorithm>

#include "cities/NMG/NMGSavedKeys.h"
#include "cities/NMG/NMGTaskSteps.h"
#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_HD_NMG::Describe(engine::Fields<AT_IssueTask_HD_NMG>& f) {
    using T = AT_IssueTask_HD_NMG;
    f.Base<AT_IssueTask>();
    f.Field("wolf", &T::wolf);
    f.Field("sheep_group", &T::sheep_group);
}

float AT_IssueTask_HD_NMG::DrawHowl() {
    // Int leaves out its upper bound, hence the + 1: Int(10, 20) gives whole seconds from 10 to
    // 19.
    return static_cast<float>(engine::Random::Int(kMinHowl, kMaxHowl + 1));
}

int AT_IssueTask_HD_NMG::GetJson(const std::string& str) {
    return NMGSavedKeys::GetCount(str);
}

void AT_IssueTask_HD_NMG::InitAndSendJson(const std::string& str, const std::string& value) {
    NMGSavedKeys::SetJson(str, value);
}

void AT_IssueTask_HD_NMG::InitTask() {
    AT_IssueTask::InitTask();
    if (engine::Node* w = wolf.Get()) w->SetActive(false);
    const int v = GetJson(kCountKey);
    // A stored 3 still keeps the wolf away and is saved as 4; the next load reads 4 and draws.
    // From then on the count is no longer written.
    if (v > kCountingLoads)
        RandomOpenTheTask();
    else
        InitAndSendJson(kCountKey, std::to_string(v + 1));
}

void AT_IssueTask_HD_NMG::RandomOpenTheTask() {
    // Int(0, 2) gives 0 or 1. On 0 isHowl stays false, which leaves ClickTriggerEle with the
    // giver's line alone.
    if (engine::Random::Int(0, 2) == 0) {
        if (AT_TriggerElement* giver = triggerEle.Get()) giver->CloseTMark();
        return;
    }
    if (engine::Node* w = wolf.Get()) w->SetActive(true);
    howlTime = DrawHowl();
    isHowl = true;
}

void AT_IssueTask_HD_NMG::OnUpdate() {
    AT_IssueTask::OnUpdate();
    if (!isHowl) return;
    d_t += engine::Time::DeltaTime();
    if (d_t < howlTime) return;
    // Restarts from zero, so time past the mark is dropped: with a howlTime of 12, a d_t of 12.02
    // howls and does not carry 0.02 over.
    d_t = 0;
    howlTime = DrawHowl();
    nmgsteps::PlaySound("Audio_LangJiao_NMG");
}

void AT_IssueTask_HD_NMG::ClickTriggerEle() {
    if (isHowl) {
        AT_IssueTask::ClickTriggerEle();
        return;
    }
    // One line at a time; the callback reopens the tap when the line is over.
    if (isChatAni) return;
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) return;
    isChatAni = true;
    nmgsteps::Say(giver, giver->chatStr, 0, chatOffset,
                  engine::Guard(this, [this] { isChatAni = false; }));
}

void AT_IssueTask_HD_NMG::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* dog = ItemAt(clickItemIndex);
    if (!dog) return;
    nmgsteps::PlaySound("Audio_GouJiao_NMG");
    engine::Node* main = dog->MainObj();
    // The skeleton is looked for on the fourth child; a dog built with fewer children still barks
    // and counts, just without the animation.
    engine::Node* body = main && main->ChildCount() > 3 ? main->GetChild(3) : nullptr;
    if (auto* skeleton = body ? body->GetComponent<engine::SkeletonPlayerBase>() : nullptr)
        skeleton->SetAnimation(0, "animation", false);
    if (std::find(collectGrop.begin(), collectGrop.end(), clickItemIndex) != collectGrop.end())
        return;
    // Recorded at the tap, not when the sheep come, so a second tap within the delay starts no
    // second timer.
    collectGrop.push_back(clickItemIndex);
    PXUtils::TimeTween(kSheepDelay, {},
                       engine::Guard(this, [this, clickItemIndex] { BringSheep(clickItemIndex); }))
        .SetTarget(this);
}

void AT_IssueTask_HD_NMG::RefreshCount() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (PassCollectBox* bar = level ? level->CollectBox() : nullptr)
        bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
}

void AT_IssueTask_HD_NMG::BringSheep(int dog) {
    // A slot the bar has closed in the meantime must not be claimed again.
    if (IsTaskOver()) return;
    nmgsteps::PlaySound("Audio_YangJiao_NMG");
    // Dog 3 brings sheep 6 and 7; a list that ends early simply brings fewer.
    for (int s = 2 * dog; s <= 2 * dog + 1; ++s) {
        if (s >= static_cast<int>(sheep_group.size())) break;
        AT_TaskItem* sheep = sheep_group[static_cast<size_t>(s)].Get();
        if (!sheep) continue;
        nmgsteps::SetTap(sheep, false);
        RefreshCount();
        sheep->TaskMoveUp({0, 0, 0}, false, nullptr);
        sheep->ShowEffect();
    }
    if (AT_TaskItem* d = ItemAt(dog)) {
        nmgsteps::SetTap(d, false);
        // Called once for the dog and not for its sheep, and before RefreshCount so that the texts
        // are read afterwards.
        AddTaskInfo();
        RefreshCount();
        d->TaskMoveUp({0, 0, 0}, false, nullptr);
    }
    CheckResult();
}

void AT_IssueTask_HD_NMG::CheckResult() {
    // Each dog is in collectGrop once, so repeated taps on one dog cannot add up to ten.
    if (!isHowl || static_cast<int>(collectGrop.size()) < kDogsToWin) return;
    CompleteTask({0, 0, 0});
    isHowl = false;
}

QV_COMPONENT(AT_IssueTask_HD_NMG);
