/*
 * Runs a puzzle of four beams, where a tap steps one beam to its next direction and the tap that
 * completes the solution wins. OnCreate gathers the four beam lists into guangxian, which the tap,
 * the check and the solution display all index by beam. Taps and the skip both end in Win, which
 * opens the elixir and shows the souvenir; a slot already finished is only displayed as solved.
 */
#include "cities/LJS/TC_Game3_JD_LJS.h"

#include <utility>

#include "cities/LJS/SwapSteps_LJS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/DigitWheel.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_CollectElement.h"

void TC_Game3_JD_LJS::Describe(engine::Fields<TC_Game3_JD_LJS>& f) {
    using T = TC_Game3_JD_LJS;
    f.Base<BaseGamePanel>();
    f.Field("elementContent_jindan", &T::elementContent_jindan);
    f.Field("guangxian1", &T::guangxian1);
    f.Field("guangxian2", &T::guangxian2);
    f.Field("guangxian3", &T::guangxian3);
    f.Field("guangxian4", &T::guangxian4);
    f.Field("fourImages", &T::fourImages);
    f.Field("kai_bi", &T::kai_bi);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_TaskBase_jindan", &T::aT_TaskBase_jindan);
}

TC_Game3_JD_LJS::TC_Game3_JD_LJS() {
    defaultSlot = 9;
}

namespace {

using Objects = std::vector<engine::Handle<engine::Node>>;

}  // namespace

void TC_Game3_JD_LJS::OnCreate() {
    BaseGamePanel::OnCreate();
    // Until this copy is made guangxian is empty, and the size checks make taps do nothing.
    guangxian = {guangxian1, guangxian2, guangxian3, guangxian4};
    DigitWheel::BindTurns(fourImages, this, [this](int k) { Z_ClickOne(k); });
    HideSkip();
}

void TC_Game3_JD_LJS::OnStart() {
    BaseGamePanel::OnStart();
    ljsswap::OpenPanelOnTap(elementContent_jindan.Get(), *this, "金丹");
}

bool TC_Game3_JD_LJS::SlotFinished() const {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Without a level instance the slot counts as unfinished, so the puzzle stays playable.
    return level && level->BaseIDGetAchieveIsComplete(TaskSlot());
}

void TC_Game3_JD_LJS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (SlotFinished()) {
        HideSkip();
        SetBeamTaps(false);
        SetElixirOpen();
        ShowSolution();
        return;
    }
    // A puzzle won this visit keeps its look and offers no skip.
    if (!solved_) OfferSkip(true);
}

void TC_Game3_JD_LJS::Z_ClickOne(int k) {
    if (k < 0 || k >= kBeams || k >= static_cast<int>(guangxian.size()) || solved_) return;
    const Objects& beam = guangxian[k];
    // The old direction must be hidden before clickTimes moves on, as its index is lost
    // afterwards. Beam 1 at direction 2 wraps to 0, while the other beams go on to 3 first.
    // Counting starts at 0, so the scene has to start with direction 0 showing.
    ljsswap::SetShown(beam, clickTimes[k], false);
    clickTimes[k] = NextDirection(k, clickTimes[k]);
    ljsswap::SetShown(beam, clickTimes[k], true);
    if (!SolutionShown()) return;
    solved_ = true;
    HideSkip();
    SetBeamTaps(false);
    ljsswap::ShowWinAfter(
        *this, kWinDelay, TaskSlot(),
        [this] {
            const AT_TaskBase* task = aT_TaskBase_jindan.Get();
            return task && task->IsTaskOver();
        },
        [this] { Win(); });
}

// Judges by the objects that are visible, not by clickTimes, so the two must be kept in step.
bool TC_Game3_JD_LJS::SolutionShown() const {
    for (int k = 0; k < kBeams; ++k)
        if (k >= static_cast<int>(guangxian.size()) ||
            !nodesteps::IsShown(nodesteps::At(guangxian[k], kSolution[k])))
            return false;
    return true;
}

void TC_Game3_JD_LJS::SetBeamTaps(bool on) {
    ljsswap::SetInteractable(fourImages, on);
}

void TC_Game3_JD_LJS::ShowSolution() {
    for (int k = 0; k < kBeams && k < static_cast<int>(guangxian.size()); ++k) {
        // A beam may be showing any direction, so every object is set: beam 0 keeps only direction
        // 3.
        for (int d = 0; d < static_cast<int>(guangxian[k].size()); ++d)
            ljsswap::SetShown(guangxian[k], d, d == kSolution[k]);
        clickTimes[k] = kSolution[k];
    }
}

void TC_Game3_JD_LJS::SetElixirOpen() {
    ljsswap::SetShown(kai_bi, 1, false);
    ljsswap::SetShown(kai_bi, 0, true);
}

void TC_Game3_JD_LJS::Win() {
    SetElixirOpen();
    AT_TaskBase* task = aT_TaskBase_jindan.Get();
    if (AT_CollectElement* souvenir = task ? task->finishElement.Get() : nullptr)
        souvenir->Show();
    else
        engine::Log::Error("TC_Game3_JD_LJS: 金丹任务没有纪念品");
}

void TC_Game3_JD_LJS::SkipGame() {
    // Set first so that taps are ignored while the pop-up shows; the skip asks for it at once,
    // without kWinDelay.
    solved_ = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Win(); }));
    SetBeamTaps(false);
    ShowSolution();
    HideSkip();
}

QV_COMPONENT(TC_Game3_JD_LJS);
