/*
 * Runs the floor puzzle as a chain of delayed callbacks: arming starts a count-down, its end fills
 * orderList and schedules one light sequence per entry, the last sequence opens the tiles to taps,
 * and an accepted tap starts a walk that Stepped judges when it ends. orderList serves as a stack,
 * filled from row 1 to row 7 and popped from the back. The task can end or the game be skipped
 * between two links, so the count-down, the last light and Stepped check IsPlayable again. shows_
 * and walk_ keep the tweens so that they can be killed.
 */
#include "cities/YN/TC_Game3_BZX_YN.h"

#include "cities/YN/AT_IssueTask_BZX_YN.h"
#include "cities/YN/YNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC_Game3_BZX_YN::Describe(engine::Fields<TC_Game3_BZX_YN>& f) {
    using T = TC_Game3_BZX_YN;
    f.Base<TC_GamePanel_YN>();
    f.Field("aT_IssueTask_BZX_YN", &T::aT_IssueTask_BZX_YN);
    f.Field("lights", &T::lights);
    f.Field("falls", &T::falls);
    f.Field("player", &T::player);
    f.Field("startPos", &T::startPos);
    f.Field("finalPos", &T::finalPos);
}

using nodesteps::SetShown;

namespace {

constexpr float kLitAlpha = 1.0f;
constexpr float kDimAlpha = 0.1f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kFirstLight = 0.5f;

}  // namespace

TC_Game3_BZX_YN::TC_Game3_BZX_YN() {
    defaultSlot = AT_IssueTask_BZX_YN::kSlot;
}

AT_PanelTask_YN* TC_Game3_BZX_YN::GameTask() const {
    return aT_IssueTask_BZX_YN.Get();
}

void TC_Game3_BZX_YN::OnCreate() {
    TC_GamePanel_YN::OnCreate();
    // A wrong count is logged and creation goes on. The two lists run in parallel: one tile index
    // picks both the light and its fall picture.
    if (lights.size() != kTiles || falls.size() != kTiles)
        engine::Log::Error("TC_Game3_BZX_YN: 地砖应为16块");
    ynsteps::BindImageButtons(*this, lights, [this](int i) { ClickFloor(i); });
    if (AT_IssueTask_BZX_YN* task = aT_IssueTask_BZX_YN.Get())
        task->SetFinishedLook(engine::Guard(this, [this] { FinishAT(); }));
}

void TC_Game3_BZX_YN::OnTaskArmed(AT_TaskBase& /*task*/) {
    ShowTheOrdor();
}

void TC_Game3_BZX_YN::ShowTheOrdor() {
    const AT_IssueTask_BZX_YN* task = aT_IssueTask_BZX_YN.Get();
    // Reads isTriggerTask, so a retry must set it again before it calls this.
    if (task && task->isTriggerTask) ShowSkipButtonLater(skipButton.Get(), kSkipDelay);
    panelsteps::StartCountdown(0, engine::Guard(this, [this] {
                                   // Timed out or skipped during the count-down: no show.
                                   if (!IsPlayable()) return;
                                   MakeOrdor();
                                   for (int k = 0; k < static_cast<int>(orderList.size()); ++k)
                                       StartLight(orderList[k], k);
                               }));
}

// Rows count from 1 while kFirst counts from 0: row 1 draws from tiles 0 to 2, row 4 from 7 to 9,
// row 7 from 14 and 15.
int TC_Game3_BZX_YN::GetRandomNum(int index) {
    // Row r's tiles are [first[r], first[r + 1]).
    static constexpr int kFirst[kRows + 1] = {0, 3, 5, 7, 10, 12, 14, 16};
    if (index < 1 || index > kRows) return 0;
    return engine::Random::Int(kFirst[index - 1], kFirst[index]);
}

// Appends without clearing, so orderList must be empty on entry; GameAgain clears it before a new
// show.
void TC_Game3_BZX_YN::MakeOrdor() {
    for (int row = 1; row <= kRows; ++row) orderList.push_back(GetRandomNum(row));
}

void TC_Game3_BZX_YN::StartLight(int index, int ordor) {
    engine::Image* light = nodesteps::At(lights, index);
    if (!light) return;
    // Tile k starts to brighten at k + 0.5 s, is fully lit at k + 1.5 s and dim again at k + 2.5
    // s, so each tile fades out while the next fades in. The seventh (k = 6) ends at 8.5 s, which
    // is when taps open.
    engine::Sequence show =
        engine::tween::NewSequence()
            .AppendInterval(static_cast<float>(ordor) + kFirstLight)
            .Append(engine::tween::FadeGraphic(light, kLitAlpha, kFadeSeconds))
            .Append(engine::tween::FadeGraphic(light, kDimAlpha, kFadeSeconds))
            .AppendCallback(engine::Guard(this,
                                          [this, ordor] {
                                              if (ordor == kRows - 1 && IsPlayable()) StartClick();
                                          }))
            .SetTarget(this);
    shows_.push_back(show);
}

// Killing a sequence also drops its closing callback, so a stopped show does not open the tiles to
// taps later.
void TC_Game3_BZX_YN::StopLight() {
    // The lights keep the alpha they have.
    for (const engine::Sequence& show : shows_) show.Kill();
    shows_.clear();
}

void TC_Game3_BZX_YN::StartClick() {
    ynsteps::SetHitTest(lights, true);
}

void TC_Game3_BZX_YN::StopClick() {
    ynsteps::SetHitTest(lights, false);
}

void TC_Game3_BZX_YN::ClickFloor(int index) {
    // No show stands to be stepped (idle, walking, ended): the tap is lost.
    if (orderList.empty() || !IsPlayable()) return;
    // Taps stay off for the whole walk, so a second tap cannot replace walk_ or pop another entry
    // before Stepped has judged this one.
    StopClick();
    // The back entry is the tile lit last among those still to be stepped on. With {1, 4, 5, 8,
    // 11, 13, 14} the walker must take 14 first, then 13, and 1 at the end.
    const bool right = index == orderList.back();
    if (right) orderList.pop_back();
    // A wrong step walks to the fall picture of the tapped tile, and a right one to its light.
    engine::Image* target = right ? nodesteps::At(lights, index) : nodesteps::At(falls, index);
    engine::Node* walker = player.Get();
    if (!target || !walker) {
        engine::Log::Error("TC_Game3_BZX_YN: 没有地砖或行人 " + std::to_string(index));
        return;
    }
    walk_ = engine::tween::MoveTo(walker, target->GetNode()->Position(), kStepSeconds)
                .OnComplete(engine::Guard(this, [this, index, right] { Stepped(index, right); }));
}

// The entry was already popped at the tap, so an empty orderList here means that the walker has
// just reached the row 1 tile.
void TC_Game3_BZX_YN::Stepped(int index, bool right) {
    if (!IsPlayable()) return;
    if (!right) {
        Fell(index);
        return;
    }
    StartClick();
    ynsteps::SetHitTest(nodesteps::At(lights, index), false);  // the tile under the walker
    if (!orderList.empty()) return;
    StopClick();
    // Set before the last walk, so the game counts as won while the walker is still crossing and
    // can no longer be skipped.
    won_ = true;
    engine::Node* walker = player.Get();
    engine::Node* end = finalPos.Get();
    // The crossing is only for show: without a walker or an end point the win follows at once.
    if (!walker || !end) {
        Won();
        return;
    }
    walk_ = engine::tween::MoveTo(walker, end->Position(), kStepSeconds)
                .OnComplete(engine::Guard(this, [this] { Won(); }));
}

void TC_Game3_BZX_YN::Won() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (AT_IssueTask_BZX_YN* task = aT_IssueTask_BZX_YN.Get()) {
                                task->CompleteTask({0, 0, 0});
                                task->isTriggerTask = false;
                            }
                            HideSkip();
                        }));
}

// Reached only from Stepped after IsPlayable has passed, which requires a task; that is why the
// pointer is used without a check.
void TC_Game3_BZX_YN::Fell(int index) {
    AT_IssueTask_BZX_YN* task = aT_IssueTask_BZX_YN.Get();
    SetShown(player, false);
    SetShown(nodesteps::At(falls, index), true);
    task->isTriggerTask = false;
    // Remembered so that GameAgain can hide this same fall picture.
    wrongNum = index;
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }), engine::Guard(this, [this] {
                          if (AT_IssueTask_BZX_YN* t = aT_IssueTask_BZX_YN.Get())
                              t->TaskManualFail();
                          CloseWindow();
                          StopClick();
                      }));
}

void TC_Game3_BZX_YN::GameAgain() {
    AT_IssueTask_BZX_YN* task = aT_IssueTask_BZX_YN.Get();
    // The slot ran out while the retry was offered: nothing starts again.
    if (!task || task->IsTaskOver()) return;
    // Also empties shows_, so the finished sequences of earlier tries do not pile up.
    StopLight();
    SetShown(nodesteps::At(falls, wrongNum), false);
    SetShown(player, true);
    PutWalker(startPos);
    task->isTriggerTask = true;
    orderList.clear();
    ShowTheOrdor();
}

// The walk is killed first, since a tween still running would pull the walker away from its new
// place. With an empty handle the walker stays where it is.
void TC_Game3_BZX_YN::PutWalker(const engine::Handle<engine::Node>& at) {
    walk_.Kill();
    engine::Node* walker = player.Get();
    if (walker && at) walker->SetPosition(at->Position());
}

// The look of a finished task, handed to the task in OnCreate: the walker stands on the far side.
void TC_Game3_BZX_YN::FinishAT() {
    PutWalker(finalPos);
}

void TC_Game3_BZX_YN::SkipGame() {
    // Set at once, ahead of the win display, so that taps, a pending count-down and a step under
    // way find the game no longer playable.
    won_ = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            HideSkip();
                            StopLight();
                            StopClick();
                            AT_IssueTask_BZX_YN* task = aT_IssueTask_BZX_YN.Get();
                            if (task) task->isTriggerTask = false;
                            // The walker may be hidden by an earlier fall.
                            SetShown(player, true);
                            PutWalker(finalPos);
                            if (task) task->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game3_BZX_YN::OnTaskTimeOut() {
    // The panel's own tweens and taps stop before the base class closes the window.
    StopLight();
    StopClick();
    walk_.Kill();
    TC_GamePanel_YN::OnTaskTimeOut();
}

QV_COMPONENT(TC_Game3_BZX_YN);
