/*
 * Runs the egg puzzle on two parallel lists per group: Poss holds the home of each position, and
 * Idxs tells which piece stands there. InitPanel fills both and ScramblePosition deals the pieces
 * and binds their buttons. Each tap then goes through ClickIdxOfType, where a valid second tap
 * swaps nodes and list entries and calls CheckResult. Solving and skipping both end in Win, which
 * closes the panel and completes the task after the pop-up.
 */
#include "cities/NMG/TC_Game0_KongLongDan_NMG.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cities/NMG/AT_IssueTask_KLD_NMG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

void TC_Game0_KongLongDan_NMG::Describe(engine::Fields<TC_Game0_KongLongDan_NMG>& f) {
    using T = TC_Game0_KongLongDan_NMG;
    f.Base<BaseGamePanel>();
    f.Field("blueGroups", &T::blueGroups);
    f.Field("yellowGroups", &T::yellowGroups);
    f.Field("taskComp", &T::taskComp);
    f.Field("skip_button", &T::skip_button);
}

TC_Game0_KongLongDan_NMG::TC_Game0_KongLongDan_NMG() {
    defaultSlot = 0;
}

using engine::Log;

// Three steps forward on a circle of five are two steps back, so the test is symmetric. From
// position 4 the partners are (4 + 2) % 5 = 1 and (4 + 3) % 5 = 2; a position is never its own
// partner.
bool TC_Game0_KongLongDan_NMG::OnOneLine(int p, int q) {
    return q == (p + 2) % kPieces || q == (p + 3) % kPieces;
}

engine::Node* TC_Game0_KongLongDan_NMG::Group(int type) const {
    return (type == kBlue ? blueGroups : yellowGroups).Get();
}

// An index outside the group gives nullptr, which the callers skip.
engine::Node* TC_Game0_KongLongDan_NMG::Piece(int type, int idx) const {
    engine::Node* g = Group(type);
    return g && idx >= 0 && idx < g->ChildCount() ? g->GetChild(idx) : nullptr;
}

void TC_Game0_KongLongDan_NMG::SetScale(int type, int idx, float s) const {
    if (engine::Node* n = Piece(type, idx)) n->SetLocalScale({s, s, s});
}

AT_TaskBase* TC_Game0_KongLongDan_NMG::PanelTask() const {
    return taskComp.Get();
}

void TC_Game0_KongLongDan_NMG::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isOpen_ = true;
    // Offered at every opening while the eggs are unsolved.
    if (!isComplete && !TaskOver()) OfferSkip(true);
}

// Meant to run once per panel: a second run would append the homes and pieces again and add a
// second click handler to every button.
void TC_Game0_KongLongDan_NMG::InitPanel() {
    ShowSkip();
    for (int type : {kBlue, kYellow}) {
        engine::Node* g = Group(type);
        if (!g) {
            Log::Error(std::string("TC_Game0_KongLongDan_NMG: 没有设置") +
                       (type == kBlue ? "蓝色" : "黄色") + "恐龙蛋");
            continue;
        }
        if (g->ChildCount() != kPieces)
            Log::Error("TC_Game0_KongLongDan_NMG: 每组应有5块，实际" +
                       std::to_string(g->ChildCount()) + "块");
        // A short group is not played: the star's lines need all five.
        const int n = std::min(g->ChildCount(), kPieces);
        // The homes are read while the pieces still stand as authored, so this has to come before
        // the scramble moves them.
        for (int p = 0; p < n; ++p) {
            Poss(type).push_back(g->GetChild(p)->LocalPosition());
            Idxs(type).push_back(p);
        }
    }
    ScramblePosition();
    BaseGamePanel::InitPanel();
}

template <class T>
void TC_Game0_KongLongDan_NMG::RandomArrayOrder(std::vector<T>& a, bool isOther) {
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i) std::swap(a[i], a[engine::Random::Int(0, isOther ? n : i + 1)]);
}

// Any order dealt can be solved: the star's lines join all five positions in one ring,
// 0-2-4-1-3-0, and swaps along a connected ring reach every order.
void TC_Game0_KongLongDan_NMG::ScramblePosition() {
    RandomArrayOrder(blueIdxs, false);
    RandomArrayOrder(yellowIdxs, true);
    for (int type : {kBlue, kYellow}) {
        const std::vector<int>& idxs = Idxs(type);
        for (int p = 0; p < static_cast<int>(idxs.size()); ++p) {
            const int i = idxs[p];
            engine::Node* piece = Piece(type, i);
            if (!piece) continue;
            piece->SetLocalPosition(Poss(type)[p]);
            // The handler is bound to the piece, not to its position, so it stays right after
            // swaps.
            if (auto* b = piece->GetComponent<engine::Button>())
                b->Clicked().Add(engine::Guard(this, [this, type, i] { ClickIdxOfType(type, i); }));
            else
                Log::Error("TC_Game0_KongLongDan_NMG: 恐龙蛋没有按钮 " + std::to_string(i));
        }
    }
}

// `idx` is the piece's child index; its position is looked up in the list. With blue at {2, 0, 1,
// 4, 3}, tapping piece 2 and then piece 1 compares positions 2 and 0, which share a line, and
// leaves {1, 0, 2, 4, 3}.
void TC_Game0_KongLongDan_NMG::ClickIdxOfType(int type, int idx) {
    if (isComplete || TaskOver()) return;
    std::vector<int>& idxs = Idxs(type);
    auto at = [&idxs](int piece) {
        return static_cast<int>(std::find(idxs.begin(), idxs.end(), piece) - idxs.begin());
    };
    const int p = at(idx);
    if (p >= static_cast<int>(idxs.size())) return;  // not a dealt piece
    auto selected = selectIdxOfType.find(type);
    if (selected == selectIdxOfType.end()) {
        // Also drops a selection in the other group, which keeps the map at one entry.
        ResetState();
        selectIdxOfType[type] = idx;
        SetScale(type, idx, kSelectedScale);
        return;
    }
    // Copied before ResetState, which clears the map and so invalidates the iterator.
    const int chosen = selected->second;
    const int q = at(chosen);
    ResetState();
    // The new piece takes over the selection. Tapping the selected piece again lands here too, as
    // p equals q, and it stays selected.
    if (!OnOneLine(p, q)) {
        selectIdxOfType[type] = idx;
        SetScale(type, idx, kSelectedScale);
        return;
    }
    engine::Node* a = Piece(type, chosen);
    engine::Node* b = Piece(type, idx);
    if (a && b) {
        const engine::Vec3 pos = a->LocalPosition();
        a->SetLocalPosition(b->LocalPosition());
        b->SetLocalPosition(pos);
    }
    // The list has to follow the nodes, because CheckResult reads only the list.
    std::swap(idxs[p], idxs[q]);
    CheckResult();
}

void TC_Game0_KongLongDan_NMG::ResetState() {
    selectIdxOfType.clear();
    for (int type : {kBlue, kYellow}) {
        engine::Node* g = Group(type);
        for (int i = 0; g && i < g->ChildCount(); ++i) SetScale(type, i, 1);
    }
}

// A group is home when its list reads 0, 1, 2, 3, 4; the first piece out of place ends the check.
void TC_Game0_KongLongDan_NMG::CheckResult() {
    for (int type : {kBlue, kYellow}) {
        const std::vector<int>& idxs = Idxs(type);
        for (int p = 0; p < static_cast<int>(idxs.size()); ++p)
            if (idxs[p] != p) return;
    }
    isComplete = true;
    HideSkip();
    Win(0);
}

void TC_Game0_KongLongDan_NMG::SkipGame() {
    // The eggs rest from here: the index lists still hold the dealt order, so
    // a further swap would judge the pieces by stale entries.
    isComplete = true;
    ResetState();
    AutoFindHole();
    HideSkip();
    Win(kSkipCompleteDelay);
}

// Moves only the nodes: piece i belongs at position i, so its home is entry i.
void TC_Game0_KongLongDan_NMG::AutoFindHole() {
    for (int type : {kBlue, kYellow}) {
        const std::vector<engine::Vec3>& poss = Poss(type);
        for (int i = 0; i < static_cast<int>(poss.size()); ++i)
            if (engine::Node* piece = Piece(type, i)) piece->SetLocalPosition(poss[i]);
    }
}

// A solved game passes 0 and completes the task as soon as the pop-up is done; a skipped one waits
// kSkipCompleteDelay, 0.5 s, after the panel has closed.
void TC_Game0_KongLongDan_NMG::Win(float completeDelay) {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this, completeDelay] {
                            // The player may have closed the panel under the pop-up.
                            if (isOpen_) CloseWindow();
                            auto complete = engine::Guard(this, [this] {
                                if (AT_IssueTask_KLD_NMG* task = taskComp.Get())
                                    task->CompleteTask({0, 0, 0});
                            });
                            if (completeDelay > 0)
                                PXUtils::TimeTween(completeDelay, {}, complete).SetTarget(this);
                            else
                                complete();
                        }));
}

void TC_Game0_KongLongDan_NMG::CloseWindow() {
    // While closing is locked the panel also keeps counting as open.
    if (IsCloseLocked()) return;
    isOpen_ = false;
    BaseGamePanel::CloseWindow();
}

QV_COMPONENT(TC_Game0_KongLongDan_NMG);
