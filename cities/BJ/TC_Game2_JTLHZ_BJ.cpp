/*
 * Plays a puzzle of three rows of four tiles, solved when equal tile numbers stand in the same
 * column in every row. InitGame records the home positions and shuffles each row, and ClickLine
 * picks a tile, swaps it with a second one of its row and tests the result. The check arrays hold
 * the logical state and the node positions follow them, so the two must change together. Solving
 * and skipping both call Solved at once, then show the win pop-up, which leads to GameOver.
 */
#include "cities/BJ/TC_Game2_JTLHZ_BJ.h"

#include <utility>

#include "cities/BJ/AT_IssueTask_JTL_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

void TC_Game2_JTLHZ_BJ::Describe(engine::Fields<TC_Game2_JTLHZ_BJ>& f) {
    using T = TC_Game2_JTLHZ_BJ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_JTL_BJ", &T::aT_IssueTask_JTL_BJ);
    f.Field("lineOne", &T::lineOne);
    f.Field("lineTwo", &T::lineTwo);
    f.Field("lineThree", &T::lineThree);
    f.Field("gameover", &T::gameover);
    f.Field("skipButton", &T::skipButton);
}

// Gives the row-independent code one view of the separately named members. The pointers refer to
// the panel's own fields, so writes through a Row change the panel. Any r other than 0 or 1 yields
// the third row.
TC_Game2_JTLHZ_BJ::Row TC_Game2_JTLHZ_BJ::RowAt(int r) {
    if (r == 0)
        return {
            &lineOne,  &lineOnePos, &checkArrayOne, &alreadyOneOnChecked1, &alreadyOnCheckedIndex1,
            kPickScale};
    if (r == 1)
        return {
            &lineTwo,  &lineTwoPos, &checkArrayTwo, &alreadyOneOnChecked2, &alreadyOnCheckedIndex2,
            kPickScale};
    return {&lineThree,
            &lineThreePos,
            &checkArrayThree,
            &alreadyOneOnChecked3,
            &alreadyOnCheckedIndex3,
            kPickScaleRowThree};
}

engine::Node* TC_Game2_JTLHZ_BJ::Tile(int r, int i) {
    std::vector<engine::Handle<engine::Node>>& tiles = *RowAt(r).tiles;
    if (i < 0 || i >= static_cast<int>(tiles.size())) return nullptr;
    return tiles[static_cast<size_t>(i)].Get();
}

AT_TaskBase* TC_Game2_JTLHZ_BJ::PanelTask() const {
    return aT_IssueTask_JTL_BJ.Get();
}

void TC_Game2_JTLHZ_BJ::OnStart() {
    BaseGamePanel::OnStart();
    // r and i are captured by value, so a button keeps its tile number wherever the tile is moved
    // later.
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kTiles; ++i)
            if (engine::Node* tile = Tile(r, i))
                if (auto* b = tile->GetComponent<engine::Button>())
                    b->Clicked().Add(engine::Guard(this, [this, r, i] { ClickLine(r, i); }));
    InitGame();
}

void TC_Game2_JTLHZ_BJ::InitGame() {
    if (static_cast<int>(lineOne.size()) < kTiles || static_cast<int>(lineTwo.size()) < kTiles ||
        static_cast<int>(lineThree.size()) < kTiles)
        engine::Log::Error("TC_Game2_JTLHZ_BJ: 每行需要4块");
    // All home positions have to be stored before the first PlaceRow, because tile i is moved to
    // the home x of another tile.
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kTiles; ++i)
            if (engine::Node* tile = Tile(r, i))
                (*RowAt(r).pos)[static_cast<size_t>(i)] = tile->LocalPosition();
    std::array<int, kTiles> order{0, 1, 2, 3};
    for (int r = 0; r < kRows; ++r) {
        // The shuffle goes on from the previous row's order.
        for (int b = 0; b < kTiles; ++b)
            std::swap(order[static_cast<size_t>(b)],
                      order[static_cast<size_t>(engine::Random::Int(0, kTiles))]);
        PlaceRow(r, order);
    }
    // If the shuffles happen to agree, one swap in the first row breaks the match, so the puzzle
    // does not start solved.
    if (JudgeResult()) SwapTiles(0, 0, 1);
}

void TC_Game2_JTLHZ_BJ::PlaceRow(int r, const std::array<int, kTiles>& order) {
    Row row = RowAt(r);
    for (int i = 0; i < kTiles; ++i) {
        // order maps a tile to its place: order {2, 0, 1, 3} puts tile 0 at the home x of tile 2.
        // The place is recorded even when the tile's node is missing.
        const int at = order[static_cast<size_t>(i)];
        (*row.check)[static_cast<size_t>(i)] = at;
        if (engine::Node* tile = Tile(r, i)) {
            const engine::Vec3 p = tile->LocalPosition();
            tile->SetLocalPosition({(*row.pos)[static_cast<size_t>(at)].x, p.y, 0});
        }
    }
}

// Only x changes hands and each tile keeps its own y. The places are swapped before the node test,
// so the logical state stays right without nodes.
void TC_Game2_JTLHZ_BJ::SwapTiles(int r, int i, int j) {
    Row row = RowAt(r);
    std::swap((*row.check)[static_cast<size_t>(i)], (*row.check)[static_cast<size_t>(j)]);
    engine::Node* a = Tile(r, i);
    engine::Node* b = Tile(r, j);
    if (!a || !b) return;
    const engine::Vec3 pa = a->LocalPosition();
    const engine::Vec3 pb = b->LocalPosition();
    a->SetLocalPosition({pb.x, pa.y, 0});
    b->SetLocalPosition({pa.x, pb.y, 0});
}

// Compares the rows with each other, not with the home order: three rows of {2, 0, 1, 3} are
// solved although tile 0 is not at place 0.
bool TC_Game2_JTLHZ_BJ::JudgeResult() const {
    for (int i = 0; i < kTiles; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (checkArrayOne[k] != checkArrayTwo[k] || checkArrayOne[k] != checkArrayThree[k])
            return false;
    }
    return true;
}

// Does nothing without a pick, so callers may use it on any row.
void TC_Game2_JTLHZ_BJ::Recover(int r) {
    Row row = RowAt(r);
    if (!*row.picked) return;
    *row.picked = false;
    if (engine::Node* tile = Tile(r, *row.pickedIndex)) tile->SetLocalScale({1, 1, 1});
}

void TC_Game2_JTLHZ_BJ::ClickLine(int r, int index) {
    if (isSolved || index < 0 || index >= kTiles) return;
    Row row = RowAt(r);
    if (*row.picked) {
        // Read before Recover ends the pick. Clicking the picked tile again just drops it, while
        // another tile of the row swaps with it: places {1, 0, 2, 3} become {0, 1, 2, 3} after
        // clicks on tiles 0 and 1.
        const int picked = *row.pickedIndex;
        Recover(r);
        if (picked != index) SwapTiles(r, picked, index);
    } else {
        *row.picked = true;
        *row.pickedIndex = index;
        if (engine::Node* tile = Tile(r, index))
            tile->SetLocalScale({row.pickScale, row.pickScale, 1});
        // A new pick drops those of the other rows, so at most one tile is enlarged in the whole
        // panel.
        for (int other = 0; other < kRows; ++other)
            if (other != r) Recover(other);
    }
    if (!JudgeResult()) return;
    // Blocks further clicks while the pop-up is open, which could otherwise undo the order or
    // solve it twice.
    isSolved = true;
    HideSkip();
    Solved();
    panelsteps::ShowWin(-1, engine::Guard(this, [this] { GameOver(); }));
}

// Recorded before the pop-up is confirmed, so the step counts as done even if the window is closed
// early.
void TC_Game2_JTLHZ_BJ::Solved() {
    if (AT_IssueTask_JTL_BJ* t = aT_IssueTask_JTL_BJ.Get()) t->tcOver[0] = true;
    if (engine::Node* over = gameover.Get()) over->SetActive(true);
}

void TC_Game2_JTLHZ_BJ::GameOver() {
    CloseWindow();
    AT_IssueTask_JTL_BJ* t = aT_IssueTask_JTL_BJ.Get();
    // A task that timed out meanwhile has no next step to announce.
    if (t && !t->taskIsFail && !t->IsTaskOver()) t->ReShow(0);
}

void TC_Game2_JTLHZ_BJ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isInOpen = true;
    // A solved panel may be opened again but offers no skip. The arrangement is not reset on
    // closing, so an unsolved one is found as it was left.
    if (!isSolved) OfferSkip(true);
}

void TC_Game2_JTLHZ_BJ::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isInOpen = false;
}

void TC_Game2_JTLHZ_BJ::OnTaskTimeOut() {
    if (isInOpen) CloseWindow();
}

void TC_Game2_JTLHZ_BJ::SkipGame() {
    if (isSolved) return;  // solved while the ad played
    isSolved = true;
    HideSkip();
    // Puts every tile on its full home position and writes the matching places, which gives all
    // rows {0, 1, 2, 3}. The pick is dropped first so that no tile stays enlarged.
    for (int r = 0; r < kRows; ++r) {
        Recover(r);
        Row row = RowAt(r);
        for (int i = 0; i < kTiles; ++i) {
            (*row.check)[static_cast<size_t>(i)] = i;
            if (engine::Node* tile = Tile(r, i))
                tile->SetLocalPosition((*row.pos)[static_cast<size_t>(i)]);
        }
    }
    Solved();
    // Solved has already run; only the pop-up, and with it GameOver, waits for the delay.
    PXUtils::TimeTween(
        kSkipWinDelay, {},
        engine::Guard(
            this, [this] { panelsteps::ShowWin(-1, engine::Guard(this, [this] { GameOver(); })); }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game2_JTLHZ_BJ);
