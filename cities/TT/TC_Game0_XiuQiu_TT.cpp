/*
 * Runs an aiming game in which one line at a time lights up and a tap throws the ball along the
 * lit one. StartGame re-arms itself through tween to step currentIdx round the lines; Throw
 * freezes that index, and Landed compares it with rightMan once the flight time has passed. isStop
 * is set from the throw until a retry and after a time-out, and holds back both aiming and
 * throwing.
 */
#include "cities/TT/TC_Game0_XiuQiu_TT.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"

using engine::Log;

void TC_Game0_XiuQiu_TT::Describe(engine::Fields<TC_Game0_XiuQiu_TT>& f) {
    using T = TC_Game0_XiuQiu_TT;
    f.Base<BaseGamePanel>();
    f.Field("lines", &T::lines);
    f.Field("click_btn", &T::click_btn);
    f.Field("ball", &T::ball);
    f.Field("rightMan", &T::rightMan);
}

TC_Game0_XiuQiu_TT::TC_Game0_XiuQiu_TT() {
    defaultSlot = 0;
}

void TC_Game0_XiuQiu_TT::OnTaskArmed(AT_TaskBase& task) {
    taskComp = &task;
    if (lines.empty()) Log::Error("TC_Game0_XiuQiu_TT: 没有设置瞄准线");
    if (rightMan < 0 || rightMan >= static_cast<int>(lines.size()))
        Log::Error("TC_Game0_XiuQiu_TT: rightMan无效 " + std::to_string(rightMan));
    // Bad settings are only logged above; StartGame itself returns when there are no lines.
    StartGame();
    InitEvent();
}

void TC_Game0_XiuQiu_TT::InitEvent() {
    // Bound once: a second listener would throw twice per tap.
    if (eventBound_) return;
    engine::Button* b = click_btn.Get();
    if (!b) {
        Log::Error("TC_Game0_XiuQiu_TT: 没有设置投掷按钮");
        return;
    }
    b->Clicked().Add(engine::Guard(this, [this] { Throw(); }));
    eventBound_ = true;
}

void TC_Game0_XiuQiu_TT::StartGame() {
    if (isStop || lines.empty()) return;
    if (currentIdx < 0 || currentIdx >= static_cast<int>(lines.size())) currentIdx = 0;
    ResetAllLineState();
    if (engine::Node* line = lines[currentIdx].Get()) line->SetActive(true);
    // Drops any earlier timer, so that two never step the lines at once.
    tween.Kill();
    tween = PXUtils::TimeTween(kAimSeconds, {}, engine::Guard(this, [this] {
                                   // Wraps round: with five lines, index 4 is followed by 0.
                                   currentIdx = (currentIdx + 1) % static_cast<int>(lines.size());
                                   StartGame();
                               }));
    tween.SetTarget(this);
}

void TC_Game0_XiuQiu_TT::ResetAllLineState() {
    for (const auto& h : lines)
        if (engine::Node* line = h.Get()) line->SetActive(false);
}

void TC_Game0_XiuQiu_TT::Throw() {
    // Before the grant nothing aims; after the task's end nothing counts.
    if (isStop || !taskComp || TaskOver()) return;
    isStop = true;
    // Stops the stepping, so the clip played and the line judged in Landed share one index.
    tween.Kill();
    if (engine::ClipPlayer* player = ball.Get()) player->Play(ClipName(currentIdx));
    // The landing runs on its own timer, so a missing ball still leads to a result.
    PXUtils::TimeTween(kThrowSeconds, {}, engine::Guard(this, [this] { Landed(); }))
        .SetTarget(this);
}

void TC_Game0_XiuQiu_TT::Landed() {
    ResetAllLineState();
    // Timed out while the ball flew: the throw no longer counts.
    if (TaskOver()) return;
    AT_TaskBase* task = taskComp.Get();
    if (currentIdx == rightMan) {
        task->CompleteTask({0, 0, 0});
        return;
    }
    ShowPanelLoseFlow(kFailTextID, kAgainTextID, TaskSlot(),
                      engine::Guard(this, [this] { Retry(); }), engine::Guard(this, [this] {
                          if (AT_TaskBase* t = taskComp.Get()) t->TaskManualFail();
                      }));
}

void TC_Game0_XiuQiu_TT::Retry() {
    if (TaskOver()) return;
    if (engine::ClipPlayer* player = ball.Get()) {
        player->Stop();
        // The throw has moved the ball, so it is stopped first and then put back at its start.
        player->GetNode()->SetLocalPosition(kBallStart);
    }
    // Cleared before StartGame, which returns at once while it is set. Aiming resumes at the line
    // last thrown at.
    isStop = false;
    StartGame();
}

void TC_Game0_XiuQiu_TT::OnTaskTimeOut() {
    // Ends aiming and ignores later taps; a ball in flight still reaches Landed, which checks for
    // the task's end itself.
    isStop = true;
    tween.Kill();
    ResetAllLineState();
}

QV_COMPONENT(TC_Game0_XiuQiu_TT);
