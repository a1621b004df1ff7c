/*
 * Runs the rounds around one switch, totalSwitch, which is on while the clock runs and an answer
 * counts. A count-down leads to ChangeRound, which draws a round or, after the last one, wins.
 * OnUpdate and Answer both clear the switch before they act, so a round gets one result. A loss
 * leads to GameAgain or to the give-up, while a win and a skip meet in Finish.
 */
#include "cities/JL/JLRoundPanel.h"

#include <utility>

#include "cities/JL/JLSteps.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_TaskBase.h"

void JLRoundPanel::Describe(engine::Fields<JLRoundPanel>& f) {
    using T = JLRoundPanel;
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &T::skipButton);
    f.Field("nowChoose", &T::nowChoose);
    f.Field("roundTimes", &T::roundTimes);
    f.Field("totalTime", &T::totalTime);
}

bool JLRoundPanel::Armed() const {
    const bool* flag = ArmedFlag();
    return flag && *flag;
}

void JLRoundPanel::SetArmed(bool armed) {
    if (bool* flag = ArmedFlag()) *flag = armed;
}

void JLRoundPanel::OnCreate() {
    BaseGamePanel::OnCreate();
    nodesteps::BindPresses(AnswerButtons(), this, [this](int index) { Answer(index); });
}

void JLRoundPanel::SetButtons(bool on) {
    jlsteps::SetHitTest(AnswerButtons(), on);
}

void JLRoundPanel::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // Tested before isFirst is cleared, so an opening before the task is accepted doesn't use up
    // the first count-down.
    if (!Armed()) return;
    OfferSkip(true);
    if (!isFirst) return;
    isFirst = false;
    Countdown(false);
}

void JLRoundPanel::CloseWindow() {
    BaseGamePanel::CloseWindow();
    HideSkip();
}

void JLRoundPanel::Countdown(bool startClock) {
    panelsteps::StartCountdown(0, engine::Guard(this, [this, startClock] {
                                   ChangeRound();
                                   if (startClock) totalSwitch = true;
                               }));
}

void JLRoundPanel::ChangeRound() {
    const Rules& r = RoundRules();
    // roundTimes counts right answers: with ten rounds, 0 to 9 draw another round and 10 wins.
    if (roundTimes > r.rounds - 1) {
        Win();
        return;
    }
    DrawRound();
    // For example, roundTimes 3 with 1.9 s for the first round gives about 1.6 s.
    totalTime = RoundTime(roundTimes, r.firstRoundTime);
    totalSwitch = true;
    SetButtons(true);
}

void JLRoundPanel::OnUpdate() {
    if (!totalSwitch) return;
    // A panel whose task has ended takes no more results: its clock stops.
    if (TaskOver()) {
        totalSwitch = false;
        return;
    }
    totalTime -= engine::Time::DeltaTime();
    if (totalTime > 0) return;
    // Cleared before the loss, or the next frame would lose the same round again.
    totalSwitch = false;
    if (ButtonsOffAtTimeOut()) SetButtons(false);
    Lose(RoundRules().timeOutText, true);
}

void JLRoundPanel::Answer(int index) {
    // Taps after a time-out, during the wait or during a count-down find the switch off and are
    // dropped, without a press animation.
    if (!totalSwitch || TaskOver()) return;
    const auto& buttons = AnswerButtons();
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        jlsteps::PressAnimation(buttons[static_cast<size_t>(index)].Get());
    totalSwitch = false;
    SetButtons(false);
    if (!IsRight(index)) {
        Lose(RoundRules().wrongText, false);
        return;
    }
    // Counted before the wait, so the ChangeRound that follows already sees the new number and can
    // win on it.
    ++roundTimes;
    OnRight(index);
    PXUtils::TimeTween(RoundRules().waitAfterRight, {},
                       engine::Guard(this, [this] { ChangeRound(); }))
        .SetTarget(this);
}

void JLRoundPanel::Lose(int reasonText, bool byTimeOut) {
    ShowPanelLoseFlow(reasonText, RoundRules().againText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this, byTimeOut] {
                          FailPanelTask();
                          OnEnded(false, byTimeOut);
                          HideSkip();
                          CloseWindow();
                      }));
}

void JLRoundPanel::GameAgain() {
    roundTimes = 0;
    // Runs before the count-down so a panel can clear its old challenge; isFirst stays false, as
    // the retry starts its own count-down.
    OnRetry();
    Countdown(RetryStartsClock());
}

void JLRoundPanel::Win() {
    SetButtons(false);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Finish(); }));
}

// Win and SkipGame both end here, so OnEnded gets won = true for a skip as well.
void JLRoundPanel::Finish() {
    CompletePanelTask();
    OnEnded(true, false);
    HideSkip();
    CloseWindow();
}

void JLRoundPanel::SkipGame() {
    // Stops the running round's clock first, so it can't time out while the win is shown.
    totalSwitch = false;
    HideSkip();
    SetButtons(false);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Finish(); }));
}
