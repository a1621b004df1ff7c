#include "cities/QH/Game5_JB.h"

#include <utility>

#include "cities/QH/AT_IssueTask_JB_QH.h"
#include "engine/content/ComponentTypes.h"
#include "level/minigames/PanelSkip.h"

void Game5_JB::Describe(engine::Fields<Game5_JB>& f) {
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &Game5_JB::skipButton);
    f.Field("aT_IssueTask_JB_QH", &Game5_JB::aT_IssueTask_JB_QH);
    f.Method("SeeAd", &Game5_JB::SeeAd);
}

AT_TaskBase* Game5_JB::PanelTask() const {
    return aT_IssueTask_JB_QH.Get();
}

void Game5_JB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (AT_IssueTask_JB_QH* task = aT_IssueTask_JB_QH.Get())
        task->SetFill(AT_IssueTask_JB_QH::GasBar::kStart);
    OfferSkip(CanSkip());
}

void Game5_JB::SeeAd() {
    AT_IssueTask_JB_QH* task = aT_IssueTask_JB_QH.Get();
    if (!task || !CanSkip()) return;
    // The drain resumes when the ad reports back, watched or not.
    const bool wasRunning = task->isStart;
    engine::Handle<AT_IssueTask_JB_QH> h(task);
    auto resume = [h, wasRunning] {
        if (AT_IssueTask_JB_QH* t = h.Get(); t && t->IsLive()) t->isStart = wasRunning;
    };
    task->isStart = false;
    const bool started = TapSkipButton(
        *this, skipRules, SkipAdvID(), SkipButton(), [this] { return CanSkip(); },
        [this, resume] {
            resume();
            SkipGame();
        },
        resume);
    if (!started) resume();
}

void Game5_JB::SkipGame() {
    HideSkip();
    CloseWindow();
    if (AT_IssueTask_JB_QH* task = aT_IssueTask_JB_QH.Get()) task->SkipGame();
}

QV_COMPONENT(Game5_JB);
