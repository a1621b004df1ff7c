/*
 * Turns taps on the giver into timed casts once the task has been triggered. A random draw picks
 * Catch or FailCast, and both play an animation, wait kCastSeconds and then show the chat bubble.
 * isChatAni stays set from the tap until that bubble is done, which keeps casts from overlapping.
 * The result is settled in the bubble's end callback: a catch checks fishCount for completion, a
 * failed cast fails the task.
 */
#include "cities/HRB/AT_Task6_YPY_HRB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task6_YPY_HRB::Describe(engine::Fields<AT_Task6_YPY_HRB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("dragon", &AT_Task6_YPY_HRB::dragon);
}

using engine::Log;

// Until isTaskTrigger is set the base handles the tap. After that a tap is a cast, unless the task
// has ended or the last cast's animation is still playing.
void AT_Task6_YPY_HRB::ClickTriggerEle() {
    if (isChatAni) return;
    if (!isTaskTrigger) {
        AT_IssueTask::ClickTriggerEle();
        return;
    }
    if (isTaskEnd || IsAnimPlaying()) return;
    Cast();
}

void AT_Task6_YPY_HRB::OnTriggerGranted() {
    givertask::LoadTexts(getFishStr, kFirstCatchText);
    // The names keep the armature's own order, so its first animation must be the catch and its
    // second the failed cast. A missing one plays nothing, but the cast still runs on its timer.
    anims.clear();
    if (engine::ArmaturePlayer* d = dragon.Get()) anims = d->AnimationNames();
    if (anims.size() < 2) Log::Error("AT_Task6_YPY_HRB: 钓鱼动画不足两个");
}

void AT_Task6_YPY_HRB::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    bubble.chatStrDuringTime = kRequestLineSeconds;
}

void AT_Task6_YPY_HRB::AfterTriggerChat(ATTriggerChatModel* bubble) {
    if (bubble) bubble->chatStrDuringTime = kCatchLineSeconds;
}

void AT_Task6_YPY_HRB::CloseTask() {
    AT_IssueTask::CloseTask();
}

std::string AT_Task6_YPY_HRB::FishStr() const {
    if (fishCount < 0 || fishCount >= static_cast<int>(getFishStr.size())) return {};
    return getFishStr[fishCount];
}

bool AT_Task6_YPY_HRB::IsHaveFish() {
    return engine::Random::Int(1, kDrawCount + 1) != kFailDraw;
}

// Comparing with state keeps any other animation of the armature from blocking a cast.
bool AT_Task6_YPY_HRB::IsAnimPlaying() const {
    const engine::ArmaturePlayer* d = dragon.Get();
    return d && !state.empty() && d->IsPlaying() && d->CurrentAnimation() == state;
}

void AT_Task6_YPY_HRB::PlayAnim(size_t index) {
    engine::ArmaturePlayer* d = dragon.Get();
    if (!d || index >= anims.size()) {
        // Clearing state makes IsAnimPlaying answer false instead of matching the previous cast's
        // animation.
        state.clear();
        return;
    }
    state = anims[index];
    d->Play(state, 1);
}

void AT_Task6_YPY_HRB::Cast() {
    // The upper argument lies just past the range: the draw is 1 to 9 and only a 1 fails.
    if (engine::Random::Int(1, kDrawCount + 1) == kFailDraw)
        FailCast();
    else
        Catch();
}

void AT_Task6_YPY_HRB::FailCast() {
    PlayAnim(1);
    isChatAni = true;
    PXUtils::TimeTween(kCastSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         // Runs when the bubble ends, or at once without a bubble.
                                         // Both paths must release isChatAni, or every later tap
                                         // would be ignored.
                                         auto fail = engine::Guard(this, [this] {
                                             TaskManualFail();
                                             isChatAni = false;
                                         });
                                         ATTriggerChatModel* bubble = chatModel.Get();
                                         if (!bubble) {
                                             fail();
                                             return;
                                         }
                                         bubble->FlashChatStr(taskFailChatStr, "", true);
                                         bubble->ReShowChat(givertask::ChatAnchor(triggerEle.Get()),
                                                            fail);
                                     }))
        .SetTarget(this);
}

void AT_Task6_YPY_HRB::Catch() {
    isChatAni = true;
    PlayAnim(0);
    // The line is taken before fishCount goes up: the first catch reads getFishStr[0], the fifth
    // getFishStr[4]. The count is then 5, which meets setFinshCount once the bubble is done.
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->FlashChatStr(FishStr(), "", true);
    ++fishCount;
    PXUtils::TimeTween(kCastSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         auto landed = engine::Guard(this, [this] {
                                             isChatAni = false;
                                             if (fishCount >= setFinshCount)
                                                 CompleteTask({0, 0, 0});
                                         });
                                         ATTriggerChatModel* bubble = chatModel.Get();
                                         if (!bubble) {
                                             landed();
                                             return;
                                         }
                                         bubble->ReShowChat(givertask::ChatAnchor(triggerEle.Get()),
                                                            landed);
                                     }))
        .SetTarget(this);
}

void AT_Task6_YPY_HRB::Test() {
    engine::ArmaturePlayer* d = dragon.Get();
    if (!d || IsAnimPlaying()) return;
    // Names are otherwise loaded in OnTriggerGranted, so a call before the trigger fetches them
    // here.
    if (anims.empty()) anims = d->AnimationNames();
    PlayAnim(1);
    std::string names;
    for (const std::string& a : anims) names += a + " ";
    Log::Info("钓鱼动画: " + names +
              "时长: " + std::to_string(state.empty() ? 0 : d->Duration(state)));
}

QV_COMPONENT(AT_Task6_YPY_HRB);
