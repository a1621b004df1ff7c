/*
 * Runs the knife grid, where taps swap the knife types of two cells while the cells themselves
 * stay put. InitPanel deals gameData and sorts the cells into rows and columns, ClickItemOfIndex
 * makes the swaps, and CheckResult judges every line and sets its marker. A solved grid and a skip
 * both set isOk, which blocks further taps, and go on to Win. AttachTask supplies the task that
 * Win reports to.
 */
#include "cities/NMG/TC_Game1_MengGuDao_NMG.h"

#include <string>
#include <utility>

#include "cities/NMG/AT_BaseTask_MGD_NMG.h"
#include "cities/NMG/MengGuDao_Item.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game1_MengGuDao_NMG::Describe(engine::Fields<TC_Game1_MengGuDao_NMG>& f) {
    using T = TC_Game1_MengGuDao_NMG;
    f.Base<BaseGamePanel>();
    f.Field("game_Object", &T::game_Object);
    f.Field("points", &T::points);
    f.Field("pointsSP", &T::pointsSP);
    f.Field("skip_Button", &T::skip_Button);
}

TC_Game1_MengGuDao_NMG::TC_Game1_MengGuDao_NMG() {
    defaultSlot = 1;
}

using engine::Log;

// A line is right with at most three knives of type 0, at most three others and no three equal
// neighbours; six cells therefore split three and three. 0 0 1 0 1 1 passes, 0 0 0 1 1 1 fails on
// its run, and 0 0 1 0 0 1 fails with four zeros.
bool TC_Game1_MengGuDao_NMG::LineIsRight(const std::array<int, kSize>& line) {
    int zeros = 0;
    int others = 0;
    int run = 0;
    bool runOfThree = false;
    for (int i = 0; i < kSize; ++i) {
        (line[i] == 0 ? zeros : others) += 1;
        run = i > 0 && line[i] == line[i - 1] ? run + 1 : 1;
        if (run >= 3) runOfThree = true;
    }
    return !runOfThree && zeros < 4 && others < 4;
}

// Index -1, meaning nothing selected, gives nullptr like any other index off the grid.
MengGuDao_Item* TC_Game1_MengGuDao_NMG::Cell(int k) const {
    engine::Node* grid = game_Object.Get();
    engine::Node* n = grid && k >= 0 && k < grid->ChildCount() ? grid->GetChild(k) : nullptr;
    return n ? n->GetComponent<MengGuDao_Item>() : nullptr;
}

AT_TaskBase* TC_Game1_MengGuDao_NMG::PanelTask() const {
    return taskComp.Get();
}

void TC_Game1_MengGuDao_NMG::AttachTask(AT_TaskBase& task) {
    // A task of another type leaves the handle null; Win then logs an error instead of reporting
    // success.
    taskComp = dynamic_cast<AT_BaseTask_MGD_NMG*>(&task);
    _isSucc = false;
}

void TC_Game1_MengGuDao_NMG::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isOpen_ = true;
    // Offered at every opening while the grid is unsolved.
    if (!_isSucc && !isOk) OfferSkip(true);
}

void TC_Game1_MengGuDao_NMG::InitPanel() {
    nodesteps::SetShown(skip_Button, !_isSucc);
    BaseGamePanel::InitPanel();
    // An already won grid shows the solution and gets no click handlers.
    if (_isSucc) {
        AutoFindHole();
        return;
    }
    if (isOk) return;
    engine::Node* grid = game_Object.Get();
    if (!grid || grid->ChildCount() != kSize * kSize)
        Log::Error("TC_Game1_MengGuDao_NMG: 刀格应有36格，实际" +
                   std::to_string(grid ? grid->ChildCount() : 0) + "格");
    // Cells count row by row: with six to a row, k = 15 is row 2, column 3. Going up in k fills
    // each row from the left and each column from the top, the neighbour order LineIsRight depends
    // on.
    for (int k = 0; k < kSize * kSize; ++k) {
        MengGuDao_Item* cell = Cell(k);
        if (!cell) continue;
        const int r = k / kSize;
        const int c = k % kSize;
        rows_dic[r].push_back(cell);
        cols_dic[c].push_back(cell);
        cell->SetKnifeType(gameData[r][c]);
        // Without a handler these cells can be neither selected nor swapped, so they keep their
        // types from gameData until a skip.
        if (c == 0) continue;  // the fixed column
        if (auto* b = cell->GetNode()->GetComponent<engine::Button>())
            b->Clicked().Add(engine::Guard(this, [this, k] { ClickItemOfIndex(k); }));
        else
            Log::Error("TC_Game1_MengGuDao_NMG: 刀格没有按钮 " + std::to_string(k));
    }
}

void TC_Game1_MengGuDao_NMG::CloseWindow() {
    if (IsCloseLocked()) return;
    isOpen_ = false;
    BaseGamePanel::CloseWindow();
}

// The first tap selects and the second swaps with any other tappable cell, however far away. A
// second tap on the same cell only drops the selection.
void TC_Game1_MengGuDao_NMG::ClickItemOfIndex(int clickIdx) {
    if (isOk) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio(kClickSound);
    MengGuDao_Item* tapped = Cell(clickIdx);
    if (!tapped) return;
    if (selectIdx < 0) {
        selectIdx = clickIdx;
        tapped->ChangeState(true);
        tapped->GetNode()->SetLocalScale({kSelectedScale, kSelectedScale, kSelectedScale});
        return;
    }
    MengGuDao_Item* selected = Cell(selectIdx);
    const bool same = selectIdx == clickIdx;
    // Cleared before any return below, so the next tap starts a new pair.
    selectIdx = -1;
    if (selected) {
        selected->GetNode()->SetLocalScale({1, 1, 1});
        selected->ChangeState(false);
    }
    if (same || !selected) return;
    const int t = selected->KnifeType();
    // SetKnifeType also redraws the cell, so the pictures follow the types.
    selected->SetKnifeType(tapped->KnifeType());
    tapped->SetKnifeType(t);
    CheckResult();
}

// Picture 1 marks a right line and picture 0 a wrong one; a missing marker or picture is skipped.
void TC_Game1_MengGuDao_NMG::SetMarker(int j, bool right) {
    engine::Node* markers = points.Get();
    engine::Node* n = markers && j < markers->ChildCount() ? markers->GetChild(j) : nullptr;
    engine::Image* img = n ? n->GetComponent<engine::Image>() : nullptr;
    const size_t pic = right ? 1 : 0;
    if (img && pic < pointsSP.size()) img->SetSprite(pointsSP[pic]);
}

void TC_Game1_MengGuDao_NMG::CheckResult() {
    bool allRight = true;
    // The loop does not stop at a wrong line, since every marker has to be refreshed after a swap.
    for (int j = 0; j < kLines; ++j) {
        // Rows come first, then columns: with six rows, j = 7 reads column 1.
        const auto& cells = j < kSize ? rows_dic[j] : cols_dic[j - kSize];
        std::array<int, kSize> line{};
        bool whole = static_cast<int>(cells.size()) == kSize;
        for (int i = 0; whole && i < kSize; ++i) {
            const MengGuDao_Item* cell = cells[i].Get();
            if (!cell)
                whole = false;
            else
                line[i] = cell->KnifeType();
        }
        // A damaged grid cannot be won by taps; the skip still solves it.
        const bool right = whole && LineIsRight(line);
        SetMarker(j, right);
        allRight = allRight && right;
    }
    if (!allRight) return;
    // Set before the pop-up, so that taps from here on change nothing.
    isOk = true;
    HideSkip();
    Win();
}

void TC_Game1_MengGuDao_NMG::SkipGame() {
    // Puts the normal picture back; the selected cell's scale is reset by AutoFindHole.
    if (MengGuDao_Item* selected = Cell(selectIdx)) selected->ChangeState(false);
    selectIdx = -1;
    AutoFindHole();
    isOk = true;
    HideSkip();
    Win();
}

// Writes the solution into every cell, the fixed column included.
void TC_Game1_MengGuDao_NMG::AutoFindHole() {
    for (int k = 0; k < kSize * kSize; ++k) {
        MengGuDao_Item* cell = Cell(k);
        if (!cell) continue;
        cell->SetKnifeType(completeData[k / kSize][k % kSize]);
        cell->GetNode()->SetLocalScale({1, 1, 1});
    }
    // The markers are set directly, without CheckResult, because the row and column lists are not
    // filled when InitPanel opens a won grid.
    for (int j = 0; j < kLines; ++j) SetMarker(j, true);
}

// Once the pop-up is done the panel closes, if it is still open, and only then does the task hear
// of the success.
void TC_Game1_MengGuDao_NMG::Win() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (isOpen_) CloseWindow();
                            if (AT_BaseTask_MGD_NMG* task = taskComp.Get())
                                task->TaskSuccess();
                            else
                                Log::Error("TC_Game1_MengGuDao_NMG: 没有蒙古刀任务");
                        }));
}

QV_COMPONENT(TC_Game1_MengGuDao_NMG);
