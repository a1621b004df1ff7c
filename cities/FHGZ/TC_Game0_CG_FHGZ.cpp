#include "cities/FHGZ/TC_Game0_CG_FHGZ.h"

#include <utility>

#include "cities/FHGZ/AT_IssueTask_CJZT_FHGZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

void TC_Game0_CG_FHGZ::Describe(engine::Fields<TC_Game0_CG_FHGZ>& f) {
    using T = TC_Game0_CG_FHGZ;
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_CJZT_FHGZ", &T::aT_IssueTask_CJZT_FHGZ);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

void TC_Game0_CG_FHGZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    AT_IssueTask_CJZT_FHGZ* task = aT_IssueTask_CJZT_FHGZ.Get();
    if (task && task->isTriggerTask)
        ShowSkipButtonLater(skipButton.Get(), kPopSeconds);
    else
        HideIfShown(skipButton.Get());
}

void TC_Game0_CG_FHGZ::CloseWindow() {
    if (IsCloseLocked()) return;
    BaseGamePanel::CloseWindow();
    HideIfShown(skipButton.Get());
}

void TC_Game0_CG_FHGZ::ShowSkip() {
    if (engine::Node* skip = skipButton.Get()) skip->SetActive(true);
}

void TC_Game0_CG_FHGZ::HideSkip() {
    HideIfShown(skipButton.Get());
}

void TC_Game0_CG_FHGZ::OnClickSkipButton() {
    SeeAd();
}

void TC_Game0_CG_FHGZ::SeeAd() {
    AT_IssueTask_CJZT_FHGZ* task = aT_IssueTask_CJZT_FHGZ.Get();
    if (!task) return;
    PlayPanelSkipAd(kSkipAdKind, panelsteps::SkipAdvID(task->achievementID),
                    engine::Guard(this, [this] { SkipGame(); }));
}

void TC_Game0_CG_FHGZ::SkipGame() {
    HideSkip();
    if (AT_IssueTask_CJZT_FHGZ* task = aT_IssueTask_CJZT_FHGZ.Get()) task->Skip();
}

QV_COMPONENT(TC_Game0_CG_FHGZ);
