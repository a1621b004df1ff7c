/*
 * Runs a puzzle whose pieces are swapped in pairs until each stands at its own position. poss
 * records which piece is where: SwapPieces changes it together with the nodes, and CheckResult
 * reads it to set the screens and complete the task. InitPanel must run first, as it fills poss
 * and makes the start swap; the trigger button then opens play.
 */
#include "guide/Game0_JiNian1_TC.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "guide/AT_IssueTask_JNP0.h"
#include "guide/LevelMananger_NewGuide.h"
#include "guide/NewGuideShared.h"

void Game0_JiNian1_TC::Describe(engine::Fields<Game0_JiNian1_TC>& f) {
    using G = Game0_JiNian1_TC;
    f.Base<BaseGamePanel>();
    f.Field("programmers", &G::programmers);
    f.Field("trigger_btn", &G::trigger_btn);
    f.Field("compTask", &G::compTask);
    f.Field("screen_imgs", &G::screen_imgs);
    f.Field("screens", &G::screens);
    f.Field("pro_btns", &G::pro_btns);
}

namespace {

// The start order: these two pieces exchanged.
constexpr int kStartSwapA = 0;
constexpr int kStartSwapB = 2;

// Two siblings exchange their places in their parent's drawing order.
void SwapSiblingOrder(engine::Node* a, engine::Node* b) {
    // Sibling indexes can only be compared and exchanged under one parent.
    if (a->Parent() != b->Parent()) return;
    int ia = a->SiblingIndex();
    int ib = b->SiblingIndex();
    if (ia > ib) {
        std::swap(a, b);
        std::swap(ia, ib);
    }
    // The later one moves first, so the earlier one's index still holds.
    b->SetSiblingIndex(ia);
    // With a at 1 and b at 4, moving b to 1 pushes a to 2; moving a to 4 then puts the siblings in
    // between back at their old indexes.
    a->SetSiblingIndex(ib);
}

}  // namespace

engine::Node* Game0_JiNian1_TC::Piece(int i) const {
    return i >= 0 && i < static_cast<int>(programmers.size()) ? programmers[i].Get() : nullptr;
}

// poss is keyed by position, so a piece has to be searched for: with poss 2, 1, 0, piece 2 is at
// position 0. A piece not in the row gives -1, which SwapPieces refuses.
int Game0_JiNian1_TC::PositionOf(int piece) const {
    auto it = std::find(poss.begin(), poss.end(), piece);
    return it == poss.end() ? -1 : static_cast<int>(it - poss.begin());
}

void Game0_JiNian1_TC::InitPanel() {
    BaseGamePanel::InitPanel();
    if (engine::Button* btn = trigger_btn.Get())
        btn->Clicked().Replace(engine::Guard(this, [this] {
            if (AT_IssueTask_JNP0* task = compTask.Get()) task->TriggerGame(this);
            // The task hears each press, but play is set up only once.
            if (isTriggered) return;
            isTriggered = true;
            StartGame();
            // Sets the screens for the start order: with poss 2, 1, 0 only position 1 shows the
            // right look.
            CheckResult();
        }));
    const int n = static_cast<int>(programmers.size());
    poss.resize(n);
    std::iota(poss.begin(), poss.end(), 0);
    r_poss.clear();
    siblingIdxs.clear();
    for (int i = 0; i < n; ++i) {
        engine::Node* piece = Piece(i);
        // A missing piece still gets an entry, so index i means position i in both lists.
        r_poss.push_back(piece ? piece->LocalPosition() : engine::Vec3{});
        siblingIdxs.push_back(piece ? piece->SiblingIndex() : i);
    }
    // Three pieces go from 0, 1, 2 to 2, 1, 0. With one or two there is no swap, so the row is
    // already solved when play starts.
    if (n > kStartSwapB) SwapPieces(kStartSwapA, kStartSwapB);
}

void Game0_JiNian1_TC::StartGame() {
    for (int i = 0; i < static_cast<int>(pro_btns.size()); ++i)
        if (engine::Button* btn = pro_btns[i].Get())
            btn->Clicked().Replace(engine::Guard(this, [this, i] {
                if (!isComplete) ClickProgramer(i);
            }));
}

void Game0_JiNian1_TC::SetSelected(int i, bool selected) {
    engine::Node* piece = Piece(i);
    if (!piece) return;
    // Picture and marker are checked separately, so a piece without a marker child still changes
    // its picture.
    if (piece->ChildCount() > 0)
        if (auto* picture = piece->GetChild(0)->GetComponent<engine::Image>())
            picture->SetColor(selected ? PXUtils::alpha0Color : PXUtils::alpha1Color);
    if (piece->ChildCount() > kSelectedMarker)
        piece->GetChild(kSelectedMarker)->SetActive(selected);
}

void Game0_JiNian1_TC::SwapPieces(int a, int b) {
    engine::Node* pa = Piece(a);
    engine::Node* pb = Piece(b);
    const int posA = PositionOf(a);
    const int posB = PositionOf(b);
    // Checked before anything moves, so a refused swap leaves both the nodes and poss as they
    // were.
    if (!pa || !pb || posA < 0 || posB < 0) return;
    const engine::Vec3 at = pa->LocalPosition();
    pa->SetLocalPosition(pb->LocalPosition());
    pb->SetLocalPosition(at);
    SwapSiblingOrder(pa, pb);
    // With poss 2, 1, 0 and pieces 0 and 2, posA is 2 and posB is 0, and the exchange gives the
    // solved 0, 1, 2.
    std::swap(poss[posA], poss[posB]);
}

// The first tap selects a piece, a second tap on the same piece drops the selection, and a tap on
// another piece swaps the two and checks the row.
void Game0_JiNian1_TC::ClickProgramer(int i) {
    if (!Piece(i)) return;
    if (selectedIdx == i) {
        SetSelected(i, false);
        selectedIdx = -1;
        return;
    }
    if (selectedIdx >= 0) {
        const int s = selectedIdx;
        SetSelected(s, false);
        SwapPieces(s, i);
        selectedIdx = -1;
        CheckResult();
        return;
    }
    SetSelected(i, true);
    selectedIdx = i;
}

void Game0_JiNian1_TC::CheckResult() {
    bool allRight = !poss.empty();
    for (int p = 0; p < static_cast<int>(poss.size()); ++p) {
        const bool right = poss[p] == p;
        allRight = allRight && right;
        // A position without a screen has already been counted in allRight; only its picture is
        // skipped.
        if (p >= static_cast<int>(screens.size())) continue;
        const size_t look = right ? 1 : 0;
        if (engine::Image* screen = screens[p].Get(); screen && look < screen_imgs.size())
            screen->SetSprite(screen_imgs[look]);
    }
    if (!allRight || isComplete) return;
    // Set before the task is told, so a later check cannot complete it again.
    isComplete = true;
    if (AT_IssueTask_JNP0* task = compTask.Get()) task->CompleteTask({0, 0, 0});
}

void Game0_JiNian1_TC::CloseWindow() {
    if (MobileTouchCamera* cam = newguide::SceneCamera()) cam->ScaleCameTo(1, 0.2f);
    BaseGamePanel::CloseWindow();
    LevelMananger_NewGuide::HandOverAfterGame(true);
}

QV_COMPONENT(Game0_JiNian1_TC);
