/*
 * Plays the merge board from the first tap to a win, a dead end or a skip. AttachTask must have
 * built the neighbour lists before a merge can happen; each tap then goes through ClickItem, which
 * selects, deselects, moves the selection or merges. After a merge short of the top,
 * CheckCanSynthesis looks for a remaining pair and otherwise opens the failure flow, which
 * restarts the board or fails the task. isComplete closes the board to taps, and selectIdx is -1
 * while nothing is selected.
 */
#include "cities/HGSPB/TC_Game0_XiangShui_HGSPB.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cities/HGSPB/AT_BaseTask_XS_HGSPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC_Game0_XiangShui_HGSPB::Describe(engine::Fields<TC_Game0_XiangShui_HGSPB>& f) {
    using T = TC_Game0_XiangShui_HGSPB;
    f.Base<BaseGamePanel>();
    f.Field("content", &T::content);
    f.Field("skip_button", &T::skip_button);
}

TC_Game0_XiangShui_HGSPB::TC_Game0_XiangShui_HGSPB() {
    defaultSlot = kSlot;
}

using engine::Log;

void TC_Game0_XiangShui_HGSPB::AttachTask(AT_TaskBase& task) {
    taskComp = &task;
    // Replaces the old lists, so attaching a second time does not double the neighbours.
    adjacentList.assign(kPieces, {});
    // Drops the -1 fillers: piece 0's {1, 4, -1, -1} becomes {1, 4}.
    for (int i = 0; i < kPieces; ++i)
        for (int n : adjacentItems[i])
            if (n >= 0) adjacentList[i].push_back(n);
}

void TC_Game0_XiangShui_HGSPB::InitData() {
    selectIdx = -1;
    for (int i = 0; i < kPieces; ++i) {
        Game0_XiangShui_Item* p = Piece(i);
        if (!p) continue;
        p->SetPicType(0);
        p->GetNode()->SetActive(true);
        SetScale(i, kRestScale);
    }
}

Game0_XiangShui_Item* TC_Game0_XiangShui_HGSPB::Piece(int i) const {
    engine::Node* board = content.Get();
    // Null also for an index past the children, so callers can loop to kPieces on a short board.
    if (!board || i < 0 || i >= board->ChildCount()) return nullptr;
    return board->GetChild(i)->GetComponent<Game0_XiangShui_Item>();
}

bool TC_Game0_XiangShui_HGSPB::PieceShown(int i) const {
    Game0_XiangShui_Item* p = Piece(i);
    return p && p->GetNode()->ActiveSelf();
}

void TC_Game0_XiangShui_HGSPB::SetScale(int i, float s) const {
    if (Game0_XiangShui_Item* p = Piece(i)) p->GetNode()->SetLocalScale({s, s, s});
}

void TC_Game0_XiangShui_HGSPB::OnStart() {
    BaseGamePanel::OnStart();
    engine::Node* board = content.Get();
    if (!board) {
        Log::Error("TC_Game0_XiangShui_HGSPB: 没有设置棋盘");
        return;
    }
    if (board->ChildCount() != kPieces)
        Log::Error("TC_Game0_XiangShui_HGSPB: 棋子数量应为16，实际" +
                   std::to_string(board->ChildCount()));
    // A done slot leaves the pieces unwired, so taps on them never reach ClickItem.
    if (AT_BaseTask_XS_HGSPB::SlotDone()) return;
    for (int i = 0; i < board->ChildCount(); ++i) {
        auto* b = board->GetChild(i)->GetComponent<engine::Button>();
        if (!b) {
            Log::Error("TC_Game0_XiangShui_HGSPB: 棋子" + std::to_string(i) + "没有按钮");
            continue;
        }
        b->Clicked().Add(engine::Guard(this, [this, i] { ClickItem(i); }));
    }
}

void TC_Game0_XiangShui_HGSPB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // A finished board offers no skip: a second one would win twice.
    if (!isComplete) OfferSkip(true);
}

bool TC_Game0_XiangShui_HGSPB::AreNeighbours(int a, int b) const {
    // The lists are empty until AttachTask, and until then no two pieces count as neighbours.
    if (a < 0 || a >= static_cast<int>(adjacentList.size())) return false;
    const std::vector<int>& n = adjacentList[a];
    return std::find(n.begin(), n.end(), b) != n.end();
}

void TC_Game0_XiangShui_HGSPB::Select(int i) {
    selectIdx = i;
    SetScale(i, kSelectScale);
}

// On a fresh board, tap 0 and then 1: piece 0 disappears and 1 becomes type 1. Now tap 1 and then
// 2: the types differ (1 and 0), so nothing merges and 2 is the selected piece.
void TC_Game0_XiangShui_HGSPB::ClickItem(int idx) {
    if (isComplete) return;
    Game0_XiangShui_Item* tapped = Piece(idx);
    if (!tapped || !tapped->GetNode()->ActiveSelf()) return;
    if (selectIdx < 0) {
        Select(idx);
        return;
    }
    if (selectIdx == idx) {
        SetScale(idx, kRestScale);
        selectIdx = -1;
        return;
    }
    const int from = selectIdx;
    SetScale(from, kRestScale);
    Game0_XiangShui_Item* selected = Piece(from);
    // A tap that cannot merge makes the tapped piece the new selection instead of clearing it.
    if (!selected || !AreNeighbours(from, idx) || selected->PicType() != tapped->PicType()) {
        Select(idx);
        return;
    }
    selected->GetNode()->SetActive(false);
    selectIdx = -1;
    // Each merge doubles what a piece stands for: 1, 2, 4 and 8 starting pieces for types 0 to 3.
    // Two of type 3 therefore take in all sixteen, and the board is empty after the win.
    if (tapped->PicType() >= kTopType) {
        HideSkip();
        isComplete = true;
        const engine::Vec3 p = tapped->GetNode()->Position();
        if (AT_TaskBase* task = taskComp.Get()) task->CompleteTask({p.x, p.y, 0});
        tapped->GetNode()->SetActive(false);
        return;
    }
    tapped->SetPicType(tapped->PicType() + 1);
    CheckCanSynthesis();
}

bool TC_Game0_XiangShui_HGSPB::HasMove() const {
    for (int i = 0; i < static_cast<int>(adjacentList.size()); ++i) {
        if (!PieceShown(i)) continue;
        // PieceShown has already made sure that Piece is not null here.
        const int t = Piece(i)->PicType();
        for (int n : adjacentList[i])
            if (PieceShown(n) && Piece(n)->PicType() == t) return true;
    }
    return false;
}

void TC_Game0_XiangShui_HGSPB::CheckCanSynthesis() {
    if (HasMove()) return;
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this,
                                    [this] {
                                        isComplete = false;
                                        InitData();
                                    }),
                      engine::Guard(this, [this] {
                          if (AT_TaskBase* task = taskComp.Get()) task->TaskManualFail();
                          isComplete = true;
                      }));
}

void TC_Game0_XiangShui_HGSPB::SkipGame() {
    // Clears the selection and hides the pieces, leaving the same empty board as a win by merging.
    AutoFindHole();
    HideSkip();
    isComplete = true;
    panelsteps::ShowWin(TaskSlot(), {});
    const engine::Vec3 p = content ? content->Position() : engine::Vec3{};
    if (AT_TaskBase* task = taskComp.Get()) task->CompleteTask({p.x, p.y, 0});
}

void TC_Game0_XiangShui_HGSPB::AutoFindHole() {
    selectIdx = -1;
    for (int i = 0; i < kPieces; ++i)
        if (Game0_XiangShui_Item* p = Piece(i)) p->GetNode()->SetActive(false);
}

QV_COMPONENT(TC_Game0_XiangShui_HGSPB);
