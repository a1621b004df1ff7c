/*
 * Deals a mine grid on hexagonally packed chips, answers taps on it and turns a win into a
 * souvenir and the next task's trigger. InitTWWYJ binds the opener and deals the first grid; after
 * that ClickChip drives the play, and a mine leads to a fresh deal or to giving up. The last safe
 * chip and SkipGame both reach Win through the win display. haveWin marks the game as over in all
 * these endings, and nothing here sets it back, so a grid dealt afterwards would ignore taps.
 */
#include "cities/AH/AT_TaskBase_TWWYJ_AH.h"

#include <algorithm>

#include "cities/AH/AHSteps.h"
#include "cities/AH/AT_IssueTask_XZSJQ_AH.h"
#include "cities/AH/AT_TaskBase_TWWYJ_Chip_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_TaskBase_TWWYJ_AH::Describe(engine::Fields<AT_TaskBase_TWWYJ_AH>& f) {
    using T = AT_TaskBase_TWWYJ_AH;
    f.Base<AT_TaskBase>();
    f.Field("chips", &T::chips);
    f.Field("trigger", &T::trigger);
    f.Field("task", &T::task);
    f.Field("panel", &T::panel);
    // Drawn at each game; listed so that a scripted run can see them.
    f.Field("boomList", &T::boomList);
}

AT_TaskBase_TWWYJ_AH::AT_TaskBase_TWWYJ_AH() = default;

const std::vector<std::pair<int, int>>& AT_TaskBase_TWWYJ_AH::Positions() {
    static const std::vector<std::pair<int, int>> positions = [] {
        std::vector<std::pair<int, int>> p;
        // Ids run row by row: 0-2, 3-6, 7-11 and 12-15. The chips list has to follow this order,
        // and the row sizes have to add up to kChips.
        const int rows[] = {3, 4, 5, 4};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < rows[r]; ++c) p.emplace_back(r, c);
        return p;
    }();
    return positions;
}

// Lists the candidate cells around a chip by row, then turns those that exist back into ids. Id 4
// sits at (1, 1); its candidates (0, 0), (0, 1), (1, 0), (1, 2), (2, 1) and (2, 2) give 0, 1, 3,
// 5, 8 and 9. An id outside the grid has no neighbours.
std::vector<int> AT_TaskBase_TWWYJ_AH::Neighbours(int id) {
    const auto& pos = Positions();
    std::vector<int> near;
    if (id < 0 || id >= static_cast<int>(pos.size())) return near;
    const auto [r, c] = pos[static_cast<size_t>(id)];
    // Rows 0 and 1 lean one way, rows 2 and 3 the other (the hexagonal packing).
    std::vector<std::pair<int, int>> around;
    switch (r) {
        case 0:
            around = {{0, c - 1}, {0, c + 1}, {1, c}, {1, c + 1}};
            break;
        case 1:
            around = {{0, c - 1}, {0, c}, {1, c - 1}, {1, c + 1}, {2, c}, {2, c + 1}};
            break;
        case 2:
            around = {{1, c - 1}, {1, c}, {2, c - 1}, {2, c + 1}, {3, c - 1}, {3, c}};
            break;
        default:
            around = {{2, c}, {2, c + 1}, {3, c - 1}, {3, c + 1}};
            break;
    }
    // Cells off the grid are not found in Positions and drop out, so the edges need no tests of
    // their own. Id 0 at (0, 0) loses column -1 and keeps 1, 3 and 4.
    for (const auto& at : around) {
        auto it = std::find(pos.begin(), pos.end(), at);
        if (it != pos.end()) near.push_back(static_cast<int>(it - pos.begin()));
    }
    return near;
}

int AT_TaskBase_TWWYJ_AH::CountIn(const std::vector<int>& ids, const std::vector<int>& mines) {
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [&](int id) {
        return std::find(mines.begin(), mines.end(), id) != mines.end();
    }));
}

void AT_TaskBase_TWWYJ_AH::InitTWWYJ() {
    ahsteps::BindOpener(trigger.Get(), kGameID);
    InitGame();
}

void AT_TaskBase_TWWYJ_AH::InitBoomList() {
    boomList.clear();
    std::vector<int> pool;
    for (int i = 0; i < kChips; ++i) pool.push_back(i);
    for (int k = 0; k < kMines; ++k) {
        // The upper bound is left out, so each index fits the pool as it shrinks through 16, 15,
        // 14 and 13. Erasing the drawn id keeps the four mines distinct.
        const int at = engine::Random::Int(0, static_cast<int>(pool.size()));
        boomList.push_back(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
}

void AT_TaskBase_TWWYJ_AH::InitGame() {
    InitBoomList();
    InitGameWith(boomList);
}

void AT_TaskBase_TWWYJ_AH::InitGameWith(const std::vector<int>& mines) {
    // Set before the loop because the counts are taken from it. InitGame passes boomList itself,
    // which this assignment then leaves unchanged.
    boomList = mines;
    rightTimes = 0;
    for (int id = 0; id < static_cast<int>(chips.size()); ++id) {
        AT_TaskBase_TWWYJ_Chip_AH* chip = chips[static_cast<size_t>(id)].Get();
        if (!chip) continue;
        chip->InitStart();
        // A chip is not among its own neighbours, so a mine's count leaves itself out.
        chip->boomNumber = CountIn(Neighbours(id), boomList);
        chip->id = id;
        chip->InitClick(engine::Guard(this, [this, id] { ClickChip(id); }));
    }
}

void AT_TaskBase_TWWYJ_AH::ChangeBtnState(bool isOpen) {
    for (auto& h : chips)
        if (AT_TaskBase_TWWYJ_Chip_AH* chip = h.Get()) chip->ChangeBtnState(isOpen);
}

void AT_TaskBase_TWWYJ_AH::ClickChip(int index) {
    AT_TaskBase_TWWYJ_Chip_AH* chip = nodesteps::At(chips, index);
    if (!chip || haveWin || !chip->IsOpenForTaps()) return;
    if (std::find(boomList.begin(), boomList.end(), index) != boomList.end()) {
        // The whole board is shut while the lose flow is up; a retry deals the new grid before it
        // opens the chips again.
        ChangeBtnState(false);
        chip->ShowWarnMark();
        ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                          engine::Guard(this,
                                        [this] {
                                            InitGame();
                                            ChangeBtnState(true);
                                        }),
                          engine::Guard(this, [this] {
                              // Over for this visit; the task is not failed.
                              haveWin = true;
                              if (BaseGamePanel* p = panel.Get()) p->HideSkip();
                          }));
        return;
    }
    // Shut as it is counted, so a repeated tap on the same chip cannot raise rightTimes twice.
    chip->ChangeBtnState(false);
    chip->ShowNearBoomNumber();
    // 16 chips less 4 mines make 12: the eleventh safe tap returns here, the twelfth goes on to
    // the win.
    if (++rightTimes < kChips - kMines) return;
    ChangeBtnState(false);
    haveWin = true;
    if (BaseGamePanel* p = panel.Get()) p->HideSkip();
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { Win(); }));
}

void AT_TaskBase_TWWYJ_AH::SkipGame() {
    if (haveWin) return;
    // Set before the win display rather than in Win, so a second skip or a late tap already finds
    // the game over.
    haveWin = true;
    ChangeBtnState(false);
    for (auto& h : chips) {
        AT_TaskBase_TWWYJ_Chip_AH* chip = h.Get();
        // Relies on the id given by InitGameWith. Mines stay unmarked, and rightTimes is not
        // touched.
        if (chip && std::find(boomList.begin(), boomList.end(), chip->id) == boomList.end())
            chip->ShowNearBoomNumber();
    }
    if (BaseGamePanel* p = panel.Get()) p->HideSkip();
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { Win(); }));
}

void AT_TaskBase_TWWYJ_AH::Win() {
    haveWin = true;
    BaseGamePanel* p = panel.Get();
    if (p) p->HideSkip();
    // With the slot already finished no souvenir is shown, so nothing has to hold the panel open:
    // it closes at once and its trigger stops taking taps.
    if (ahsteps::SlotFinished(achievementID)) {
        if (p) p->CloseWindow();
        if (AT_IssueTask_XZSJQ_AH* next = task.Get()) next->ShowTrigger();
        SetTriggerState(false);
        return;
    }
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
    // The next trigger is revealed with the win itself and does not wait for the souvenir to be
    // taken.
    if (AT_IssueTask_XZSJQ_AH* next = task.Get()) next->ShowTrigger();
    // The souvenir lies over the open panel: it stays shut until it is taken.
    ShowCloseControl(false);
    if (p) p->SetCloseLocked(true);
}

void AT_TaskBase_TWWYJ_AH::ShowCloseControl(bool shown) {
    if (BaseGamePanel* p = panel.Get()) nodesteps::SetShown(p->obj_Close, shown);
}

void AT_TaskBase_TWWYJ_AH::TaskGot() {
    AT_TaskBase::TaskGot();
    // Taken or refused by a full bar, the player may leave (and free a slot);
    // a refused souvenir stays for a later tap.
    if (BaseGamePanel* p = panel.Get()) p->SetCloseLocked(false);
    ShowCloseControl(true);
    // A refused souvenir leaves the achievement unfinished, so the trigger stays tappable and the
    // player can come back for it.
    if (GetAchieveIsFinish()) SetTriggerState(false);
}

void AT_TaskBase_TWWYJ_AH::SetTriggerState(bool isOpen) {
    if (::ElementContent* t = trigger.Get()) t->SetBoxState(isOpen);
}

QV_COMPONENT(AT_TaskBase_TWWYJ_AH);
