/*
 * Runs a countdown whose display is covered part way, and judges the moment it is stopped. The
 * grant binds the start button, StartReduce sets up the count and binds the stop button, and
 * OnUpdate lowers startNum while isReduce is true. startNum holds the exact seconds that decide
 * the result; setNum is the whole number on show. A count ends through PasueGame, GameEnd or
 * TaskTimeOut, and isReduce is off before any result is given, so one count is not judged twice.
 */
#include "cities/TW/AT_Task4_GYHL_TW.h"

#include "cities/TW/TWSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

using nodesteps::SetShown;

void AT_Task4_GYHL_TW::Describe(engine::Fields<AT_Task4_GYHL_TW>& f) {
    using T = AT_Task4_GYHL_TW;
    f.Base<AT_IssueTask>();
    f.Field("obj_Num", &T::obj_Num);
    f.Field("ele_Start", &T::ele_Start);
    f.Field("ele_Pause", &T::ele_Pause);
    f.Field("obj_StartUp", &T::obj_StartUp);
    f.Field("obj_StartDown", &T::obj_StartDown);
    f.Field("obj_PauseUp", &T::obj_PauseUp);
    f.Field("obj_PauseDown", &T::obj_PauseDown);
    f.Field("obj_Mubu", &T::obj_Mubu);
    f.Field("obj_Pingdao", &T::obj_Pingdao);
    f.Method("ResetGame", &T::ResetGame);
}

void AT_Task4_GYHL_TW::OnCreate() {
    AT_IssueTask::OnCreate();
    // The cover hides the display until InitTask gives it alpha0Color.
    if (engine::SpriteRenderer* cover = obj_Mubu.Get()) cover->color = PXUtils::alpha1Color;
    ButtonsAtRest();
}

// At rest the stop button looks pressed and the start button raised; StartReduce turns both round.
void AT_Task4_GYHL_TW::ButtonsAtRest() {
    SetShown(obj_PauseUp, false);
    SetShown(obj_PauseDown, true);
    SetShown(obj_StartUp, true);
    SetShown(obj_StartDown, false);
    SetShown(obj_Pingdao, false);
}

void AT_Task4_GYHL_TW::InitTask() {
    AT_IssueTask::InitTask();
    if (engine::SpriteRenderer* cover = obj_Mubu.Get()) cover->color = PXUtils::alpha0Color;
}

void AT_Task4_GYHL_TW::OnTriggerGranted() {
    if (::ElementContent* start = ele_Start.Get())
        start->SetL_ClickAction(engine::Action::Bind(this, &AT_Task4_GYHL_TW::StartReduce));
}

void AT_Task4_GYHL_TW::ShowNumber(int n, bool shown) {
    // A number without a node in obj_Num is skipped, so a short list leaves gaps in the display
    // but does not stop the count.
    if (n >= 0 && n < static_cast<int>(obj_Num.size()))
        SetShown(obj_Num[static_cast<size_t>(n)], shown);
}

void AT_Task4_GYHL_TW::HideNumbers() {
    for (const auto& n : obj_Num) SetShown(n, false);
}

void AT_Task4_GYHL_TW::StartReduce() {
    if (IsTaskOver()) return;
    SetShown(obj_StartUp, false);
    SetShown(obj_StartDown, true);
    SetShown(obj_PauseUp, true);
    if (::ElementContent* pause = ele_Pause.Get()) {
        pause->SetBoxState(true);
        pause->SetL_ClickAction(engine::Action::Bind(this, &AT_Task4_GYHL_TW::PasueGame));
    }
    if (::ElementContent* start = ele_Start.Get()) start->SetBoxState(false);
    // The number shown is the whole part of the time left, hence 15 for a count from 16: it stays
    // up from 16 s down to 15 s, then 14 takes over.
    setNum = kFirstNumber;
    startNum = kStartSeconds;
    isShowMubu = false;
    ShowNumber(kFirstNumber, true);
    SetShown(obj_Pingdao, true);
    isReduce = true;
}

void AT_Task4_GYHL_TW::OnUpdate() {
    if (!isReduce) return;
    startNum -= engine::Time::DeltaTime();
    // The rest runs only when a whole second is reached. A long frame still lowers setNum by one,
    // and the following frames catch up one number each.
    if (startNum > static_cast<float>(setNum)) return;
    // Reached on time because kCoverAt is a whole number: at 13 s setNum is 13, the cover starts
    // to drop and 12 replaces 13 beneath it.
    if (startNum <= kCoverAt && !isShowMubu) {
        isShowMubu = true;
        twsteps::FadeSprite(obj_Mubu.Get(), 1, kCoverDrop).SetTarget(this);
    }
    ShowNumber(setNum, false);
    --setNum;
    // 0 is shown for the last second; at 0 s setNum becomes -1 and the count has run out.
    if (setNum >= 0) {
        ShowNumber(setNum, true);
        return;
    }
    isReduce = false;
    GameEnd();
}

void AT_Task4_GYHL_TW::PasueGame() {
    // Ignores a tap once the count has stopped, so a finished count cannot be judged again.
    if (!isReduce) return;
    isReduce = false;
    // The cover lifts before the result is known, on a win as on a loss, so the player sees the
    // number stopped at.
    twsteps::FadeSprite(obj_Mubu.Get(), 0, kCoverLift).SetTarget(this);
    if (::ElementContent* pause = ele_Pause.Get()) pause->SetBoxState(false);
    SetShown(obj_PauseUp, false);
    SetShown(obj_PauseDown, true);
    if (IsTaskOver()) return;
    // Judged on the exact time, not on the number shown: 7.4 s wins, 8.2 s and 6.9 s lose.
    if (StopsInTime(startNum)) {
        CompleteTask({0, 0, 0});
        return;
    }
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this, [this] { Retry(); }),
                      engine::Guard(this, [this] { GiveUp(); }));
}

void AT_Task4_GYHL_TW::Retry() {
    if (IsTaskOver()) return;
    // ResetGame restores only the count's variables; the cover, buttons and numbers are put back
    // here. The start button needs just its box, as its action is still bound from the grant.
    ResetGame();
    if (engine::SpriteRenderer* cover = obj_Mubu.Get()) cover->color = PXUtils::alpha0Color;
    ButtonsAtRest();
    if (::ElementContent* start = ele_Start.Get()) start->SetBoxState(true);
    // A stop leaves its last number showing, and the next start shows 15 without clearing it.
    HideNumbers();
}

void AT_Task4_GYHL_TW::GiveUp() {
    TaskManualFail();
    HideNumbers();
    SetShown(obj_Pingdao, false);
}

// Running out fails the task outright, without the retry that a wrong stop offers.
void AT_Task4_GYHL_TW::GameEnd() {
    engine::Log::Info("游戏结束!");
    TaskManualFail();
    for (::ElementContent* button : {ele_Start.Get(), ele_Pause.Get()})
        if (button) button->SetBoxState(false);
    twsteps::FadeSprite(obj_Mubu.Get(), 0, kCoverLift).SetTarget(this);
    SetShown(obj_Pingdao, false);
    SetShown(obj_PauseUp, false);
    SetShown(obj_PauseDown, true);
}

void AT_Task4_GYHL_TW::ResetGame() {
    isReduce = false;
    isShowMubu = false;
    setNum = kFirstNumber;
    startNum = kStartSeconds;
}

void AT_Task4_GYHL_TW::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // Without this OnUpdate would count on and reach GameEnd, failing a task that has already
    // timed out.
    isReduce = false;
    for (::ElementContent* button : {ele_Start.Get(), ele_Pause.Get()})
        if (button) button->SetBoxState(false);
}

QV_COMPONENT(AT_Task4_GYHL_TW);
