/*
 * Answers the base panel's questions about task, skip and time-out from the task a derived panel
 * returns in GameTask and from won_, which the derived panel must set itself.
 */
#include "cities/YN/TC_GamePanel_YN.h"

#include "cities/YN/AT_PanelTask_YN.h"

void TC_GamePanel_YN::Describe(engine::Fields<TC_GamePanel_YN>& f) {
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &TC_GamePanel_YN::skipButton);
}

AT_TaskBase* TC_GamePanel_YN::PanelTask() const {
    return GameTask();
}

bool TC_GamePanel_YN::CanSkip() const {
    return BaseGamePanel::CanSkip() && !won_;
}

// False without a task, so code that has passed this check can rely on GameTask() being set.
bool TC_GamePanel_YN::IsPlayable() const {
    const AT_PanelTask_YN* task = GameTask();
    return task && task->IsGameLive() && !won_;
}

void TC_GamePanel_YN::OfferSkipWhilePlayable() {
    if (IsPlayable()) OfferSkip(true, kSkipDelay);
}

void TC_GamePanel_YN::OnTaskTimeOut() {
    HideSkip();
    if (IsOpen()) CloseWindow();
}
