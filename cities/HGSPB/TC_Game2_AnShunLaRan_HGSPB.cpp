/*
 * Runs a pile puzzle as a small state machine around select_idx, the index of the piece to be
 * placed next. InitPanel points it at the last child of the pile and wires the buttons; a pick-up
 * tap sets isSeleted, and a target tap uses that up and either places the piece and steps
 * select_idx down, or opens the lose pop-ups. From there Retry rebuilds the pile, while GiveUp
 * fails the task and ends the game. SkipGame lays everything out instead and completes the task
 * from the win pop-up. Input passes through Inert, so no move counts before a task is attached.
 */
#include "cities/HGSPB/TC_Game2_AnShunLaRan_HGSPB.h"

#include <algorithm>
#include <string>

#include "cities/HGSPB/AT_IssueTask_ASLR_HGSPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

void TC_Game2_AnShunLaRan_HGSPB::Describe(engine::Fields<TC_Game2_AnShunLaRan_HGSPB>& f) {
    using T = TC_Game2_AnShunLaRan_HGSPB;
    f.Base<BaseGamePanel>();
    f.Field("selete_btn", &T::selete_btn);
    f.Field("target_btn1", &T::target_btn1);
    f.Field("target_btn2", &T::target_btn2);
    f.Field("target_btn3", &T::target_btn3);
    f.Field("content", &T::content);
    f.Field("content1", &T::content1);
    f.Field("phone", &T::phone);
    f.Field("skip_button", &T::skip_button);
    f.Field("targets1", &T::targets1);
    f.Field("targets2", &T::targets2);
    f.Field("targets3", &T::targets3);
}

TC_Game2_AnShunLaRan_HGSPB::TC_Game2_AnShunLaRan_HGSPB() {
    defaultSlot = AT_IssueTask_ASLR_HGSPB::kSlot;
    // Offered once, at the first opening: a closing keeps it for the next.
    skipRules.hideOnClose = false;
}

AT_TaskBase* TC_Game2_AnShunLaRan_HGSPB::PanelTask() const {
    return taskComp.Get();
}

// A missing task also counts as inert, so taps on an unattached panel change nothing. The same
// test backs CanSkip.
bool TC_Game2_AnShunLaRan_HGSPB::Inert() const {
    const AT_IssueTask_ASLR_HGSPB* task = taskComp.Get();
    return isOver || losing_ || !task || task->isOver || task->IsTaskOver();
}

// A missing pile counts as empty, which makes select_idx start at -1 and blocks picking.
int TC_Game2_AnShunLaRan_HGSPB::PieceCount() const {
    const engine::Node* pile = content.Get();
    return pile ? pile->ChildCount() : 0;
}

engine::Node* TC_Game2_AnShunLaRan_HGSPB::Piece(int index) const {
    engine::Node* pile = content.Get();
    return pile && index >= 0 && index < pile->ChildCount() ? pile->GetChild(index) : nullptr;
}

engine::Node* TC_Game2_AnShunLaRan_HGSPB::Outline(int index) const {
    engine::Node* outlines = content1.Get();
    return outlines && index >= 0 && index < outlines->ChildCount() ? outlines->GetChild(index)
                                                                    : nullptr;
}

// Numbers outside 1 to 3 give null, which MoveToTarget treats as a wrong target.
const std::vector<int>* TC_Game2_AnShunLaRan_HGSPB::Targets(int targetNum) const {
    switch (targetNum) {
        case 1:
            return &targets1;
        case 2:
            return &targets2;
        case 3:
            return &targets3;
        default:
            return nullptr;
    }
}

void TC_Game2_AnShunLaRan_HGSPB::SetScale(engine::Node* piece, float s) {
    if (piece) piece->SetLocalScale({s, s, 1});
}

void TC_Game2_AnShunLaRan_HGSPB::AttachTask(AT_TaskBase& task) {
    // A task of another type casts to null, which leaves the panel inert.
    taskComp = dynamic_cast<AT_IssueTask_ASLR_HGSPB*>(&task);
}

void TC_Game2_AnShunLaRan_HGSPB::InitPanel() {
    BaseGamePanel::InitPanel();
    OfferSkip(true);
    // Pieces are used from the highest index down: a pile of 10 starts at 9 and ends at 0.
    select_idx = PieceCount() - 1;
    const engine::Node* outlines = content1.Get();
    if (!content.Get() || !outlines || outlines->ChildCount() != PieceCount())
        Log::Error("TC_Game2_AnShunLaRan_HGSPB: 蜡染块与轮廓数量不符");
    if (engine::Button* b = selete_btn.Get())
        b->Clicked().Add(engine::Guard(this, [this] {
            if (select_idx >= 0) SeleteItem();
        }));
    else
        Log::Error("TC_Game2_AnShunLaRan_HGSPB: 没有设置拾取按钮");
    // The array follows the numbering of Targets(), so entry k - 1 must stay the button for target
    // k.
    const engine::Handle<engine::Button>* targets[] = {&target_btn1, &target_btn2, &target_btn3};
    for (int k = 1; k <= 3; ++k) {
        if (engine::Button* b = targets[k - 1]->Get())
            b->Clicked().Add(engine::Guard(this, [this, k] { MoveToTarget(k); }));
        else
            Log::Error("TC_Game2_AnShunLaRan_HGSPB: 没有设置目标按钮" + std::to_string(k));
    }
}

// Only marks and scales the piece; its position stays the same until a target is chosen. A second
// tap repeats the same state harmlessly.
void TC_Game2_AnShunLaRan_HGSPB::SeleteItem() {
    if (Inert() || select_idx < 0) return;
    isSeleted = true;
    SetScale(Piece(select_idx), kPickedScale);
}

void TC_Game2_AnShunLaRan_HGSPB::MoveToTarget(int targetNum) {
    if (Inert() || !isSeleted) return;
    // The pick is used up by a right or a wrong move, so each target tap needs a fresh pick-up
    // first.
    isSeleted = false;
    engine::Node* piece = Piece(select_idx);
    SetScale(piece, kPlacedScale);
    const std::vector<int>* right = Targets(targetNum);
    // The lists hold piece indices, not positions in the pile. With select_idx 4 and targets2 =
    // {1, 4}, target 2 is right; the piece lands on outline 4 and select_idx becomes 3.
    if (right && std::find(right->begin(), right->end(), select_idx) != right->end()) {
        engine::Node* outline = Outline(select_idx);
        if (outline) {
            outline->SetActive(false);
            // Local coordinates are copied between children of two different parents, so content
            // and content1 must line up for the piece to cover its outline.
            if (piece) piece->SetLocalPosition(outline->LocalPosition());
        }
        // Placing piece 0 takes select_idx to -1, which reveals the phone node and makes later
        // pick-ups return early.
        if (--select_idx < 0) PXUtils::Show(phone.Get());
        return;
    }
    // Set before the pop-ups open, so the buttons behind them are dead until Retry or GiveUp
    // clears it.
    losing_ = true;
    ShowPanelLoseFlow(kFailTextID, kAgainTextID, TaskSlot(),
                      engine::Guard(this, [this] { Retry(); }),
                      engine::Guard(this, [this] { GiveUp(); }));
}

// Puts all pieces back, including those placed correctly before the mistake, so the outlines must
// be shown again too. Scale and isSeleted need no reset because MoveToTarget has already set them.
void TC_Game2_AnShunLaRan_HGSPB::Retry() {
    losing_ = false;
    for (int i = 0; i < PieceCount(); ++i)
        if (engine::Node* piece = Piece(i)) piece->SetLocalPosition(kPileSpot);
    select_idx = PieceCount() - 1;
    if (engine::Node* outlines = content1.Get())
        for (int i = 0; i < outlines->ChildCount(); ++i) outlines->GetChild(i)->SetActive(true);
}

void TC_Game2_AnShunLaRan_HGSPB::GiveUp() {
    losing_ = false;
    if (AT_IssueTask_ASLR_HGSPB* task = taskComp.Get()) {
        task->TaskManualFail();
        task->gameOver();
    }
    // Unlike losing_, this is not cleared by Retry, so the panel takes no more moves.
    isOver = true;
    // Nothing is left to skip.
    HideSkip();
}

void TC_Game2_AnShunLaRan_HGSPB::SkipGame() {
    AutoFindHole();
    HideSkip();
    // Solved: the pile takes no more moves while the pop-up shows.
    isOver = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            AT_IssueTask_ASLR_HGSPB* task = taskComp.Get();
                            // The task may have ended while the pop-up was showing, so it is
                            // checked again here rather than completed twice.
                            if (!task || task->IsTaskOver()) return;
                            engine::Node* at = content.Get();
                            task->CompleteTask(at ? at->Position() : engine::Vec3{});
                        }));
}

void TC_Game2_AnShunLaRan_HGSPB::AutoFindHole() {
    engine::Node* outlines = content1.Get();
    if (!outlines) return;
    // Piece i belongs on outline i. An outline without a piece is still hidden.
    for (int i = 0; i < outlines->ChildCount(); ++i) {
        engine::Node* outline = outlines->GetChild(i);
        outline->SetActive(false);
        if (engine::Node* piece = Piece(i)) piece->SetLocalPosition(outline->LocalPosition());
    }
}

QV_COMPONENT(TC_Game2_AnShunLaRan_HGSPB);
