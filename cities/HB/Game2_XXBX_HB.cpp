/*
 * Keeps the tiles as a permutation of the places and lets the player sort it. OpenGameWindow
 * shuffles once, ClickImgs selects and swaps, and IsWin ends the game when the tiles are home. A
 * tile's nowpos holds its place; moves in play come in pairs, so two tiles never share one. After
 * a played win won_ blocks taps at once, while isTriggerTask falls only in the success window's
 * callback.
 */
#include "cities/HB/Game2_XXBX_HB.h"

#include <utility>

#include "cities/HB/AT_TaskBase_XXBH_HB.h"
#include "cities/HB/Game2_XXBX_HB_Grid.h"
#include "cities/HB/HBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void Game2_XXBX_HB::Describe(engine::Fields<Game2_XXBX_HB>& f) {
    using T = Game2_XXBX_HB;
    f.Base<BaseGamePanel>();
    f.Field("allGrids", &T::allGrids);
    f.Field("allBtns", &T::allBtns);
    f.Field("allPos", &T::allPos);
    f.Field("flashBordor", &T::flashBordor);
    f.Field("skipButton", &T::skipButton);
    f.Field("tips", &T::tips);
    f.Field("aT_TaskBase_XXBH_HB", &T::aT_TaskBase_XXBH_HB);
}

using nodesteps::SetShown;

// Entry i is the place of tile i. With n = 4 and the draws 1, 2, 0, 1 the order goes 1 0 2 3, 2 0
// 1 3, 2 0 1 3, 0 2 1 3. For n of 1 nothing is drawn, as draw(0) would have no value to give.
std::vector<int> Game2_XXBX_HB::Shuffled(int n, const Draw& draw) {
    std::vector<int> at;
    for (int i = 0; i < n; ++i) at.push_back(i);
    for (int k = 0; k < n && n > 1; ++k) std::swap(at[0], at[static_cast<size_t>(draw(n - 1))]);
    return at;
}

Game2_XXBX_HB::Game2_XXBX_HB() {
    defaultSlot = AT_TaskBase_XXBH_HB::kSlot;
}

AT_TaskBase* Game2_XXBX_HB::PanelTask() const {
    return aT_TaskBase_XXBH_HB.Get();
}

Game2_XXBX_HB_Grid* Game2_XXBX_HB::Tile(int i) const {
    return nodesteps::At(allGrids, i);
}

// won_ covers the time from the last swap to the success window's callback, when isTriggerTask is
// still true.
bool Game2_XXBX_HB::CanSkip() const {
    return isTriggerTask && !won_ && !TaskOver() && !hbsteps::SouvenirTaken(TaskSlot());
}

void Game2_XXBX_HB::OnCreate() {
    BaseGamePanel::OnCreate();
    for (int i = 0; i < static_cast<int>(allBtns.size()); ++i) {
        engine::Image* img = allBtns[static_cast<size_t>(i)].Get();
        auto* b = img ? img->GetNode()->GetComponent<engine::Button>() : nullptr;
        // i names the tile, not the place, so it stays right after swaps; ClickImgs reads the
        // place from nowpos.
        if (b) b->Clicked().Add(engine::Guard(this, [this, i] { ClickImgs(i); }));
    }
}

void Game2_XXBX_HB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (hbsteps::SouvenirTaken(TaskSlot())) {
        ChangeAllBtns(false);
        return;
    }
    // A reopened grid keeps the swaps made so far.
    if (!isUpset) {
        UpsetOrdor();
        ChangeAllBtns(true);
        isUpset = true;
    }
    OfferSkip(CanSkip());
    if (isTriggerTask)
        PXUtils::TimeTween(kTipsDelay, {},
                           engine::Guard(this,
                                         [this] {
                                             // Asked again, since the grid may have been won,
                                             // skipped or closed during the delay.
                                             if (isTriggerTask && IsOpen()) SetShown(tips, true);
                                         }))
            .SetTarget(this);
}

void Game2_XXBX_HB::UpsetOrdor() {
    const std::vector<int> at = Shuffled(static_cast<int>(allGrids.size()),
                                         [](int n) { return engine::Random::Int(0, n); });
    for (int i = 0; i < static_cast<int>(at.size()); ++i)
        if (Game2_XXBX_HB_Grid* tile = Tile(i)) tile->ChangePos(at[static_cast<size_t>(i)]);
}

void Game2_XXBX_HB::ChangeAllBtns(bool open) {
    hbsteps::SetTakesTaps(allBtns, open);
}

void Game2_XXBX_HB::Swap(Game2_XXBX_HB_Grid& a, Game2_XXBX_HB_Grid& b) {
    // Kept aside because the first ChangePos overwrites a.nowpos: with a at 2 and b at 5, b still
    // has to get the 2.
    const int at = a.nowpos;
    a.ChangePos(b.nowpos);
    b.ChangePos(at);
}

void Game2_XXBX_HB::ClickImgs(int id) {
    Game2_XXBX_HB_Grid* tapped = Tile(id);
    if (!tapped || !isTriggerTask || won_) return;
    if (selectedId < 0) {
        selectedId = id;
        hbsteps::PlaceAt(flashBordor.Get(), nodesteps::At(allPos, tapped->nowpos));
        SetShown(flashBordor, true);
        return;
    }
    Game2_XXBX_HB_Grid* selected = Tile(selectedId);
    if (!selected) return;
    // A mismatch keeps the selection. A selected red circle swaps with a red square or a blue
    // circle; a tap on a blue square does nothing.
    if (selected->color != tapped->color && selected->shape != tapped->shape) return;
    // A second tap on the selected tile gets here too, as it matches itself: the swap leaves it in
    // place and the selection is dropped.
    Swap(*selected, *tapped);
    SetShown(flashBordor, false);
    selectedId = -1;
    // The grid cannot be complete while this tile is away from home, so the full check is needed
    // only when it is home.
    if (selected->IsHome()) IsWin();
}

void Game2_XXBX_HB::IsWin() {
    for (auto& h : allGrids)
        if (const Game2_XXBX_HB_Grid* tile = h.Get(); tile && !tile->IsHome()) return;
    won_ = true;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            SetShown(flashBordor, false);
                            HideSkip();
                            SetShown(tips, false);
                            if (AT_TaskBase_XXBH_HB* task = aT_TaskBase_XXBH_HB.Get())
                                task->ShowSouvenir();
                            ChangeAllBtns(false);
                            isTriggerTask = false;
                        }));
}

void Game2_XXBX_HB::SkipGame() {
    ChangeAllBtns(false);
    HideSkip();
    SetShown(flashBordor, false);
    isTriggerTask = false;
    won_ = true;
    // Place i is the home of tile i, because a tile's id is also its index.
    for (int i = 0; i < static_cast<int>(allGrids.size()); ++i)
        if (Game2_XXBX_HB_Grid* tile = Tile(i)) tile->ChangePos(i);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (AT_TaskBase_XXBH_HB* task = aT_TaskBase_XXBH_HB.Get())
                                task->ShowSouvenir();
                            SetShown(tips, false);
                        }));
}

QV_COMPONENT(Game2_XXBX_HB);
