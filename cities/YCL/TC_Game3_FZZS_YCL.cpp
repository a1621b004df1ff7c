/*
 * Runs a wheel puzzle against a countdown. A click goes to Turn, whose tween ends in ChangeSlot;
 * that marks the slot where the wheel stopped and lets isGameOver look for a win. OnUpdate runs
 * the clock beside this, and a win, a time-out and a skip each stop it by clearing isPlay. isEnd
 * and won_ outlast a closing, so reopening an ended game does not restart the clock; GameAgain can
 * undo isEnd but not won_.
 */
#include "cities/YCL/TC_Game3_FZZS_YCL.h"

#include <cmath>
#include <string>
#include <utility>

#include "cities/YCL/AT_IssueTask_FZZS_YCL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

namespace {

const engine::Color kLit{1, 1, 1, 1};
const engine::Color kUnlit{0.7254902f, 0.7254902f, 0.7254902f, 1};

}  // namespace

void TC_Game3_FZZS_YCL::Describe(engine::Fields<TC_Game3_FZZS_YCL>& f) {
    using T = TC_Game3_FZZS_YCL;
    f.Base<BaseGamePanel>();
    f.Field("yuan", &T::yuan);
    f.Field("btns", &T::btns);
    f.Field("ima", &T::ima);
    f.Field("textTime", &T::textTime);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_FZZS_YCL", &T::aT_IssueTask_FZZS_YCL);
    f.Field("iosSkip", &T::iosSkip);
    f.Method("Z_ClickLeftBtn", &T::Z_ClickLeftBtn);
    f.Method("Z_ClickRightBtn", &T::Z_ClickRightBtn);
}

// fmod keeps the sign of its input, so a negative angle is first moved up by one turn: -216
// becomes 144, and 144.5 / 36 gives slot 4. The half degree absorbs a rotation that lands just
// short, as 35.6 still gives slot 1. The last modulo brings 359.7, which divides to 10, back to
// slot 0, so the result fits isCorrect.
int TC_Game3_FZZS_YCL::SlotOf(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    return static_cast<int>((a + 0.5f) / kSlotDegrees) % kSlots;
}

// Cuts the fraction instead of rounding it, so 9.8 reads 09.
std::string TC_Game3_FZZS_YCL::TimeText(float seconds) {
    const int s = static_cast<int>(seconds);
    return (s < 10 ? "0" : "") + std::to_string(s);
}

int TC_Game3_FZZS_YCL::CurrentSlot() const {
    const engine::Node* wheel = yuan.Get();
    return wheel ? SlotOf(wheel->EulerAngles().z) : 0;
}

TC_Game3_FZZS_YCL::TC_Game3_FZZS_YCL() {
    skipRules.hideWhenIdle = true;
}

AT_TaskBase* TC_Game3_FZZS_YCL::PanelTask() const {
    return aT_IssueTask_FZZS_YCL.Get();
}

// ---- opening and closing ---------------------------------------------------------

void TC_Game3_FZZS_YCL::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // A game that has ended (its task over, or waiting on the retry offer)
    // does not count down again on reopening.
    isPlay = !isEnd && !won_ && !TaskOver();
    OfferSkip(isPlay);
}

void TC_Game3_FZZS_YCL::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isPlay = false;
}

// ---- turns -------------------------------------------------------------------------

void TC_Game3_FZZS_YCL::ChangeBtn(bool on) {
    for (const auto& h : btns)
        if (engine::Button* b = h.Get()) b->SetEnabled(on);
}

void TC_Game3_FZZS_YCL::Z_ClickLeftBtn() {
    Turn(kLeftTurn, "Left");
}

void TC_Game3_FZZS_YCL::Z_ClickRightBtn() {
    Turn(kRightTurn, "Right");
}

// Both angles come to whole slots: -216 ends where +144 does, four slots on, and -180 is five.
// From slot 0, left and right in alternation stop at 4, 9, 3, 8, 2, 7, 1, 6, 0 and 5, so ten turns
// can light the whole ring.
void TC_Game3_FZZS_YCL::Turn(float degrees, const char* word) {
    engine::Node* wheel = yuan.Get();
    if (!wheel) {
        Log::Error("TC_Game3_FZZS_YCL: 没有转盘");
        return;
    }
    // The target is worked out from the present angle, so a second turn begun halfway would stop
    // between slots.
    if (turning_) return;
    turning_ = true;
    ChangeBtn(false);
    engine::Vec3 to = wheel->EulerAngles();
    to.z += degrees;
    Log::Info("(" + std::to_string(to.x) + ", " + std::to_string(to.y) + ", " +
              std::to_string(to.z) + ")" + word);
    engine::tween::RotateTo(wheel, to, kTurnSeconds).OnComplete(engine::Guard(this, [this] {
        turning_ = false;
        ChangeBtn(true);
        ChangeSlot();
    }));
}

// Landing on a lit slot again changes nothing, and the starting slot counts only once a turn has
// stopped on it. A slot without an image still counts towards the win.
void TC_Game3_FZZS_YCL::ChangeSlot() {
    const int slot = CurrentSlot();
    if (slot < static_cast<int>(ima.size()))
        if (engine::Image* img = ima[slot].Get()) img->SetColor(kLit);
    isCorrect[slot] = true;
    isGameOver();
}

void TC_Game3_FZZS_YCL::isGameOver() {
    if (isEnd || won_) return;
    for (bool lit : isCorrect)
        if (!lit) return;
    // A task that ended while the wheel turned (its slot timed out) is not won.
    if (TaskOver()) return;
    won_ = true;
    isPlay = false;
    HideSkip();
    LockOpeningItem();
    engine::Handle<AT_IssueTask_FZZS_YCL> task(aT_IssueTask_FZZS_YCL);
    PXUtils::TimeTween(kWinCloseDelay, {},
                       engine::Guard(this,
                                     [this, task] {
                                         CloseWindow();
                                         if (AT_IssueTask_FZZS_YCL* t = task.Get())
                                             t->CompleteTask({0, 0, 0});
                                     }))
        .SetTarget(this);
}

void TC_Game3_FZZS_YCL::LockOpeningItem() {
    AT_IssueTask_FZZS_YCL* task = aT_IssueTask_FZZS_YCL.Get();
    AT_TaskItem* item = task ? task->ItemAt(0) : nullptr;
    if (::ElementContent* c = item ? item->ElementContent() : nullptr) c->SetBoxState(false);
}

// ---- the countdown -------------------------------------------------------------------

void TC_Game3_FZZS_YCL::OnUpdate() {
    if (!isPlay || iosSkip) return;
    if (TaskOver()) {
        // The slot's own time ran out while the panel was open.
        isPlay = false;
        isEnd = true;
        HideSkip();
        return;
    }
    timer += engine::Time::DeltaTime();
    if (timer <= 1.0f) return;
    // Whatever ran past the second is dropped; finishTime moves in whole steps and needs twenty of
    // them to get from 20 to 0.
    timer = 0;
    finishTime -= 1;
    if (engine::Text* t = textTime.Get()) t->SetText(TimeText(finishTime));
    if (finishTime <= 0) TimeOut();
}

void TC_Game3_FZZS_YCL::TimeOut() {
    isPlay = false;
    isEnd = true;
    HideSkip();
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { GameFail(); }));
}

void TC_Game3_FZZS_YCL::SetSlotColors(const engine::Color& c) {
    for (const auto& h : ima)
        if (engine::Image* img = h.Get()) img->SetColor(c);
}

// Starts a fresh round with the wheel left at its present angle. timer needs no reset, because
// OnUpdate zeroed it just before the time-out, and the text keeps its old value until the first
// tick.
void TC_Game3_FZZS_YCL::GameAgain() {
    if (TaskOver() || won_) {
        Log::Info("TC_Game3_FZZS_YCL: 任务已结束，不再重来");
        return;
    }
    finishTime = kGameSeconds;
    isEnd = false;
    isPlay = true;
    ShowSkip();
    SetSlotColors(kUnlit);
    isCorrect.fill(false);
}

void TC_Game3_FZZS_YCL::GameFail() {
    if (AT_IssueTask_FZZS_YCL* task = aT_IssueTask_FZZS_YCL.Get()) task->TaskManualFail();
    CloseWindow();
    LockOpeningItem();
}

// ---- skip ----------------------------------------------------------------------------

void TC_Game3_FZZS_YCL::SkipGame() {
    isPlay = false;
    SetSlotColors(kLit);
    // With isEnd set, a turn still under way can light its slot, but isGameOver then returns at
    // once and does not start the win path as well.
    isEnd = true;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { GameSuc(); }));
}

void TC_Game3_FZZS_YCL::GameSuc() {
    LockOpeningItem();
    CloseWindow();
    if (AT_IssueTask_FZZS_YCL* task = aT_IssueTask_FZZS_YCL.Get()) task->CompleteTask({0, 0, 0});
}

QV_COMPONENT(TC_Game3_FZZS_YCL);
