/*
 * Runs a race series of up to three heats, driven by taps and tween callbacks. OpenPaoPao raises
 * the bubbles, Z_ClickPaoPao settles the heat's score at once and then plays the figures through a
 * timed sequence, HeatEnd writes the board, and Decide either opens the bubbles again or ends the
 * series with a win or lose pop-up. These steps share the heat counters, the two scores and the
 * flags isOver and isSkip. A time-out or a skip does not stop a run that has begun; the callbacks
 * test the flags when they arrive.
 */
#include "cities/BJ/TC_Game1_NC_BJ.h"

#include <charconv>
#include <utility>

#include "cities/BJ/AT_IssueTask_ZLYYY_BJ.h"
#include "cities/BJ/StadiumSteps_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using bjstadium::SetShown;
using engine::Log;

namespace {

// The finished board: the only winning order's last heat.
constexpr const char* kWonPlayerTime = "00:09.91";
// Both texts repeat table values, time_C_true[2] and time_M_true[1], so a change to those tables
// has to be made here too. Runner 1 wins heat 0 with 9.99 against 10.03, then runner 2 wins heat 1
// with 9.91 against 9.95, which ends the series at 2:0.
constexpr const char* kWonRivalTime = "00:09.95";

}  // namespace

void TC_Game1_NC_BJ::Describe(engine::Fields<TC_Game1_NC_BJ>& f) {
    using T = TC_Game1_NC_BJ;
    f.Base<BaseGamePanel>();
    f.Field("elementContent_qupiaoji", &T::elementContent_qupiaoji);
    f.Field("aT_IssueTask_ZLYYY_BJ", &T::aT_IssueTask_ZLYYY_BJ);
    f.Field("paopao", &T::paopao);
    f.Field("threeBigButton", &T::threeBigButton);
    f.Field("skipButton", &T::skipButton);
    f.Field("startState_C", &T::startState_C);
    f.Field("startState_M", &T::startState_M);
    f.Field("readyState_C", &T::readyState_C);
    f.Field("readyState_M", &T::readyState_M);
    f.Field("qipaoState_C", &T::qipaoState_C);
    f.Field("qipaoState_M", &T::qipaoState_M);
    f.Field("runningState_C", &T::runningState_C);
    f.Field("runningState_M", &T::runningState_M);
    f.Field("overState_C", &T::overState_C);
    f.Field("overState_M", &T::overState_M);
    f.Field("path_C", &T::path_C);
    f.Field("path_M", &T::path_M);
    f.Field("scoreText", &T::scoreText);
    f.Field("timeText", &T::timeText);
}

// Compares the shown race times, not the animation lengths in time_C and time_M. With the default
// tables heat 0 (10.03) can be won by runner 1 or 2, heat 1 (9.95) by runner 2 alone and heat 2
// (9.69) by nobody, so a series is won in its first two heats or not at all.
bool TC_Game1_NC_BJ::PlayerWins(int runner, int heat) const {
    return time_C_true.at(static_cast<size_t>(runner)) < time_M_true.at(static_cast<size_t>(heat));
}

std::string TC_Game1_NC_BJ::FormatTime(float seconds) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, seconds);
    // to_chars writes no terminating zero, so the text's end has to come from res.ptr.
    const std::string value(buf, res.ptr);
    return (seconds < 10 ? "00:0" : "00:") + value;
}

void TC_Game1_NC_BJ::OnCreate() {
    BaseGamePanel::OnCreate();
    // Z_ClickPaoPao and HeatEnd index these tables unchecked, so a short one is filled up to three
    // entries. Two filled entries meeting in a heat tie at 10.0, which is the rival's point.
    for (auto* list : {&time_C, &time_M, &time_C_true, &time_M_true})
        if (list->size() < kRunners) {
            Log::Error("TC_Game1_NC_BJ: 赛跑时间不足3个");
            list->resize(kRunners, 10.0f);
        }
    bjstadium::OpenPanelOnTap(elementContent_qupiaoji.Get(), *this, "取票机");
    for (int i = 0; i < kRunners; ++i)
        if (engine::Button* b = nodesteps::At(threeBigButton, i))
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Z_ClickPaoPao(i); }));
    // Taken before the first run, because a run leaves its figure further down the lane; GameAgain
    // puts the figures back from these copies.
    runningState_C_Pos = bjstadium::LocalPositions(runningState_C);
    runningState_M_Pos = bjstadium::LocalPositions(runningState_M);
}

TC_Game1_NC_BJ::TC_Game1_NC_BJ() {
    defaultSlot = kSlot;
    skipRules.hideWhenIdle = true;
}

AT_TaskBase* TC_Game1_NC_BJ::PanelTask() const {
    return aT_IssueTask_ZLYYY_BJ.Get();
}

// The common gate for picks, the skip offer and the step after a run. It is also false when there
// is no task. HeatEnd asks it again because the answer can change while the figures are running.
bool TC_Game1_NC_BJ::GameLive() const {
    const AT_IssueTask_ZLYYY_BJ* task = aT_IssueTask_ZLYYY_BJ.Get();
    return task && task->IsGameLive() && !isOver && !isSkip;
}

void TC_Game1_NC_BJ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(GameLive());
}

void TC_Game1_NC_BJ::OnTaskArmed(AT_TaskBase& /*task*/) {
    OpenPaoPao();
    ShowSkip();
}

// ---- heats -------------------------------------------------------------------------

void TC_Game1_NC_BJ::OpenPaoPao() {
    for (int i = 0; i < kRunners; ++i) {
        engine::Node* bubble = nodesteps::At(paopao, i);
        if (!bubble) continue;
        // The move is relative: this +30 is cancelled by the -30 in Z_ClickPaoPao, so an opening
        // without its closing would leave the bubbles higher each time. The hidden bubbles of
        // spent runners are moved as well and so stay in step.
        engine::tween::LocalMoveAdd(bubble, {0, kBubbleRise, 0}, kBubbleOpenSeconds)
            .SetDelay(kBubbleDelay);
        // The picks unlock when the growth ends, 0.3 + 0.15 = 0.45 s after this call.
        engine::tween::ScaleTo(bubble, {kBubbleScale, kBubbleScale, 1}, kBubbleOpenSeconds)
            .SetDelay(kBubbleDelay)
            .OnComplete(engine::Guard(this, [this] {
                // Not after a time-out or a skip: those switch the picks off for good.
                if (isOver || isSkip) return;
                // The callback runs once for each bubble, and the Interactable test lets the later
                // runs pass over buttons that are already unlocked.
                for (const auto& h : threeBigButton)
                    if (engine::Button* b = h.Get(); b && !b->Interactable())
                        b->SetInteractable(true);
            }));
    }
    // The button nodes are switched on at the first opening of a series only. Later openings leave
    // a spent runner's node inactive, although its button is made interactable again above.
    if (isOnlyOne) {
        isOnlyOne = false;
        for (int i = 0; i < kRunners; ++i)
            if (engine::Button* b = nodesteps::At(threeBigButton, i)) b->GetNode()->SetActive(true);
    }
}

void TC_Game1_NC_BJ::Z_ClickPaoPao(int index) {
    if (index < 0 || index >= kRunners) {
        Log::Error("TC_Game1_NC_BJ: 运动员序号无效 " + std::to_string(index));
        return;
    }
    engine::Button* picked = nodesteps::At(threeBigButton, index);
    // An ended or decided series takes no more picks; nor does a spent runner.
    if (!GameLive() || clickTimes >= kRunners || (picked && !picked->IsInteractable())) return;
    // Read before HeatEnd raises clickTimes, and passed by value into the callbacks, so the whole
    // run keeps the same rival.
    const int rival = clickTimes;
    // Counted at the pick, while clickTimes is counted at the run's end. During a run this counter
    // is one ahead, which is how the deciding run is recognised as it starts.
    clickTimesForCutTime += 1;
    SetShown(paopao, index, false, "paopao");
    // Locks all three picks until the next OpenPaoPao has finished, so a run cannot be joined by a
    // second one.
    bjstadium::SetInteractable(threeBigButton, false);
    if (picked) picked->GetNode()->SetActive(false);
    // The waypoints are read again at each pick, so the lanes follow where the nodes are now. A
    // missing node leaves the previous value in place.
    for (int k = 0; k < 2; ++k) {
        if (engine::Node* n = nodesteps::At(path_C, k)) pathV3_C[k] = n->Position();
        if (engine::Node* n = nodesteps::At(path_M, k)) pathV3_M[k] = n->Position();
    }
    for (int i = 0; i < kRunners; ++i) {
        engine::Node* bubble = nodesteps::At(paopao, i);
        if (!bubble) continue;
        engine::tween::LocalMoveAdd(bubble, {0, -kBubbleRise, 0}, kBubbleCloseSeconds);
        engine::tween::ScaleTo(bubble, 0.0f, kBubbleCloseSeconds);
    }
    SetShown(startState_C, index, false, "startState_C");
    SetShown(readyState_C, index, true, "readyState_C");
    SetShown(startState_M, rival, false, "startState_M");
    SetShown(readyState_M, rival, true, "readyState_M");

    if (!isSkip) {
        // The point is given before the figures move, but the score text is written in HeatEnd, so
        // the board does not show the result early.
        if (PlayerWins(index, rival))
            score_C += 1;
        else
            score_M += 1;
        // Picking runner 1 and then 2 makes it 2:0 on the second pick, which is then the deciding
        // run. Picking 2 and then 1 makes it 1:1, and the third pick decides.
        const bool decided = score_C == 2 || score_M == 2;
        // The deciding run cannot time out.
        if ((clickTimesForCutTime == 2 && decided) || clickTimesForCutTime == 3)
            if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                if (PassCollectBox* bar = level->CollectBox())
                    bar->BaseIDSetTimeState(TaskSlot(), true);
    }

    const float runC = time_C[static_cast<size_t>(index)];
    const float runM = time_M[static_cast<size_t>(rival)];
    // The figures change at fixed times after the pick: ready until 0.3 s, qipao until 0.6 s, then
    // running. Heat 0 thus ends after 0.6 + 2.4 = 3.0 s.
    engine::tween::NewSequence()
        .InsertCallback(kCrouch, engine::Guard(this,
                                               [this, index, rival] {
                                                   SetShown(readyState_C, index, false, "ready");
                                                   SetShown(readyState_M, rival, false, "ready");
                                                   SetShown(qipaoState_C, index, true, "qipao");
                                                   SetShown(qipaoState_M, rival, true, "qipao");
                                               }))
        .InsertCallback(
            kStart,
            engine::Guard(this,
                          [this, index, rival, runC, runM] {
                              SetShown(qipaoState_C, index, false, "qipao");
                              SetShown(qipaoState_M, rival, false, "qipao");
                              engine::tween::PathOptions lane;
                              lane.shape = engine::tween::PathShape::CatmullRom;
                              lane.topDown2D = true;
                              lane.resolution = 10;
                              if (engine::Node* c = nodesteps::At(runningState_C, index)) {
                                  c->SetActive(true);
                                  // This run has no completion callback. Runner 0 needs 2.7 s
                                  // against the rival's 2.4 s in heat 0, so HeatEnd hides him 0.3
                                  // s before his run is over.
                                  engine::tween::PathMove(c, {pathV3_C[0], pathV3_C[1]}, runC, lane)
                                      .SetEase(engine::Ease::Linear);
                              }
                              engine::Node* m = nodesteps::At(runningState_M, rival);
                              // Without the rival's figure there is no run whose end could be
                              // awaited, so the heat is closed at once and the series does not
                              // hang.
                              if (!m) {
                                  HeatEnd(index, rival);
                                  return;
                              }
                              m->SetActive(true);
                              // The heat ends with the rival's run.
                              engine::tween::PathMove(m, {pathV3_M[0], pathV3_M[1]}, runM, lane)
                                  .SetEase(engine::Ease::Linear)
                                  .OnComplete(engine::Guard(
                                      this, [this, index, rival] { HeatEnd(index, rival); }));
                          }))
        .SetTarget(this);
}

void TC_Game1_NC_BJ::HeatEnd(int index, int rival) {
    SetShown(runningState_C, index, false, "runningState_C");
    SetShown(runningState_M, rival, false, "runningState_M");
    SetShown(overState_C, index, true, "overState_C");
    SetShown(overState_M, rival, true, "overState_M");
    // After a skip the figures of the unfinished run are still cleared above, but the texts of the
    // finished board must not be overwritten.
    if (isSkip) return;
    bjstadium::SetText(scoreText, 0, std::to_string(score_C));
    bjstadium::SetText(scoreText, 1, std::to_string(score_M));
    bjstadium::SetText(timeText, 0, FormatTime(time_C_true[static_cast<size_t>(index)]));
    bjstadium::SetText(timeText, 1, FormatTime(time_M_true[static_cast<size_t>(rival)]));
    // Raised before Decide, which reads it as the number of finished heats.
    clickTimes += 1;
    // Timed out during the run: the board shows the heat, nothing follows.
    if (!GameLive()) return;
    Decide();
}

// Each heat gives one point, so 2:0 or 0:2 ends the series after two heats, and 1:1 or a first
// heat opens the bubbles again. After three heats one side has at least two points, so anything
// but a player's score of 2 is a loss.
void TC_Game1_NC_BJ::Decide() {
    bool won = false;
    bool lost = false;
    if (clickTimes == 2) {
        won = score_C == 2;
        lost = !won && score_M == 2;
    } else if (clickTimes >= 3) {
        won = score_C == 2;
        lost = !won;
    }
    if (!won && !lost) {
        OpenPaoPao();
        return;
    }
    HideSkip();
    AT_IssueTask_ZLYYY_BJ* task = aT_IssueTask_ZLYYY_BJ.Get();
    if (task) task->isTriggerTask = false;
    isOver = true;
    // The pop-up callbacks hold a handle and look the task up when they run, so a task that is
    // gone by then is left alone.
    engine::Handle<AT_IssueTask_ZLYYY_BJ> h(task);
    if (won) {
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [h] {
                                if (AT_IssueTask_ZLYYY_BJ* t = h.Get()) t->CompleteTask({0, 0, 0});
                            }));
        return;
    }
    ShowPanelLoseFlow(kFailTextID, kAgainTextID, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }), engine::Guard(this, [h] {
                          if (AT_IssueTask_ZLYYY_BJ* t = h.Get()) t->TaskManualFail();
                      }));
}

// ---- course of the task --------------------------------------------------------------

void TC_Game1_NC_BJ::InitNC() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    const std::vector<bool>& done = level->GetATAchieveIsCompleteInfo();
    // A list too short to hold this slot counts as not achieved.
    if (kSlot < static_cast<int>(done.size()) && done[kSlot]) AchieveOver();
}

void TC_Game1_NC_BJ::ShowFinishedBoard() {
    bjstadium::SetAllShown(startState_C, false, "startState_C");
    bjstadium::SetAllShown(startState_M, false, "startState_M");
    bjstadium::SetAllShown(overState_C, true, "overState_C");
    bjstadium::SetAllShown(overState_M, true, "overState_M");
    bjstadium::SetText(scoreText, 0, "2");
    bjstadium::SetText(scoreText, 1, "0");
    bjstadium::SetText(timeText, 0, kWonPlayerTime);
    bjstadium::SetText(timeText, 1, kWonRivalTime);
}

void TC_Game1_NC_BJ::AchieveOver() {
    ShowFinishedBoard();
}

// A run in progress goes on to HeatEnd, which shows its result and then stops because isOver is
// set.
void TC_Game1_NC_BJ::OnTaskTimeOut() {
    for (const auto& h : paopao)
        if (engine::Node* n = h.Get(); n && n->ActiveSelf()) n->SetActive(false);
    bjstadium::SetEnabled(threeBigButton, false);
    HideSkip();
    isOver = true;
}

// Puts a decided series back to its first heat. The counters, scores, texts, figures and buttons
// have to be reset together, since the next pick relies on all of them.
void TC_Game1_NC_BJ::GameAgain() {
    AT_IssueTask_ZLYYY_BJ* task = aT_IssueTask_ZLYYY_BJ.Get();
    // A retry paid for after the task ended opens nothing again.
    if (!task || task->IsTaskOver() || isSkip) {
        Log::Info("TC_Game1_NC_BJ: 任务已结束，不再重来");
        return;
    }
    ShowSkip();
    task->isTriggerTask = true;
    score_C = 0;
    score_M = 0;
    bjstadium::SetText(scoreText, 0, "0");
    bjstadium::SetText(scoreText, 1, "0");
    bjstadium::SetText(timeText, 0, "00:00");
    bjstadium::SetText(timeText, 1, "00:00");
    clickTimes = 0;
    clickTimesForCutTime = 0;
    for (int i = 0; i < kRunners; ++i) {
        SetShown(overState_C, i, false, "overState_C");
        SetShown(overState_M, i, false, "overState_M");
        SetShown(startState_C, i, true, "startState_C");
        SetShown(startState_M, i, true, "startState_M");
        if (engine::Button* b = nodesteps::At(threeBigButton, i)) {
            b->GetNode()->SetActive(true);
            b->SetInteractable(true);
        }
        if (engine::Node* bubble = nodesteps::At(paopao, i)) {
            bubble->SetActive(true);
            // Bubbles grow from zero in OpenPaoPao, and those hidden by a pick have to be active
            // again first.
            bubble->SetLocalScale({0, 0, 0});
        }
    }
    bjstadium::PutAt(runningState_C, runningState_C_Pos);
    bjstadium::PutAt(runningState_M, runningState_M_Pos);
    // Has to be cleared before the opening completes, or the callback in OpenPaoPao would leave
    // the picks locked.
    isOver = false;
    isOnlyOne = true;
    OpenPaoPao();
}

// ---- skip ------------------------------------------------------------------------------

void TC_Game1_NC_BJ::SkipGame() {
    // Set first, so that callbacks still to come see it; nothing in this class clears it again.
    isSkip = true;
    HideSkip();
    bjstadium::SetAllShown(paopao, false, "paopao");
    bjstadium::SetEnabled(threeBigButton, false);
    ShowFinishedBoard();
    if (AT_IssueTask_ZLYYY_BJ* task = aT_IssueTask_ZLYYY_BJ.Get()) task->Skip();
}

QV_COMPONENT(TC_Game1_NC_BJ);
