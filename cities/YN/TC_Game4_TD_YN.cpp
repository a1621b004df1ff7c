/*
 * Cycles three lights on the fixed step and judges each when its tower is tapped. A light moves
 * only while totalSwitch, the gate for the whole game, and its own isOn entry are both set: arming
 * sets the first, the end of the count-down the second. ChangeLight keeps the colour on show in
 * imgPos, and a tap freezes the light and compares imgPos with results. Win and skip both end in
 * Finish, while a wrong stop leads to GameAgain or gives the task up.
 */
#include "cities/YN/TC_Game4_TD_YN.h"

#include "cities/YN/AT_IssueTask_TD_YN.h"
#include "cities/YN/YNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC_Game4_TD_YN::Describe(engine::Fields<TC_Game4_TD_YN>& f) {
    using T = TC_Game4_TD_YN;
    f.Base<TC_GamePanel_YN>();
    f.Field("aT_IssueTask_TD_YN", &T::aT_IssueTask_TD_YN);
    f.Field("towers", &T::towers);
    f.Field("colorImgs", &T::colorImgs);
    f.Field("colors", &T::colors);
    f.Field("colors1", &T::colors1);
    f.Field("colors2", &T::colors2);
    f.Field("results", &T::results);
    f.Field("limitTimes", &T::limitTimes);
    f.Field("towerBtns", &T::towerBtns);
}

using nodesteps::SetShown;

AT_PanelTask_YN* TC_Game4_TD_YN::GameTask() const {
    return aT_IssueTask_TD_YN.Get();
}

void TC_Game4_TD_YN::OnCreate() {
    TC_GamePanel_YN::OnCreate();
    if (colors.size() < 5 || colors1.size() < colors.size() || colors2.size() < colors.size())
        engine::Log::Error("TC_Game4_TD_YN: 颜色不足，每座塔至少5种颜色");
    ynsteps::BindImageButtons(*this, towerBtns, [this](int i) {
        // The state arrays hold kTowers entries, so buttons beyond that number are ignored.
        if (i < kTowers) ClickTower(i);
    });
}

void TC_Game4_TD_YN::OpenGameWindow(std::function<void()> closeAction) {
    TC_GamePanel_YN::OpenGameWindow(std::move(closeAction));
    OfferSkipWhilePlayable();
    // isCountTime is cleared only when a count-down ends in a playable game. Later openings then
    // go on with the lights as they were left.
    if (IsPlayable() && isCountTime) CountTime();
}

void TC_Game4_TD_YN::OnTaskArmed(AT_TaskBase& /*task*/) {
    if (IsPlayable()) totalSwitch = true;
}

void TC_Game4_TD_YN::CountTime() {
    panelsteps::StartCountdown(0, engine::Guard(this, [this] {
                                   if (!IsPlayable()) return;
                                   RestartLights();
                                   isCountTime = false;
                               }));
}

float& TC_Game4_TD_YN::Timer(int index) {
    return index == 0 ? doTimer_0 : index == 1 ? doTimer_1 : doTimer_2;
}

const std::vector<engine::SpritePtr>& TC_Game4_TD_YN::ColoursOf(int index) const {
    return index == 0 ? colors : index == 1 ? colors1 : colors2;
}

// Leaves result alone, so right stops survive a retry.
void TC_Game4_TD_YN::RestartLights() {
    for (int i = 0; i < kTowers; ++i) {
        isOn[i] = true;
        Timer(i) = 0;
        nextColour_[i] = 0;
    }
}

void TC_Game4_TD_YN::OnFixedUpdate() {
    if (!totalSwitch) return;
    // Lights 1 and 2 wait until tower 0 is stopped, although RestartLights turns all three on
    // together.
    if (isOn[0]) {
        ChangeLight(0);
        return;
    }
    if (isOn[1]) ChangeLight(1);
    if (isOn[2]) ChangeLight(2);
}

void TC_Game4_TD_YN::ChangeLight(int index) {
    if (index < 0 || index >= kTowers || colors.empty()) return;
    // The length of colors sets the cycle for all three towers, so colors1 and colors2 must be at
    // least as long.
    const int n = static_cast<int>(colors.size());
    float& timer = Timer(index);
    // The timer runs n times as fast as the clock, which makes the limit roughly the length of a
    // full cycle. With 5 colours and a limit of 2.6, a colour lasts about 2.6 / 5 = 0.52 s and the
    // cycle 2.6 s.
    timer += static_cast<float>(n) * engine::Time::FixedDeltaTime();
    const float limit = index < static_cast<int>(limitTimes.size()) ? limitTimes[index] : 0;
    if (timer + kTimerSlack < limit) return;
    timer = 0;
    const int colour = nextColour_[index];
    // Wraps to the start: with 5 colours, 4 is followed by 0.
    nextColour_[index] = (colour + 1) % n;
    ShowColour(index, colour);
}

void TC_Game4_TD_YN::ShowColour(int index, int colour) {
    // Recorded even if no sprite can be set, because JudgeTrue compares this number and not the
    // picture.
    imgPos[index] = colour;
    const std::vector<engine::SpritePtr>& list = ColoursOf(index);
    engine::Image* light = nodesteps::At(colorImgs, index);
    if (light && colour >= 0 && colour < static_cast<int>(list.size()))
        light->SetSprite(list[colour]);
}

void TC_Game4_TD_YN::ClickTower(int index) {
    // failing_ keeps the other towers from being judged while the lose pop-ups are up.
    if (!IsPlayable() || failing_) return;
    isOn[index] = false;
    JudgeTrue(index);
}

void TC_Game4_TD_YN::JudgeTrue(int index) {
    // A tower without an entry in results gets -1, which no colour of the cycle equals, so its
    // stop counts as wrong.
    const int right = index < static_cast<int>(results.size()) ? results[index] : -1;
    if (imgPos[index] != right) {
        failing_ = true;
        ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                          engine::Guard(this, [this] { GameAgain(); }), engine::Guard(this, [this] {
                              isOn = {};
                              AT_IssueTask_TD_YN* task = aT_IssueTask_TD_YN.Get();
                              if (task) task->TaskManualFail();
                              CloseWindow();
                              if (task) task->RemoveTrigger();
                          }));
        return;
    }
    result[index] = true;
    // Tower 0's right stop opens the second stage on every try, even if its result was kept.
    if (index == 0) ShowStage(1);
    if (!IsWin()) return;
    won_ = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Finish(); }));
}

void TC_Game4_TD_YN::ShowStage(int stage) {
    SetShown(towers, 0, stage == 0);
    SetShown(towers, 1, stage == 1);
}

// Kept results count: if towers 0 and 1 were right and 2 wrong, the retry is won by stopping 0 and
// then 2.
bool TC_Game4_TD_YN::IsWin() const {
    return result[0] && result[1] && result[2];
}

void TC_Game4_TD_YN::Finish() {
    AT_IssueTask_TD_YN* task = aT_IssueTask_TD_YN.Get();
    if (task) task->CompleteTask({0, 0, 0});
    CloseWindow();
    // After a retry, a light whose right stop was kept may still be cycling; this halts it.
    totalSwitch = false;
    if (task) task->RemoveTrigger();
}

void TC_Game4_TD_YN::GameAgain() {
    AT_IssueTask_TD_YN* task = aT_IssueTask_TD_YN.Get();
    // Cleared ahead of the early return, so the flag does not outlive the pop-ups.
    failing_ = false;
    // The slot ran out while the retry was offered: nothing starts again.
    if (!task || task->IsTaskOver()) return;
    task->isTriggerTask = true;
    ShowStage(0);
    totalSwitch = true;
    RestartLights();
}

void TC_Game4_TD_YN::SkipGame() {
    won_ = true;
    // The lights must halt before the right colours are shown, or the next fixed step could
    // replace them.
    totalSwitch = false;
    ShowStage(1);
    for (int i = 0; i < kTowers; ++i) ynsteps::SetHitTest(nodesteps::At(towerBtns, i), false);
    for (int i = 0; i < kTowers && i < static_cast<int>(results.size()); ++i)
        ShowColour(i, results[i]);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            HideSkip();
                            Finish();
                        }));
}

void TC_Game4_TD_YN::OnTaskTimeOut() {
    totalSwitch = false;
    TC_GamePanel_YN::OnTaskTimeOut();
}

QV_COMPONENT(TC_Game4_TD_YN);
