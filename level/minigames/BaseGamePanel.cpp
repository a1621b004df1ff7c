/*
 * Opens and closes a mini-game panel and runs its paid skip. The shell animates the body and mask,
 * while closeAc keeps the opener's action until a closing has finished. The task helpers all go
 * through PanelTask; a panel naming no task counts as over, yet by default can still be skipped. A
 * skip tap goes through TapSkipButton and, once the ad is watched, ends in SkipGame.
 */
#include "level/minigames/BaseGamePanel.h"

#include <memory>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_TaskBase.h"

void BaseGamePanel::Describe(engine::Fields<BaseGamePanel>& f) {
    f.Field("gameID", &BaseGamePanel::gameID);
    f.Field("main", &BaseGamePanel::main);
    f.Field("zhezhao", &BaseGamePanel::zhezhao);
    f.Field("obj_Close", &BaseGamePanel::obj_Close);
    f.Method("CloseWindow", &BaseGamePanel::CloseWindow);
    f.Method("OnClickSkipButton", &BaseGamePanel::OnClickSkipButton);
}

using nodesteps::SetShown;

void BaseGamePanel::OpenGameWindow(std::function<void()> action) {
    // Hidden until the pop-in completes, so the close button cannot be tapped halfway through it.
    SetShown(obj_Close, false);
    // A closing still under way must not hide the panel that opens again:
    // the shell drops it.
    shell_.Open({kPopSeconds, engine::Ease::OutBack}, [this] { SetShown(obj_Close, true); });
    if (!main) engine::Log::Error(TypeName() + ": 没有设置main");
    // Stored before InitPanel, so first-time set-up already finds this opening's action in place.
    closeAc = std::move(action);
    if (!isInit) {
        InitPanel();
        isInit = true;
    }
}

void BaseGamePanel::CloseWindow() {
    if (closeLocked_) return;
    if (skipRules.hideOnClose) HideSkip();
    SetShown(obj_Close, false);
    shell_.Close({kPopSeconds, engine::Ease::InBack}, [this] {
        // The action may open this panel again and store a new one.
        if (closeAc) {
            // Reopening assigns closeAc, which would destroy the function while it is still
            // running; the copy keeps it alive to its end.
            auto ac = closeAc;
            ac();
        }
    });
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->CloseGamePanel();
}

void BaseGamePanel::InitPanel() {}

// ---- the paid skip ---------------------------------------------------------------

int BaseGamePanel::TaskSlot() const {
    const AT_TaskBase* task = PanelTask();
    return task ? task->achievementID : defaultSlot;
}

bool BaseGamePanel::TaskOver() const {
    const AT_TaskBase* task = PanelTask();
    return !task || task->IsTaskOver();
}

// Not the opposite of TaskOver: a task not yet given is neither over nor live.
bool BaseGamePanel::TaskLive() const {
    const AT_TaskBase* task = PanelTask();
    return task && task->IsTaskLive();
}

void BaseGamePanel::CompletePanelTask() {
    if (AT_TaskBase* task = PanelTask(); task && !task->IsTaskOver()) task->CompleteTask({0, 0, 0});
}

void BaseGamePanel::FailPanelTask() {
    if (AT_TaskBase* task = PanelTask(); task && !task->IsTaskOver()) task->TaskManualFail();
}

bool BaseGamePanel::CanSkip() const {
    const AT_TaskBase* task = PanelTask();
    return !task || !task->IsTaskOver();
}

int BaseGamePanel::SkipAdvID() const {
    return panelsteps::SkipAdvID(TaskSlot());
}

void BaseGamePanel::OnClickSkipButton() {
    // Each tap's own: a tap that plays no ad must not lift the hold of an
    // ad still playing.
    struct Ad {
        bool answered = false;
        bool held = false;
    };
    // Shared because the answer may come long after this method has returned, or while
    // TapSkipButton is still running.
    auto ad = std::make_shared<Ad>();
    auto answer = [this, ad](bool watched) {
        ad->answered = true;
        // Clearing the flag as it is read lifts the hold once at most, and before SkipGame, so the
        // solved look is not applied to a held game.
        if (std::exchange(ad->held, false)) HoldForSkipAd(false);
        if (watched) SkipGame();
    };
    const bool started = TapSkipButton(
        *this, skipRules, SkipAdvID(), SkipButton(), [this] { return CanSkip(); },
        [answer] { answer(true); }, [answer] { answer(false); });
    // When the answer came inside the tap, it found held false and released nothing. Setting the
    // hold now would leave the game held with no answer left to lift it.
    if (!started || ad->answered) return;
    ad->held = true;
    HoldForSkipAd(true);
}

void BaseGamePanel::OfferSkip(bool offered, float delay) {
    if (offered)
        ShowSkipButtonLater(SkipButton(), delay);
    else
        HideSkip();
}

void BaseGamePanel::ShowSkip() {
    SetShown(SkipButton(), true);
}

void BaseGamePanel::HideSkip() {
    HideIfShown(SkipButton());
}

// The flag alone stops CloseWindow, so the lock also works for calls from code and for panels
// without a close button.
void BaseGamePanel::SetCloseLocked(bool locked) {
    closeLocked_ = locked;
    if (engine::Node* close = obj_Close.Get())
        if (auto* button = close->GetComponent<engine::Button>()) button->SetInteractable(!locked);
}

void BaseGamePanel::SetStartState() {
    GetNode()->SetActive(true);
    SetShown(main, false);
    SetShown(zhezhao, false);
}

QV_COMPONENT(BaseGamePanel);
