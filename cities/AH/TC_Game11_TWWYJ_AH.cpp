/*
 * Wraps a game owned by its task in a panel: opening and closing go through BaseGamePanel, with
 * the skip offer and the opener's trigger adjusted around it. The task holds the state, so CanSkip
 * and CloseTrigger ask it afresh.
 */
#include "cities/AH/TC_Game11_TWWYJ_AH.h"

#include "cities/AH/AT_TaskBase_TWWYJ_AH.h"
#include "engine/content/ComponentTypes.h"

void TC_Game11_TWWYJ_AH::Describe(engine::Fields<TC_Game11_TWWYJ_AH>& f) {
    using T = TC_Game11_TWWYJ_AH;
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &T::skipButton);
    f.Field("task", &T::task);
}

TC_Game11_TWWYJ_AH::TC_Game11_TWWYJ_AH() {
    defaultSlot = 11;
}

AT_TaskBase* TC_Game11_TWWYJ_AH::PanelTask() const {
    return task.Get();
}

bool TC_Game11_TWWYJ_AH::CanSkip() const {
    const AT_TaskBase_TWWYJ_AH* t = task.Get();
    return t && !t->haveWin;
}

void TC_Game11_TWWYJ_AH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    CloseTrigger();
    OfferSkip(CanSkip());
}

void TC_Game11_TWWYJ_AH::CloseWindow() {
    HideSkip();
    BaseGamePanel::CloseWindow();
    CloseTrigger();
}

void TC_Game11_TWWYJ_AH::CloseTrigger() {
    AT_TaskBase_TWWYJ_AH* t = task.Get();
    // Checked on opening and on closing, so a finish reached while the window was up takes effect
    // when it closes.
    if (t && t->GetAchieveIsFinish()) t->SetTriggerState(false);
}

void TC_Game11_TWWYJ_AH::SkipGame() {
    HideSkip();
    if (AT_TaskBase_TWWYJ_AH* t = task.Get()) t->SkipGame();
}

QV_COMPONENT(TC_Game11_TWWYJ_AH);
