/*
 * Runs the switch puzzle from press to completed task. Click marks a switch in isWin, turns its
 * two buttons off, locks the rest and lets Fill animate the rings; the callback unlocks the
 * buttons and, after the last switch, calls Win. SkipGame fills all rings and goes to Win
 * directly. Two locks work side by side: interactable for the time of a fill, hit test for a spent
 * switch.
 */
#include "cities/YN/TC_Game0_MYXJ_YN.h"

#include "cities/YN/AT_IssueTask_MYXJ_YN.h"
#include "cities/YN/YNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game0_MYXJ_YN::Describe(engine::Fields<TC_Game0_MYXJ_YN>& f) {
    using T = TC_Game0_MYXJ_YN;
    f.Base<TC_GamePanel_YN>();
    f.Field("aT_IssueTask_MYXJ_YN", &T::aT_IssueTask_MYXJ_YN);
    f.Field("qvanImages", &T::qvanImages);
    f.Field("buttonsUp", &T::buttonsUp);
    f.Field("buttonsDown", &T::buttonsDown);
    f.Field("allButtons", &T::allButtons);
}

const std::vector<int>& TC_Game0_MYXJ_YN::RingsOf(int index) {
    // The five lists cover rings 0 to 13 once each, so five presses fill the whole set; switch 3,
    // for example, fills 3, 4, 10 and 11.
    static const std::vector<std::vector<int>> kRingsOf = {
        {0, 7}, {1, 8}, {2, 9}, {3, 4, 10, 11}, {5, 6, 12, 13}};
    static const std::vector<int> kNone;
    return index >= 0 && index < kSwitches ? kRingsOf[index] : kNone;
}

AT_PanelTask_YN* TC_Game0_MYXJ_YN::GameTask() const {
    return aT_IssueTask_MYXJ_YN.Get();
}

void TC_Game0_MYXJ_YN::OnCreate() {
    TC_GamePanel_YN::OnCreate();
    // The up and down buttons at the same index report the same switch, so either one spends it.
    ynsteps::BindButtons(*this, buttonsUp, [this](int i) { Click(i); });
    ynsteps::BindButtons(*this, buttonsDown, [this](int i) { Click(i); });
}

void TC_Game0_MYXJ_YN::OpenGameWindow(std::function<void()> closeAction) {
    TC_GamePanel_YN::OpenGameWindow(std::move(closeAction));
    OfferSkipWhilePlayable();
}

void TC_Game0_MYXJ_YN::SwitchOff(int index) {
    // Hit testing rather than interactable, since StartClick makes the buttons interactable again
    // after a fill.
    for (const auto* list : {&buttonsUp, &buttonsDown})
        if (engine::Button* b = nodesteps::At(*list, index))
            ynsteps::SetHitTest(b->GetNode()->GetComponent<engine::Image>(), false);
}

void TC_Game0_MYXJ_YN::Fill(const std::vector<int>& rings, std::function<void()> then) {
    engine::Sequence fill = engine::tween::NewSequence().SetTarget(this);
    for (int r : rings)
        fill.InsertIfActive(0,
                            engine::tween::FillTo(nodesteps::At(qvanImages, r), 1, kFillSeconds));
    // The fills' end, also when the layout lacks every ring.
    fill.InsertCallback(kFillSeconds, engine::Guard(this, std::move(then)));
}

void TC_Game0_MYXJ_YN::Click(int index) {
    if (index < 0 || index >= kSwitches || !IsPlayable() || isWin[index] == 0) return;
    // Marked before the fill, so a further press of either button is turned away by the check
    // above.
    isWin[index] = 0;
    SwitchOff(index);
    StopClick();
    Fill(RingsOf(index), [this] {
        StartClick();
        // Playability is asked again because the task may have ended during the half second of the
        // fill.
        if (!IsWin() || !IsPlayable()) return;
        if (AT_IssueTask_MYXJ_YN* task = aT_IssueTask_MYXJ_YN.Get()) task->ClosePaopao();
        Win(false);
    });
}

bool TC_Game0_MYXJ_YN::IsWin() const {
    for (int w : isWin)
        if (w != 0) return false;
    return true;
}

void TC_Game0_MYXJ_YN::Win(bool skipped) {
    won_ = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this, skipped] {
                            if (skipped) HideSkip();
                            if (AT_IssueTask_MYXJ_YN* task = aT_IssueTask_MYXJ_YN.Get()) {
                                task->ClosePaopao();
                                // Cleared before CompleteTask, so IsGameLive is already false
                                // while the completion runs.
                                task->isTriggerTask = false;
                                task->CompleteTask({0, 0, 0});
                            }
                            // Outside the task check, so the window closes even without a task.
                            CloseWindow();
                        }));
}

void TC_Game0_MYXJ_YN::StopClick() {
    for (const auto& b : allButtons)
        if (engine::Button* button = b.Get()) button->SetInteractable(false);
}

void TC_Game0_MYXJ_YN::StartClick() {
    for (const auto& b : allButtons)
        if (engine::Button* button = b.Get()) button->SetInteractable(true);
}

void TC_Game0_MYXJ_YN::SkipGame() {
    won_ = true;
    // isWin stays as it was: a skip does not ask IsWin but calls Win once the fills end.
    for (int i = 0; i < kSwitches; ++i) SwitchOff(i);
    std::vector<int> every(kRings);
    for (int r = 0; r < kRings; ++r) every[r] = r;
    Fill(every, [this] { Win(true); });
}

QV_COMPONENT(TC_Game0_MYXJ_YN);
