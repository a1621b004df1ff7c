/*
 * Plays the frogs as a chain of timers: InitATItem shuffles the order and starts the silence, and
 * ShowChat starts a croak whose timer hushes it and calls ShowChat for the next. The silence and
 * the croaks share `tween`, so killing it stops the whole chain. croaking_ names the frog a tap is
 * judged against, and isOver shuts out taps and further croaks once the outcome is settled.
 */
#include "cities/HGSPB/AT_IssueTask_JC_HGSPB.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/RandomArrayOrder.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_JC_HGSPB::Describe(engine::Fields<AT_IssueTask_JC_HGSPB>& f) {
    using T = AT_IssueTask_JC_HGSPB;
    f.Base<AT_IssueTask>();
    f.Field("sprites1", &T::sprites1);
    f.Field("sprites2", &T::sprites2);
    f.Field("chats", &T::chats);
    f.Field("forgIdxs", &T::forgIdxs);
}

using engine::Log;

// Compares a sorted copy, so a valid order passes unchanged. For example {0, 1, 1, 3, 4, 5}
// repeats 1 and lacks 2, and is replaced by 0 to 5. A wrong number of items is logged and the task
// goes on.
void AT_IssueTask_JC_HGSPB::CheckOrder() {
    std::vector<int> sorted = forgIdxs;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> frogs(kFrogs);
    std::iota(frogs.begin(), frogs.end(), 0);
    // Anything but each frog once would let a frog croak twice or never.
    if (sorted != frogs) {
        Log::Error("JC: forgIdxs 需要 0 到 " + std::to_string(kFrogs - 1) + " 各一次，改用默认");
        forgIdxs = frogs;
    }
    if (static_cast<int>(ATelements.size()) != kFrogs)
        Log::Error("JC: 需要 " + std::to_string(kFrogs) + " 只青蛙，现有 " +
                   std::to_string(ATelements.size()));
}

// Resets the whole state, so giving the task again starts a fresh chorus. The old timer is killed
// first, or two chains would run side by side.
void AT_IssueTask_JC_HGSPB::InitATItem() {
    AT_TaskBase::InitATItem();
    CheckOrder();
    RandomArrayOrder(forgIdxs);
    isOver = false;
    isClick = false;
    currentIdx = 0;
    whichOne = 0;
    croaking_ = -1;
    tween.Kill();
    tween = PXUtils::TimeTween(kSilenceSeconds, {}, engine::Guard(this, [this] { ShowChat(0); }))
                .SetTarget(this);
}

// A frog without an item or without a sprite keeps the look it has.
void AT_IssueTask_JC_HGSPB::SetLook(int frog, const std::vector<engine::SpritePtr>& looks) {
    AT_TaskItem* item = ItemAt(frog);
    if (!item || frog < 0 || frog >= static_cast<int>(looks.size()) || !looks[frog]) return;
    item->SetElementSprite(looks[frog]);
}

void AT_IssueTask_JC_HGSPB::SetBubble(int frog, bool shown) {
    if (frog < 0 || frog >= static_cast<int>(chats.size())) return;
    if (engine::Node* bubble = chats[frog].Get()) bubble->SetActive(shown);
}

// Between croaks this just stops the timer. During one, croaking_ is cleared last because the look
// and the bubble are found through it.
void AT_IssueTask_JC_HGSPB::Hush() {
    tween.Kill();
    if (croaking_ < 0) return;
    SetLook(croaking_, sprites1);
    SetBubble(croaking_, false);
    croaking_ = -1;
}

// Counting from the giver tap, croak idx starts at 3 + 3 * idx seconds: idx 3 starts at 12 s and
// raises whichOne to 4, the winning croak. idx 6 comes at 21 s and fails the task.
void AT_IssueTask_JC_HGSPB::ShowChat(int idx) {
    if (isOver) return;
    if (idx >= static_cast<int>(forgIdxs.size())) {
        // Every frog has croaked untapped.
        isOver = true;
        TaskManualFail();
        return;
    }
    const int frog = forgIdxs[idx];
    currentIdx = idx;
    whichOne += 1;
    croaking_ = frog;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio(kCroakSound);
    SetLook(frog, sprites2);
    SetBubble(frog, true);
    tween = PXUtils::TimeTween(kCroakSeconds, {},
                               engine::Guard(this,
                                             [this, idx] {
                                                 // Hush must come first: ShowChat overwrites
                                                 // croaking_, and the frog before would keep its
                                                 // croaking look and bubble.
                                                 Hush();
                                                 ShowChat(idx + 1);
                                             }))
                .SetTarget(this);
}

// The first tap settles the task. A tap in the opening silence finds croaker at -1 and loses; a
// tap on the right frog during the third croak loses too, as whichOne is 3.
void AT_IssueTask_JC_HGSPB::ClickAchieveItem(int k) {
    if (isOver) return;
    isClick = true;
    // The tap stops the chorus; the frog tapped during its croak keeps its
    // croaking look.
    tween.Kill();
    const int croaker = croaking_;
    SetBubble(croaker, false);
    croaking_ = -1;
    isOver = true;
    if (croaker < 0 || k != croaker || whichOne != kRightCroak) {
        ShowPanelFail(kFailText, achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
        return;
    }
    AT_IssueTask::ClickAchieveItem(k);
    // Completes directly, since the one right frog is enough and the other five are never found.
    CompleteTask({0, 0, 0});
}

void AT_IssueTask_JC_HGSPB::CloseTask() {
    // A time-out during the chorus silences it; after a tap it has stopped.
    if (!isOver) Hush();
    isOver = true;
    AT_IssueTask::CloseTask();
}

QV_COMPONENT(AT_IssueTask_JC_HGSPB);
