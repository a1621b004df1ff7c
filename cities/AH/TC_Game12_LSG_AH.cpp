/*
 * Runs a spawn-and-tap game on per-frame timers. OnTaskArmed starts a countdown, after which
 * isStart lets Step run the clock and spawn from three free lists, one per colour. Buttons report
 * back through GiveBackButton, Fail and ClickGreen, and errors meet in AddError, which calls Lose
 * at the limit. Winning, losing and skipping clear isStart and hide the buttons before the pop-up,
 * so nothing counts behind it. HideAll doesn't refill the free lists; ResetGame does, so it must
 * run before a retry.
 */
#include "cities/AH/TC_Game12_LSG_AH.h"

#include <algorithm>

#include "cities/AH/AT_IssueTask_LSG_AH.h"
#include "cities/AH/TC_Game12_LSG_Button_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

namespace {

// Seconds a button stays tappable, indexed like the groups: green, blue, red.
constexpr float kKeep[3] = {1.1f, 1.5f, 0.8f};

}  // namespace

void TC_Game12_LSG_AH::Describe(engine::Fields<TC_Game12_LSG_AH>& f) {
    using T = TC_Game12_LSG_AH;
    f.Base<BaseGamePanel>();
    f.Field("greenBtns", &T::greenBtns);
    f.Field("blueBtns", &T::blueBtns);
    f.Field("redBtns", &T::redBtns);
    f.Field("task", &T::task);
    f.Field("skipButton", &T::skipButton);
    f.Field("cg", &T::cg);
    f.Field("tipsTxt", &T::tipsTxt);
}

TC_Game12_LSG_AH::TC_Game12_LSG_AH() {
    defaultSlot = 12;
}

AT_TaskBase* TC_Game12_LSG_AH::PanelTask() const {
    return task.Get();
}

TC_Game12_LSG_AH::Intervals TC_Game12_LSG_AH::PhaseIntervals(float left, const Intervals& current) {
    // 19.9 s left gives 2, 2 and 1.5; 9.9 s gives 1 each. Exactly 10 belongs to the slower phase,
    // and at 20 or more, or at 0, the current values stay.
    if (left >= 10 && left < 20) return {2, 2, 1.5f};
    if (left > 0 && left < 10) return {1, 1, 1};
    return current;
}

std::vector<engine::Handle<TC_Game12_LSG_Button_AH>>& TC_Game12_LSG_AH::Group(int group) {
    return group == 0 ? greenBtns : group == 1 ? blueBtns : redBtns;
}

void TC_Game12_LSG_AH::OnCreate() {
    BaseGamePanel::OnCreate();
    for (int g = 0; g < 3; ++g)
        for (auto& h : Group(g))
            if (TC_Game12_LSG_Button_AH* b = h.Get()) {
                // The button needs its controller to report taps and timeouts; without one it
                // would leave its free list and not come back.
                b->controller = this;
                b->InitButton(g, kKeep[g], g == 0);
            }
    ResetGame();
}

void TC_Game12_LSG_AH::ResetGame() {
    failTimes = 0;
    isFirst = true;
    totalTime = kGameSeconds;
    timers = kFirstIntervals;
    timeData = kFirstIntervals;
    SetTipsAlpha(0);
    // Every button free again: none is lost between games.
    for (int g = 0; g < 3; ++g) {
        // Emptied first: a list may still hold buttons that were idle when the last game stopped,
        // and refilling would list them twice.
        freeLists[static_cast<size_t>(g)].clear();
        for (auto& h : Group(g))
            if (TC_Game12_LSG_Button_AH* b = h.Get())
                freeLists[static_cast<size_t>(g)].push_back(b);
    }
}

bool TC_Game12_LSG_AH::CanSkip() const {
    const AT_IssueTask_LSG_AH* t = task.Get();
    return t && t->IsGameLive();
}

void TC_Game12_LSG_AH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(CanSkip());
}

void TC_Game12_LSG_AH::CloseWindow() {
    BaseGamePanel::CloseWindow();
    HideSkip();
}

void TC_Game12_LSG_AH::OnTaskArmed(AT_TaskBase& armed) {
    (void)armed;
    GameStart();
}

void TC_Game12_LSG_AH::OnTaskTimeOut() {
    isStart = false;
    HideAll();
    HideSkip();
    SetTipsAlpha(0);
}

void TC_Game12_LSG_AH::GameStart() {
    panelsteps::StartCountdown(0, engine::Guard(this, [this] {
                                   // The task may have ended during the countdown, so this is
                                   // asked again before play begins.
                                   if (!CanSkip()) return;
                                   isStart = true;
                                   ShowSkip();
                               }));
}

void TC_Game12_LSG_AH::OnUpdate() {
    if (isStart) Step(engine::Time::DeltaTime());
}

void TC_Game12_LSG_AH::Step(float dt) {
    if (!isStart) return;
    if (!CanSkip()) {
        // The task ended (its slot ran out): nothing more counts.
        OnTaskTimeOut();
        return;
    }
    totalTime -= dt;
    for (float& t : timers) t -= dt;
    if (isFirst) {
        isFirst = false;
        // The first frame spawns one of each colour without waiting for the timers, which run on
        // from 3, 3 and 2 s to the second spawn.
        for (int g = 0; g < 3; ++g) Spawn(g);
    }
    if (totalTime <= 0) {
        isStart = false;
        HideAll();
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                                SetTipsAlpha(0);
                                HideSkip();
                                CompletePanelTask();
                            }));
        return;
    }
    timeData = PhaseIntervals(totalTime, timeData);
    for (int g = 0; g < 3; ++g) {
        float& t = timers[static_cast<size_t>(g)];
        if (t > 0) continue;
        Spawn(g);
        // Only a reload takes the new interval: a wait already running when the phase changes
        // finishes at its old length. What the timer overshot below 0 is dropped.
        t = timeData[static_cast<size_t>(g)];
    }
}

void TC_Game12_LSG_AH::Spawn(int group) {
    auto& free = freeLists[static_cast<size_t>(group)];
    if (free.empty()) return;
    // The result indexes the list directly, so this relies on the upper bound being exclusive and
    // on the empty list being turned away above.
    const int at = engine::Random::Int(0, static_cast<int>(free.size()));
    TC_Game12_LSG_Button_AH* b = free[static_cast<size_t>(at)];
    free.erase(free.begin() + at);
    b->ShowButton();
}

void TC_Game12_LSG_AH::GiveBackButton(int groupId, TC_Game12_LSG_Button_AH* button) {
    if (groupId < 0 || groupId > 2 || !button) return;
    auto& free = freeLists[static_cast<size_t>(groupId)];
    // The search keeps a button from being listed twice, which would let Spawn pick it again while
    // it is still up.
    if (std::find(free.begin(), free.end(), button) == free.end()) free.push_back(button);
}

void TC_Game12_LSG_AH::HideAll() {
    for (int g = 0; g < 3; ++g)
        for (auto& h : Group(g))
            if (TC_Game12_LSG_Button_AH* b = h.Get()) b->HideImg();
}

void TC_Game12_LSG_AH::Fail(TC_Game12_LSG_Button_AH* target) {
    if (!target) return;
    target->HideImg();
    // Given back even when the game has stopped; only the error depends on isStart.
    GiveBackButton(target->groupId, target);
    // A button that ran out after the game stopped is no error.
    if (!isStart) return;
    engine::Log::Info("Fail：" + std::to_string(failTimes + 1) + "FailName：" +
                      target->GetNode()->Name());
    AddError();
}

void TC_Game12_LSG_AH::ClickGreen() {
    if (!isStart) return;
    engine::Log::Info("Fail：" + std::to_string(failTimes + 1) + "ClickGreen");
    AddError();
}

void TC_Game12_LSG_AH::AddError() {
    failTimes += 1;
    ShowTips();
    // Reached once per game, on the step from 4 to 5: Lose clears isStart, and both callers of
    // AddError check it first.
    if (failTimes == kMaxErrors) Lose();
}

void TC_Game12_LSG_AH::Lose() {
    isStart = false;
    HideAll();
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this,
                                    [this] {
                                        // The retry is dropped if the task ended while the pop-up
                                        // was open. Otherwise the reset must come before
                                        // GameStart, or the error count would go on from 5.
                                        if (!CanSkip()) return;
                                        ResetGame();
                                        GameStart();
                                    }),
                      engine::Guard(this, [this] {
                          SetTipsAlpha(0);
                          HideSkip();
                          FailPanelTask();
                      }));
}

void TC_Game12_LSG_AH::SetTipsAlpha(float a) {
    if (engine::UiGroup* g = cg.Get()) g->SetAlpha(a);
}

void TC_Game12_LSG_AH::ShowTips() {
    tipsInfo = nodesteps::TextOr(kTipsText, tipsInfo);
    // The "/5" is written out, so it has to change together with kMaxErrors.
    if (engine::Text* t = tipsTxt.Get(); t && failTimes <= kMaxErrors)
        t->SetText(tipsInfo + std::to_string(failTimes) + "/5");
    SetTipsAlpha(1);
}

void TC_Game12_LSG_AH::SkipGame() {
    HideSkip();
    isStart = false;
    HideAll();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            SetTipsAlpha(0);
                            CompletePanelTask();
                        }));
}

QV_COMPONENT(TC_Game12_LSG_AH);
