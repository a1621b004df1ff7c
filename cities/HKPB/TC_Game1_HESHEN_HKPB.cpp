/*
 * Wires each answer button to its index and turns a tap into a win or a loss. InitPanel leads to
 * InitEvent, whose listeners call SelectedAnswer; a right answer and the skip both end in Win, a
 * wrong one in a pop-up with a retry and a give-up callback. isCanClick is shared by taps and the
 * skip: it drops once an answer is accepted, and only the retry raises it again.
 */
#include "cities/HKPB/TC_Game1_HESHEN_HKPB.h"

#include "cities/HKPB/AT_Issue_PHTMX_HKPB.h"
#include "cities/HKPB/HKPBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelSteps.h"

void TC_Game1_HESHEN_HKPB::Describe(engine::Fields<TC_Game1_HESHEN_HKPB>& f) {
    using T = TC_Game1_HESHEN_HKPB;
    f.Base<BaseGamePanel>();
    f.Field("choose_btns", &T::choose_btns);
    f.Field("taskcomp", &T::taskcomp);
    f.Field("skip_btn", &T::skip_btn);
    f.Field("rightIdx", &T::rightIdx);
}

AT_TaskBase* TC_Game1_HESHEN_HKPB::PanelTask() const {
    return taskcomp.Get();
}

bool TC_Game1_HESHEN_HKPB::CanSkip() const {
    return isCanClick && BaseGamePanel::CanSkip();
}

void TC_Game1_HESHEN_HKPB::InitPanel() {
    isInit = true;
    InitEvent();
}

void TC_Game1_HESHEN_HKPB::InitEvent() {
    for (int i = 0; i < static_cast<int>(choose_btns.size()); ++i)
        if (engine::Button* b = choose_btns[i].Get())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { SelectedAnswer(i); }));
}

void TC_Game1_HESHEN_HKPB::SelectedAnswer(int selectedIdx) {
    // An ended task takes no more answers.
    if (!isCanClick || TaskOver()) return;
    // Cleared before either pop-up opens, so a second tap is turned away above and CanSkip refuses
    // as well.
    isCanClick = false;
    if (selectedIdx == rightIdx) {
        Win();
        return;
    }
    hkpbsteps::Lose(kReasonText, kAgainText, engine::Guard(this, [this] { isCanClick = true; }),
                    engine::Guard(this, [this] {
                        // The handle is read when the player gives up, not when the pop-up opens,
                        // as it may be empty by then.
                        if (AT_Issue_PHTMX_HKPB* t = taskcomp.Get()) t->TaskManualFail();
                        CloseWindow();
                    }));
}

void TC_Game1_HESHEN_HKPB::SeeAdCallBack(bool ok) {
    if (!ok) return;
    isCanClick = false;
    HideSkip();
    Win();
}

void TC_Game1_HESHEN_HKPB::Win() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (AT_Issue_PHTMX_HKPB* t = taskcomp.Get()) t->CompleteTask({0, 0, 0});
                            CloseWindow();
                        }));
}

QV_COMPONENT(TC_Game1_HESHEN_HKPB);
