/*
 * Runs a timed survival round. Opening the window starts a count-down, whose end records the
 * starting positions and calls Z_Play; OnUpdate then takes seconds off finishTime until none are
 * left and reports the win. Z_Play and Z_Stop switch platforms, runner and physics body together
 * through SetGame, for pauses as well as for a loss. RefishGame restores the recorded positions
 * and the full time but doesn't start play; its caller does that with Z_Play.
 */
#include "cities/SD/TC_Game3_WQGJ_SD.h"

#include <cmath>
#include <string>
#include <utility>

#include "cities/SD/AT_IssueTask_WQGJ_SD.h"
#include "cities/SD/PlanarBody_SD.h"
#include "cities/SD/SDSteps.h"
#include "cities/SD/TC_WQGJ_Player_SD.h"
#include "cities/SD/TC_WQGJ_di_SD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game3_WQGJ_SD::Describe(engine::Fields<TC_Game3_WQGJ_SD>& f) {
    using T = TC_Game3_WQGJ_SD;
    f.Base<BaseGamePanel>();
    f.Field("tC_WQGJ_Di_SDs", &T::tC_WQGJ_Di_SDs);
    f.Field("bomb", &T::bomb);
    f.Field("tC_WQGJ_Player_SD", &T::tC_WQGJ_Player_SD);
    f.Field("player", &T::player);
    f.Field("textTime", &T::textTime);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_WQGJ_SD", &T::aT_IssueTask_WQGJ_SD);
}

AT_TaskBase* TC_Game3_WQGJ_SD::PanelTask() const {
    return aT_IssueTask_WQGJ_SD.Get();
}

// The fraction is cut off, not rounded: 9.8 gives "09" and 30 gives "30".
std::string TC_Game3_WQGJ_SD::TimeText(float seconds) {
    const int whole = static_cast<int>(seconds);
    return (whole < 10 ? "0" : "") + std::to_string(whole);
}

void TC_Game3_WQGJ_SD::ShowTime() {
    if (engine::Text* t = textTime.Get()) t->SetText(TimeText(finishTime));
}

void TC_Game3_WQGJ_SD::OnCreate() {
    BaseGamePanel::OnCreate();
    SetGame(false);
}

void TC_Game3_WQGJ_SD::OpenGameWindow(std::function<void()> closeAction) {
    BaseGamePanel::OpenGameWindow(std::move(closeAction));
    panelsteps::StartCountdown(
        kCountdownWait, engine::Guard(this, [this] {
            // A panel closed during the count-down plays nothing unseen; it
            // counts down again when it opens again.
            if (TaskOver() || !IsOpen()) return;
            nodesteps::SetShown(obj_Close, false);
            startPos.clear();
            // Positions are taken before Z_Play sets the platforms moving. An empty handle gets a
            // zero entry so that startPos keeps the same indexes as tC_WQGJ_Di_SDs, which
            // RefishGame relies on.
            for (const auto& h : tC_WQGJ_Di_SDs) {
                TC_WQGJ_di_SD* d = h.Get();
                startPos.push_back(d ? d->GetNode()->LocalPosition() : engine::Vec3{});
            }
            if (PlanarBody_SD* body = player.Get())
                startPlayerPos = body->GetNode()->LocalPosition();
            Z_Play();
            isPlay = true;
        }));
}

void TC_Game3_WQGJ_SD::OnUpdate() {
    if (!isPlay) return;
    // At most one second comes off per frame, and timer restarts from 0: a frame of 2.5 s still
    // lowers finishTime by 1 only.
    timer += engine::Time::DeltaTime();
    if (timer <= 1) return;
    timer = 0;
    finishTime -= 1;
    ShowTime();
    if (finishTime > 0) return;
    isPlay = false;
    HideSkip();
    Z_Stop();
    sdsteps::ReportWin(*this, aT_IssueTask_WQGJ_SD.Get());
}

void TC_Game3_WQGJ_SD::SetGame(bool on) {
    for (const auto& h : tC_WQGJ_Di_SDs)
        if (TC_WQGJ_di_SD* d = h.Get()) d->SetEnabled(on);
    if (TC_WQGJ_Player_SD* runner = tC_WQGJ_Player_SD.Get()) runner->SetEnabled(on);
    if (PlanarBody_SD* body = player.Get()) body->SetKinematic(!on);
}

// Neither finishTime nor timer is touched, so play goes on from the second at which Z_Stop halted
// it; a fresh round needs RefishGame first.
void TC_Game3_WQGJ_SD::Z_Play() {
    isPlay = true;
    ShowSkip();
    SetGame(true);
    for (const auto& h : bomb)
        if (engine::BoxCollider2D* b = h.Get()) b->SetEnabled(true);
}

void TC_Game3_WQGJ_SD::Z_Stop() {
    isPlay = false;
    SetGame(false);
    HideSkip();
}

void TC_Game3_WQGJ_SD::RefishGame() {
    finishTime = kPlaySeconds;
    ShowTime();
    for (size_t i = 0; i < tC_WQGJ_Di_SDs.size(); ++i) {
        TC_WQGJ_di_SD* d = tC_WQGJ_Di_SDs[i].Get();
        if (!d) continue;
        nodesteps::SetShown(d->trap, false);
        // With count back at 0, the hidden trap needs the full targetCount wraps again before it
        // shows.
        d->count = 0;
        if (i < startPos.size()) d->GetNode()->SetLocalPosition(startPos[i]);
    }
    if (PlanarBody_SD* body = player.Get()) body->GetNode()->SetLocalPosition(startPlayerPos);
}

void TC_Game3_WQGJ_SD::HoldForSkipAd(bool held) {
    if (held)
        Z_Stop();
    else
        Z_Play();
}

void TC_Game3_WQGJ_SD::SkipGame() {
    Z_Stop();
    sdsteps::ReportWin(*this, aT_IssueTask_WQGJ_SD.Get());
}

QV_COMPONENT(TC_Game3_WQGJ_SD);
