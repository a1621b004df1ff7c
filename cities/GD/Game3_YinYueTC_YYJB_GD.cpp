/*
 * Runs the dial puzzle from its random start to its reward. InitGame clears the notes and gives
 * each dial a start and an answer; a dial that lands right calls CheckIsSuc, which looks at the
 * whole set. Once all are right the dials freeze, and the win pop-up hands on to ShowYinFu, whose
 * routine shows the notes in turn and ends with completeCallBack.
 */
#include "cities/GD/Game3_YinYueTC_YYJB_GD.h"

#include "cities/GD/AT_Task04_YYJB_GD.h"
#include "cities/GD/Game2_YingYueItem_YYJB_GD.h"
#include "cities/GD/Game3_YinYueYinFu_YYJB_GD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void Game3_YinYueTC_YYJB_GD::Describe(engine::Fields<Game3_YinYueTC_YYJB_GD>& f) {
    using T = Game3_YinYueTC_YYJB_GD;
    f.Base<MusicWindow_GD>();
    f.Field("items", &T::items);
    f.Field("yinfus", &T::yinfus);
    f.Field("controller", &T::controller);
    f.Field("rightAnswer", &T::rightAnswer);
    f.Method("CloseGame", &T::CloseGame);
}

void Game3_YinYueTC_YYJB_GD::InitGame() {
    if (isInit) return;
    isInit = true;
    for (const auto& n : yinfus)
        if (Game3_YinYueYinFu_YYJB_GD* note = n.Get()) note->Fade();
    // Begins at 1, so dial 0 keeps its 0. With the default answer of 3 it is three presses short,
    // and the puzzle can't open already solved.
    for (size_t j = 1; j < nowAnswer.size(); ++j) nowAnswer[j] = engine::Random::Int(0, kPositions);
    for (int j = 0; j < static_cast<int>(items.size()) && j < static_cast<int>(nowAnswer.size());
         ++j)
        if (Game2_YingYueItem_YYJB_GD* dial = items[j].Get())
            dial->InitItem(nowAnswer[j], rightAnswer[j],
                           engine::Guard(this, [this] { CheckIsSuc(); }));
}

bool Game3_YinYueTC_YYJB_GD::isSuc() const {
    for (const auto& d : items)
        if (const Game2_YingYueItem_YYJB_GD* dial = d.Get(); !dial || !dial->isRight) return false;
    // An empty set of dials doesn't count as solved.
    return !items.empty();
}

void Game3_YinYueTC_YYJB_GD::CheckIsSuc() {
    if (solved_ || !isSuc()) return;
    AT_Task04_YYJB_GD* task = controller.Get();
    // An ended task takes no more results.
    if (!task || task->IsTaskOver()) return;
    // Set before the pop-up, so another report from a dial can't bring up a second win.
    solved_ = true;
    for (const auto& d : items)
        if (Game2_YingYueItem_YYJB_GD* dial = d.Get()) dial->GameFinish();
    panelsteps::ShowWin(task->achievementID, engine::Guard(this, [this] { ShowYinFu(); }));
}

void Game3_YinYueTC_YYJB_GD::ShowYinFu() {
    nodesteps::SetShown(obj_Close, false);
    StartRoutine(ShowYF(), "ShowYF");
}

engine::Routine Game3_YinYueTC_YYJB_GD::ShowYF() {
    co_await engine::WaitSeconds{0.1f};
    co_await engine::WaitSeconds{0.3f};
    for (const auto& n : yinfus) {
        if (Game3_YinYueYinFu_YYJB_GD* note = n.Get()) note->Show();
        // The gap follows the last note too: with three notes the close button returns about 0.4 +
        // 3 × 0.3 = 1.3 s after the routine starts.
        co_await engine::WaitSeconds{kNoteGap};
    }
    nodesteps::SetShown(obj_Close, true);
    if (completeCallBack) completeCallBack();
}

QV_COMPONENT(Game3_YinYueTC_YYJB_GD);
