/*
 * Plays five dives as timed sequences and judges their total. A platform button opens a bubble, a
 * button in it calls Dive, and the dive's sequence swaps the diver's objects until Land adds the
 * score; the fifth landing calls EndAttempt. GameLive joins the task's state with isSkip and is
 * asked both at the tap and at the landing, because the game can end in between. GameAgain puts
 * counters, score, divers and air positions back for a retry, while OnUpdate only times the open
 * bubbles.
 */
#include "cities/BJ/TC_Game0_TST_BJ.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cities/BJ/AT_IssueTask_LYBB_BJ.h"
#include "cities/BJ/StadiumSteps_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using bjstadium::SetShown;
using engine::Log;

void TC_Game0_TST_BJ::Describe(engine::Fields<TC_Game0_TST_BJ>& f) {
    using T = TC_Game0_TST_BJ;
    f.Base<BaseGamePanel>();
    f.Field("tiaotaichufa", &T::tiaotaichufa);
    f.Field("paopao", &T::paopao);
    f.Field("paopaoBtn_high", &T::paopaoBtn_high);
    f.Field("paopaoBtn_low", &T::paopaoBtn_low);
    f.Field("daiding", &T::daiding);
    f.Field("tiaotai_high", &T::tiaotai_high);
    f.Field("tiaotai_low", &T::tiaotai_low);
    f.Field("kongzhong_high", &T::kongzhong_high);
    f.Field("kongzhong_low", &T::kongzhong_low);
    f.Field("rushui_high", &T::rushui_high);
    f.Field("rushui_low", &T::rushui_low);
    f.Field("tiaowan", &T::tiaowan);
    f.Field("aT_IssueTask_LYBB_BJ", &T::aT_IssueTask_LYBB_BJ);
    f.Field("scoreImage", &T::scoreImage);
    f.Field("scoreSprites", &T::scoreSprites);
    f.Field("skipButton", &T::skipButton);
}

// With the default scores the best choice is high for all but diver 2: 8550 + 8480 + 8835 + 8910 +
// 10030 = 44805, which is kWinScore. All five high give 44770. A diver without a score adds
// nothing.
int TC_Game0_TST_BJ::Total(const std::array<bool, kDivers>& high) const {
    int total = 0;
    for (int i = 0; i < kDivers; ++i) {
        const std::vector<int>& s = high[i] ? socre_high : socre_low;
        if (i < static_cast<int>(s.size())) total += s[i];
    }
    return total;
}

void TC_Game0_TST_BJ::OnCreate() {
    BaseGamePanel::OnCreate();
    // Land indexes both lists without a check, so they must hold kDivers entries; the missing ones
    // become 0.
    if (socre_high.size() < kDivers || socre_low.size() < kDivers) {
        Log::Error("TC_Game0_TST_BJ: 跳水分数不足5个");
        socre_high.resize(kDivers, 0);
        socre_low.resize(kDivers, 0);
    }
    for (int k = 0; k < 2; ++k)
        if (engine::Button* b = nodesteps::At(tiaotaichufa, k))
            b->ReplaceClickListeners(engine::Guard(this, [this, k] { ClickTiaoTai(k); }));
    for (int i = 0; i < kDivers; ++i) {
        if (engine::Button* b = nodesteps::At(paopaoBtn_high, i))
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Z_OnClickPaoPaoHigh(i); }));
        if (engine::Button* b = nodesteps::At(paopaoBtn_low, i))
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Z_OnClickPaoPaoLow(i); }));
    }
    // Taken before a dive can move the air objects, as GameAgain needs their starting places.
    kongzhong_high_Pos = bjstadium::LocalPositions(kongzhong_high);
    kongzhong_low_Pos = bjstadium::LocalPositions(kongzhong_low);
}

TC_Game0_TST_BJ::TC_Game0_TST_BJ() {
    defaultSlot = kSlot;
    skipRules.hideWhenIdle = true;
}

AT_TaskBase* TC_Game0_TST_BJ::PanelTask() const {
    return aT_IssueTask_LYBB_BJ.Get();
}

bool TC_Game0_TST_BJ::GameLive() const {
    const AT_IssueTask_LYBB_BJ* task = aT_IssueTask_LYBB_BJ.Get();
    // A missing task counts as not live. isSkip ends the game at once, before the task's own Skip
    // has cleared isTriggerTask.
    return task && task->IsGameLive() && !isSkip;
}

// ---- bubbles -----------------------------------------------------------------------

void TC_Game0_TST_BJ::OpenBubble(int k) {
    engine::Node* bubble = nodesteps::At(paopao, k);
    // Marked open even when the node is missing, so the toggle keeps its state; fullyOpen_ then
    // stays false and no time runs.
    isInOpen[k] = true;
    if (!bubble) return;
    // Two scale tweens at once would pull the bubble towards different sizes, so the older one
    // goes first.
    scaleTween_[k].Kill();
    engine::tween::LocalMoveAdd(bubble, {0, kBubbleRise, 0}, kOpenSeconds)
        .SetEase(engine::Ease::Linear);
    scaleTween_[k] = engine::tween::ScaleTo(bubble, 1.0f, kOpenSeconds)
                         .SetEase(engine::Ease::Linear)
                         .OnComplete(engine::Guard(this, [this, k] { fullyOpen_[k] = true; }));
}

void TC_Game0_TST_BJ::CloseBubble(int k) {
    if (k != 0 && k != 1) {
        Log::Error("TC_Game0_TST_BJ: 气泡序号无效 " + std::to_string(k));
        return;
    }
    engine::Node* bubble = nodesteps::At(paopao, k);
    isInOpen[k] = false;
    // Stops OnUpdate from timing a bubble that is already shrinking. The open time itself is left
    // to the caller, which either zeroes it or keeps it.
    fullyOpen_[k] = false;
    if (!bubble) return;
    scaleTween_[k].Kill();
    // Additive moves: an opening cut short by this closing still nets zero.
    engine::tween::LocalMoveAdd(bubble, {0, -kBubbleRise, 0}, kCloseSeconds)
        .SetEase(engine::Ease::Linear);
    scaleTween_[k] =
        engine::tween::ScaleTo(bubble, 0.0f, kCloseSeconds).SetEase(engine::Ease::Linear);
}

// At most one bubble is left open. With bubble 0 open, a tap on platform 1 opens bubble 1, then
// closes bubble 0 and sets time1 to 0; a second tap on platform 1 closes bubble 1 as well.
void TC_Game0_TST_BJ::ClickTiaoTai(int k) {
    if (k != 0 && k != 1) return;
    const int j = 1 - k;
    if (isInOpen[k]) {
        TimeOf(k) = 0;
        CloseBubble(k);
    } else {
        OpenBubble(k);
    }
    if (isInOpen[j]) {
        TimeOf(j) = 0;
        CloseBubble(j);
    }
}

void TC_Game0_TST_BJ::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    for (int k = 0; k < 2; ++k) {
        if (!fullyOpen_[k]) continue;
        float& t = TimeOf(k);
        t += dt;
        if (t >= kBubbleSeconds) {
            // CloseBubble leaves the time alone; without this the next opening would end on the
            // first frame after its opening move.
            t = 0;
            CloseBubble(k);
        }
    }
}

// ---- dives -------------------------------------------------------------------------

void TC_Game0_TST_BJ::Z_OnClickPaoPaoHigh(int i) {
    Dive(i, true);
}

void TC_Game0_TST_BJ::Z_OnClickPaoPaoLow(int i) {
    Dive(i, false);
}

void TC_Game0_TST_BJ::Dive(int i, bool high) {
    if (i < 0 || i >= kDivers) {
        Log::Error("TC_Game0_TST_BJ: 跳水队员序号无效 " + std::to_string(i));
        return;
    }
    // Each diver dives once per attempt, and an ended game takes no dives.
    engine::Button* chosen = nodesteps::At(high ? paopaoBtn_high : paopaoBtn_low, i);
    if (!GameLive() || (chosen && !chosen->Interactable())) return;
    // Both of the diver's buttons go off together, so a high dive also bars the low one until
    // GameAgain turns them on.
    if (engine::Button* b = nodesteps::At(paopaoBtn_high, i)) b->SetInteractable(false);
    if (engine::Button* b = nodesteps::At(paopaoBtn_low, i)) b->SetInteractable(false);
    // Its open time is kept: reopened, it closes after the rest of the 5 s.
    CloseBubble(high ? 0 : 1);
    SetShown(daiding, i, false, "daiding");
    SetShown(high ? tiaotai_high : tiaotai_low, i, true, "tiaotai");

    // Counts dives started, while clickCount counts dives landed. The fifth start has to reach the
    // bar here, 1.3 s before its landing is judged.
    if (!isSkip && ++clickCountForCutTime == kDivers) {
        // The last dive cannot time out in the air.
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            if (PassCollectBox* bar = level->CollectBox())
                bar->BaseIDSetTimeState(TaskSlot(), true);
    }
    // A high flight lasts from 0.5 s to 1.0 s and ends just at kEntry; a low one ends at 0.9 s and
    // the diver rests at the water for 0.1 s.
    const float flight = high ? kHighFlight : kLowFlight;
    engine::tween::NewSequence()
        .InsertCallback(
            kTakeOff, engine::Guard(this,
                                    [this, i, high, flight] {
                                        SetShown(high ? tiaotai_high : tiaotai_low, i, false,
                                                 "tiaotai");
                                        engine::Node* air =
                                            nodesteps::At(high ? kongzhong_high : kongzhong_low, i);
                                        engine::Node* water =
                                            nodesteps::At(high ? rushui_high : rushui_low, i);
                                        // Only the flight is lost without an air object: the later
                                        // callbacks are separate, so the diver still lands and
                                        // counts.
                                        if (!air) return;
                                        air->SetActive(true);
                                        if (water)
                                            engine::tween::MoveTo(air, water->Position(), flight)
                                                .SetEase(engine::Ease::Linear);
                                    }))
        .InsertCallback(kEntry, engine::Guard(this,
                                              [this, i, high] {
                                                  SetShown(high ? kongzhong_high : kongzhong_low, i,
                                                           false, "kongzhong");
                                                  SetShown(high ? rushui_high : rushui_low, i, true,
                                                           "rushui");
                                              }))
        .InsertCallback(kLanded, engine::Guard(this, [this, i, high] { Land(i, high); }))
        .SetTarget(this);
}

void TC_Game0_TST_BJ::Land(int i, bool high) {
    // The finished look comes before the live check, so a diver caught in the air by a skip or a
    // time-out is still put in place, without scoring.
    SetShown(high ? rushui_high : rushui_low, i, false, "rushui");
    SetShown(tiaowan, i, true, "tiaowan");
    // A skip or a time-out ended the game while this diver was in the air.
    if (isSkip || !GameLive()) return;
    nowScore += (high ? socre_high : socre_low)[static_cast<size_t>(i)];
    ShowScore(nowScore);
    // Dives may overlap and land in a different order from their taps; the number of landings ends
    // the attempt, not a particular diver.
    if (++clickCount == kDivers) EndAttempt();
}

void TC_Game0_TST_BJ::EndAttempt() {
    HideSkip();
    AT_IssueTask_LYBB_BJ* task = aT_IssueTask_LYBB_BJ.Get();
    // Disarmed before any pop-up, so GameLive is false while the result is showing; only GameAgain
    // arms the same attempt's task again.
    if (task) task->isTriggerTask = false;
    // Equality is enough with the default scores: 44805 is their highest total, and just one
    // choice of platforms reaches it.
    if (nowScore == kWinScore) {
        // The win display calls back later, when the task may be gone, so the callback holds a
        // handle and looks it up again.
        engine::Handle<AT_IssueTask_LYBB_BJ> h(task);
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [h] {
                                if (AT_IssueTask_LYBB_BJ* t = h.Get()) t->CompleteTask({0, 0, 0});
                            }));
        return;
    }
    ShowPanelLoseFlow(kFailTextID, kAgainTextID, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { GameClose(); }));
}

void TC_Game0_TST_BJ::ShowScore(int score) {
    // Five digits is the most the images can show. 44805 gives 44805 / 10000 = 4, then 44 % 10 =
    // 4, 448 % 10 = 8, 4480 % 10 = 0 and 44805 % 10 = 5; a score of 8550 is shown as 08550.
    score = std::clamp(score, 0, 99999);
    int div = 10000;
    for (int d = 0; d < kDivers; ++d, div /= 10) {
        engine::Image* img =
            d < static_cast<int>(scoreImage.size()) ? scoreImage[d].Get() : nullptr;
        const int digit = (score / div) % 10;
        if (!img || digit >= static_cast<int>(scoreSprites.size())) continue;
        img->SetSprite(scoreSprites[static_cast<size_t>(digit)]);
        img->SetNativeSize();
    }
}

// ---- course of the task --------------------------------------------------------------

void TC_Game0_TST_BJ::InitTST() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    const std::vector<bool>& done = level->GetATAchieveIsCompleteInfo();
    // A list too short to hold the slot counts as not finished.
    if (kSlot < static_cast<int>(done.size()) && done[kSlot]) AchieveOver();
}

void TC_Game0_TST_BJ::AchieveOver() {
    for (int i = 0; i < kDivers; ++i) {
        SetShown(daiding, i, false, "daiding");
        SetShown(tiaowan, i, true, "tiaowan");
    }
    ShowScore(kWinScore);
    // With the platform buttons off, a finished game's bubbles cannot be opened.
    bjstadium::SetInteractable(tiaotaichufa, false);
}

void TC_Game0_TST_BJ::OnTaskArmed(AT_TaskBase& /*task*/) {
    bjstadium::SetInteractable(tiaotaichufa, true);
    ShowSkip();
}

void TC_Game0_TST_BJ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // Asked anew at each opening, since the task may have been given or ended while the panel was
    // closed.
    OfferSkip(GameLive());
}

void TC_Game0_TST_BJ::OnTaskTimeOut() {
    // Only the diver buttons go off here. Divers already in the air finish their sequence, and
    // Land drops their score.
    for (const auto* list : {&paopaoBtn_high, &paopaoBtn_low})
        for (const auto& h : *list)
            if (engine::Button* b = h.Get(); b && b->Interactable()) b->SetInteractable(false);
    HideSkip();
}

void TC_Game0_TST_BJ::GameAgain() {
    AT_IssueTask_LYBB_BJ* task = aT_IssueTask_LYBB_BJ.Get();
    // A retry paid for after the task ended opens nothing again.
    if (!task || task->IsTaskOver() || isSkip) {
        Log::Info("TC_Game0_TST_BJ: 任务已结束，不再重来");
        return;
    }
    ShowSkip();
    // EndAttempt cleared this; without it GameLive stays false and Dive ignores every tap.
    task->isTriggerTask = true;
    // Both counters are compared for equality with kDivers, so one left at 5 would go on to 6 and
    // the retry would never be judged.
    clickCount = 0;
    clickCountForCutTime = 0;
    for (int i = 0; i < kDivers; ++i) {
        SetShown(daiding, i, true, "daiding");
        SetShown(tiaowan, i, false, "tiaowan");
        if (engine::Button* b = nodesteps::At(paopaoBtn_high, i)) b->SetInteractable(true);
        if (engine::Button* b = nodesteps::At(paopaoBtn_low, i)) b->SetInteractable(true);
    }
    for (const auto& h : scoreImage)
        if (engine::Image* img = h.Get(); img && !scoreSprites.empty())
            img->SetSprite(scoreSprites[0]);
    nowScore = 0;
    // Finished flights left the air objects at the water; from there the next MoveTo would have no
    // distance to cover.
    bjstadium::PutAt(kongzhong_high, kongzhong_high_Pos);
    bjstadium::PutAt(kongzhong_low, kongzhong_low_Pos);
}

void TC_Game0_TST_BJ::GameClose() {
    if (AT_IssueTask_LYBB_BJ* task = aT_IssueTask_LYBB_BJ.Get()) task->TaskManualFail();
}

// ---- skip ------------------------------------------------------------------------------

void TC_Game0_TST_BJ::SkipGame() {
    // Set first, so a diver still in the air lands without adding to the score or overwriting the
    // winning one shown below.
    isSkip = true;
    HideSkip();
    bjstadium::SetInteractable(tiaotaichufa, false);
    // A bubble left open must not send divers into a finished game.
    bjstadium::SetInteractable(paopaoBtn_high, false);
    bjstadium::SetInteractable(paopaoBtn_low, false);
    // Only the display changes; nowScore keeps the sum of the dives really landed.
    ShowScore(kWinScore);
    // Completes the task directly, without the win display that EndAttempt puts before it.
    if (AT_IssueTask_LYBB_BJ* task = aT_IssueTask_LYBB_BJ.Get()) task->Skip();
}

QV_COMPONENT(TC_Game0_TST_BJ);
