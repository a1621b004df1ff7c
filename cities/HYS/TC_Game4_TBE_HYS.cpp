#include "cities/HYS/TC_Game4_TBE_HYS.h"

#include "cities/HYS/AT_IssueTask_TBE_HYS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

void TC_Game4_TBE_HYS::Describe(engine::Fields<TC_Game4_TBE_HYS>& f) {
    using T = TC_Game4_TBE_HYS;
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_TBE_HYS", &T::aT_IssueTask_TBE_HYS);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

void TC_Game4_TBE_HYS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    AT_IssueTask_TBE_HYS* task = aT_IssueTask_TBE_HYS.Get();
    if (task && task->isTrigger)
        ShowSkipButtonLater(skipButton.Get(), kPopSeconds);
    else
        HideIfShown(skipButton.Get());
}

void TC_Game4_TBE_HYS::CloseWindow() {
    if (IsCloseLocked()) return;
    BaseGamePanel::CloseWindow();
    HideIfShown(skipButton.Get());
}

void TC_Game4_TBE_HYS::OnClickSkipButton() {
    SeeAd();
}

void TC_Game4_TBE_HYS::SeeAd() {
    AT_IssueTask_TBE_HYS* task = aT_IssueTask_TBE_HYS.Get();
    if (!task) return;
    PlayPanelSkipAd(kSkipAdKind, panelsteps::SkipAdvID(task->achievementID),
                    engine::Guard(this, [this] { SkipGame(); }));
}

void TC_Game4_TBE_HYS::SkipGame() {
    HideIfShown(skipButton.Get());
    if (AT_IssueTask_TBE_HYS* task = aT_IssueTask_TBE_HYS.Get()) task->Skip();
}

QV_COMPONENT(TC_Game4_TBE_HYS);
