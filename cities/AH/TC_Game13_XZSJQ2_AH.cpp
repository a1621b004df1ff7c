/*
 * Plays a puzzle in which pieces are stepped across a lattice, one after another, until each sits
 * on its target cell. InitGame draws random start cells; a direction press changes the cell in
 * teleState, slides the node after it and has JudgeWin compare after a delay. A match brings on
 * the next piece, the last one leads to Succeed, and SkipGame moves the pieces to their targets by
 * itself. Presses count only while the task is live and solved_ is false. OpenWindow and
 * CloseWindow handle the window around the puzzle and leave its state alone.
 */
#include "cities/AH/TC_Game13_XZSJQ2_AH.h"

#include "cities/AH/AHSteps.h"
#include "cities/AH/AT_IssueTask_XZSJQ_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

namespace tw = engine::tween;

namespace {

// Per piece, per lattice index: (x of that column, y of that row).
constexpr float kLattice[4][5][2] = {
    {{-114, 114}, {-57, 57}, {0, 0}, {57, -57}, {114, -114}},
    {{-22, 22}, {-11, 11}, {0, 0}, {11, -11}, {22, -22}},
    {{-14, 14}, {-7, 7}, {0, 0}, {7, -7}, {14, -14}},
    {{-12, 29}, {-6, 15}, {0, 0}, {6, -15}, {12, -29}},
};
// Target (column, row) of each piece, in the order they are played.
constexpr std::pair<int, int> kTargets[4] = {{2, 2}, {1, 2}, {2, 0}, {1, 0}};

}  // namespace

void TC_Game13_XZSJQ2_AH::Describe(engine::Fields<TC_Game13_XZSJQ2_AH>& f) {
    using T = TC_Game13_XZSJQ2_AH;
    f.Field("obj_Main", &T::obj_Main);
    f.Field("obj_Zhezhao", &T::obj_Zhezhao);
    f.Field("obj_Close", &T::obj_Close);
    f.Field("teles", &T::teles);
    f.Field("direcBtns", &T::direcBtns);
    f.Field("people", &T::people);
    f.Field("skipButton", &T::skipButton);
    f.Field("closeButton", &T::closeButton);
    f.Field("task", &T::task);
    f.Method("CloseWindow", &T::CloseWindow);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

engine::Vec3 TC_Game13_XZSJQ2_AH::LatticePosition(int piece, Cell cell) {
    if (piece < 0 || piece >= kPieces) return {0, 0, 0};
    const auto& p = kLattice[piece];
    // Column and row are looked up separately: piece 3 at cell {1, 0} takes x from entry 1 and y
    // from entry 0, giving (-6, 29). The cell isn't checked here, so it must stay within the five
    // entries.
    return {p[cell.first][0], p[cell.second][1], 0};
}

TC_Game13_XZSJQ2_AH::Cell TC_Game13_XZSJQ2_AH::Moved(Cell cell, int dir) {
    // Directions 0 and 2 step the row, 1 and 3 the column. Row 0 has the largest y, so direction 0
    // moves towards larger y. A step over the edge returns the same cell: {0, 3} with direction 1
    // stays {0, 3}.
    auto [x, y] = cell;
    switch (dir) {
        case 0:
            y = y > 0 ? y - 1 : y;
            break;
        case 1:
            x = x > 0 ? x - 1 : x;
            break;
        case 2:
            y = y < kSize - 1 ? y + 1 : y;
            break;
        case 3:
            x = x < kSize - 1 ? x + 1 : x;
            break;
        default:
            break;
    }
    return {x, y};
}

TC_Game13_XZSJQ2_AH::Cell TC_Game13_XZSJQ2_AH::Target(int round) {
    return round >= 0 && round < kPieces ? kTargets[round] : Cell{2, 2};
}

void TC_Game13_XZSJQ2_AH::OnCreate() {
    if (AT_IssueTask_XZSJQ_AH* t = task.Get())
        t->onSouvenirTaken = engine::Guard(this, [this] { ShowCloseButton(); });
}

bool TC_Game13_XZSJQ2_AH::Live() const {
    const AT_IssueTask_XZSJQ_AH* t = task.Get();
    return t && t->IsTaskLive();
}

void TC_Game13_XZSJQ2_AH::InitGame() {
    const int r1 = engine::Random::Int(0, kSize);
    const int r2 = engine::Random::Int(0, kSize);
    const int r3 = engine::Random::Int(0, kSize);
    const int r4 = engine::Random::Int(0, kSize);
    // Four numbers make eight coordinates, so pieces 0 and 3 start mirrored, as do 1 and 2:
    // drawing 0, 1, 2, 3 gives {3, 0}, {2, 1}, {1, 2}, {0, 3}.
    InitGameWith({Cell{r4, r1}, Cell{r3, r2}, Cell{r2, r3}, Cell{r1, r4}});
}

void TC_Game13_XZSJQ2_AH::InitGameWith(const std::array<Cell, kPieces>& start) {
    // Stored first, because Place reads the cell from here.
    teleState = start;
    for (int i = 0; i < kPieces; ++i) {
        Place(i);
        nodesteps::SetShown(teles, i, i == 0);
    }
    // The presses are bound on the first layout only, so laying out again doesn't bind them a
    // second time.
    if (!bound_) {
        bound_ = true;
        nodesteps::BindPresses(direcBtns, this, [this](int d) { ClickDirection(d); });
    }
    rightTimes = roundTimes = nowChoose = 0;
    solved_ = false;
    ChangeBtnState(true);
}

void TC_Game13_XZSJQ2_AH::Place(int piece) {
    if (engine::Node* n = nodesteps::At(teles, piece))
        n->SetLocalPosition(LatticePosition(piece, teleState[static_cast<size_t>(piece)]));
}

void TC_Game13_XZSJQ2_AH::ClickDirection(int dir) {
    if (solved_ || !Live()) return;
    if (engine::Button* b = nodesteps::At(direcBtns, dir)) {
        engine::Node* n = b->GetNode();
        tw::ScaleTo(n, 0.9f, 0.2f).OnComplete(engine::Guard(b, [n] {
            n->SetLocalScale({1, 1, 1});
        }));
    }
    Cell& cell = teleState[static_cast<size_t>(nowChoose)];
    const Cell next = Moved(cell, dir);
    if (next != cell) {
        // The cell changes at once while the node is still sliding, so a quick second press steps
        // on from the new cell.
        cell = next;
        if (engine::Node* n = nodesteps::At(teles, nowChoose))
            tw::LocalMoveTo(n, LatticePosition(nowChoose, cell), kMoveSeconds);
    }
    // Judged even when the edge stopped the move: piece 2 starting on its target {2, 0} is
    // accepted after a press in direction 0.
    PXUtils::TimeTween(kJudgeDelay, {}, engine::Guard(this, [this] { JudgeWin(); }))
        .SetTarget(this);
}

void TC_Game13_XZSJQ2_AH::JudgeWin() {
    if (solved_ || !Live() || roundTimes >= kPieces) return;
    const Cell cell = teleState[static_cast<size_t>(nowChoose)];
    const Cell want = Target(roundTimes);
    // Each matching axis counts 1: cell {2, 1} against {2, 2} gives 1 and fails; 2 means both fit.
    rightTimes = (cell.first == want.first) + (cell.second == want.second);
    if (rightTimes < 2) {
        rightTimes = 0;
        return;
    }
    // Locked until the next piece is shown half a second later; after the last piece nothing here
    // unlocks them.
    ChangeBtnState(false);
    rightTimes = 0;
    if (roundTimes < kPieces - 1) {
        // roundTimes picks the target and nowChoose the piece, so they must move on together.
        roundTimes += 1;
        nowChoose = roundTimes;
        PXUtils::TimeTween(0.5f, {},
                           engine::Guard(this,
                                         [this] {
                                             // If the task ended in that half second, the next
                                             // piece stays hidden and the buttons locked.
                                             if (!Live()) return;
                                             nodesteps::SetShown(teles, nowChoose, true);
                                             ChangeBtnState(true);
                                         }))
            .SetTarget(this);
        return;
    }
    Succeed();
}

void TC_Game13_XZSJQ2_AH::Succeed() {
    solved_ = true;
    if (engine::Button* skip = nodesteps::ButtonOf(skipButton)) skip->SetInteractable(false);
    AT_IssueTask_XZSJQ_AH* t = task.Get();
    panelsteps::ShowWin(t ? t->achievementID : 13, engine::Guard(this, [this] {
                            nodesteps::SetShown(closeButton, false);
                            CloseWindow();
                            // The task is fetched again, as it may have ended while the pop-up was
                            // open; one that is already over isn't completed again.
                            if (AT_IssueTask_XZSJQ_AH* done = task.Get();
                                done && !done->IsTaskOver())
                                done->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game13_XZSJQ2_AH::OnClickSkipButton() {
    AT_IssueTask_XZSJQ_AH* t = task.Get();
    TapSkipButton(
        *this, skipRules_, panelsteps::SkipAdvID(t ? t->achievementID : 13), skipButton.Get(),
        [this] { return !solved_ && Live(); }, engine::Guard(this, [this] { SkipGame(); }));
}

void TC_Game13_XZSJQ2_AH::SkipGame() {
    // Set first, so later presses and judgements still waiting return early.
    solved_ = true;
    nodesteps::SetShown(skipButton, false);
    ChangeBtnState(false);
    for (int i = 0; i < kPieces; ++i) {
        engine::Node* n = nodesteps::At(teles, i);
        if (!n) continue;
        // Pieces whose round hadn't come are still hidden; they are shown so the solved layout is
        // complete.
        n->SetActive(true);
        teleState[static_cast<size_t>(i)] = Target(i);
        tw::LocalMoveTo(n, LatticePosition(i, Target(i)), 1.0f);
    }
    // Waits as long as the slide above, so the win appears once the pieces have arrived.
    PXUtils::TimeTween(1.0f, {},
                       engine::Guard(this,
                                     [this] {
                                         AT_IssueTask_XZSJQ_AH* t = task.Get();
                                         panelsteps::ShowWin(
                                             t ? t->achievementID : 13, engine::Guard(this, [this] {
                                                 CloseWindow();
                                                 nodesteps::SetShown(closeButton, false);
                                                 if (AT_IssueTask_XZSJQ_AH* done = task.Get();
                                                     done && !done->IsTaskOver())
                                                     done->CompleteTask({0, 0, 0});
                                             }));
                                     }))
        .SetTarget(this);
}

void TC_Game13_XZSJQ2_AH::OpenWindow(std::function<void()> ac) {
    // A second call while open is ignored, and its action with it.
    if (isOpen) return;
    isOpen = true;
    if (AT_IssueTask_XZSJQ_AH* t = task.Get()) t->EndTriggerChat();
    nodesteps::SetShown(obj_Close, false);
    closeAc = std::move(ac);
    nodesteps::SetShown(obj_Zhezhao, true);
    engine::Node* body = obj_Main.Get();
    // Runs when the pop-in ends, so obj_Close stays hidden while the window is still growing.
    // Without a body node it runs at once.
    auto shown = engine::Guard(this, [this] {
        nodesteps::SetShown(obj_Close, true);
        nodesteps::SetShown(people, false);
        nodesteps::SetShown(skipButton, !solved_ && Live());
    });
    if (!body) {
        shown();
        return;
    }
    body->SetActive(true);
    body->SetLocalScale({0, 0, 0});
    tw::ScaleTo(body, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack).OnComplete(shown);
}

void TC_Game13_XZSJQ2_AH::CloseWindow() {
    if (!isOpen) return;
    isOpen = false;
    nodesteps::SetShown(obj_Close, false);
    nodesteps::SetShown(skipButton, false);
    auto closed = engine::Guard(this, [this] {
        if (closeAc) {
            // Taken out and cleared before the call, so the action runs once per opening even if
            // it leads back here.
            auto ac = std::move(closeAc);
            closeAc = {};
            ac();
        }
        nodesteps::SetShown(obj_Main, false);
        nodesteps::SetShown(obj_Zhezhao, false);
        nodesteps::SetShown(people, true);
    });
    if (engine::Node* body = obj_Main.Get())
        tw::ScaleTo(body, 0.0f, kPopSeconds).SetEase(engine::Ease::InBack).OnComplete(closed);
    else
        closed();
}

void TC_Game13_XZSJQ2_AH::ShowCloseButton() {
    nodesteps::SetShown(closeButton, true);
}

void TC_Game13_XZSJQ2_AH::ChangeBtnState(bool on) {
    ahsteps::SetPressable(direcBtns, on);
}

QV_COMPONENT(TC_Game13_XZSJQ2_AH);
