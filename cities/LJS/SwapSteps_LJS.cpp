/*
 * Holds the stateless steps of the swap puzzles, plus panel wiring that other classes here share.
 * A puzzle records its home positions first, since shuffling, checking and putting home all read
 * that list, with entry i belonging to piece i. Pieces then trade positions in pairs, and the
 * puzzle is solved when each sits within a small tolerance of its own entry. The caller owns the
 * pieces, the home list and the selection fields, which are changed through references.
 */
#include "cities/LJS/SwapSteps_LJS.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>

#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"

namespace ljsswap {

namespace {

void SetScale(engine::Node* n, float s) {
    if (n) n->SetLocalScale({s, s, s});
}

// Swapped positions are exchanged, not computed, but a rect's re-layout may
// round them.
bool Same(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f &&
           std::abs(a.z - b.z) < 1e-3f;
}

}  // namespace

// A missing piece still takes up its entry, so the indices of later pieces do not shift.
std::vector<engine::Vec3> RecordHome(const Pieces& pieces) {
    std::vector<engine::Vec3> home(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (engine::Node* n = pieces[i].Get())
            home[i] = n->LocalPosition();
        else
            engine::Log::Error("交换拼图缺少第" + std::to_string(i) + "块");
    }
    return home;
}

void Shuffle(const Pieces& pieces, const std::vector<engine::Vec3>& home) {
    const int n = static_cast<int>(std::min(pieces.size(), home.size()));
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Swapping entries keeps the order a permutation, so no home is dealt twice. With three pieces
    // and draws 1, 2, 2 the order goes 1 0 2, then 1 2 0, and stays so: piece 0 lands on home 1,
    // piece 1 on home 2, piece 2 on home 0.
    for (int i = 0; i < n; ++i) std::swap(order[i], order[engine::Random::Int(0, n)]);
    for (int i = 0; i < n; ++i)
        if (engine::Node* p = nodesteps::At(pieces, i)) p->SetLocalPosition(home[order[i]]);
}

void PutHome(const Pieces& pieces, const std::vector<engine::Vec3>& home) {
    for (size_t i = 0; i < pieces.size() && i < home.size(); ++i)
        if (engine::Node* p = pieces[i].Get()) p->SetLocalPosition(home[i]);
}

int CountHome(const Pieces& pieces, const std::vector<engine::Vec3>& home) {
    int count = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        engine::Node* p = pieces[i].Get();
        // A present piece without a recorded home never counts, so AllHome stays false until
        // RecordHome has run. An empty piece list counts as solved, 0 of 0.
        if (!p || (i < home.size() && Same(p->LocalPosition(), home[i]))) ++count;
    }
    return count;
}

bool AllHome(const Pieces& pieces, const std::vector<engine::Vec3>& home) {
    return CountHome(pieces, home) == static_cast<int>(pieces.size());
}

bool TapPiece(const Pieces& pieces, const std::vector<engine::Vec3>& home, Selection sel, int t,
              float restScale) {
    engine::Node* tapped = nodesteps::At(pieces, t);
    // A tap on a missing piece leaves any current selection untouched.
    if (!tapped) {
        engine::Log::Error("交换拼图没有第" + std::to_string(t) + "块");
        return false;
    }
    if (!sel.alreadyOneOnChecked) {
        // Selection is passed by value but holds references, so these writes reach the puzzle's
        // own fields.
        sel.alreadyOneOnChecked = true;
        sel.alreadyOnCheckedIndex = t;
        SetScale(tapped, kSelectedScale);
    } else {
        sel.alreadyOneOnChecked = false;
        engine::Node* selected = nodesteps::At(pieces, sel.alreadyOnCheckedIndex);
        SetScale(selected, restScale);
        // Tapping the selected piece again skips the exchange. Otherwise the first position must
        // be saved before it is overwritten, or both pieces would end up on the same spot.
        if (selected && selected != tapped) {
            const engine::Vec3 p = selected->LocalPosition();
            selected->SetLocalPosition(tapped->LocalPosition());
            tapped->SetLocalPosition(p);
        }
    }
    return AllHome(pieces, home);
}

void ClearSelection(const Pieces& pieces, Selection sel, float restScale) {
    sel.alreadyOneOnChecked = false;
    // The index outlives the selection, so with nothing selected this just gives the last picked
    // piece, or piece 0 at the start, its rest scale again.
    SetScale(nodesteps::At(pieces, sel.alreadyOnCheckedIndex), restScale);
}

void OpenPanelOnTap(::ElementContent* opener, BaseGamePanel& panel, const char* what) {
    if (!opener) {
        engine::Log::Error(std::string("没有设置") + what);
        return;
    }
    // The callback keeps a pointer to the panel, so it is guarded by that panel; gameID is read at
    // the tap, not at the wiring.
    opener->AddL_ClickAction(engine::Action::From(engine::Guard(&panel, [p = &panel] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(p->gameID);
    })));
}

void SetShown(const Pieces& list, int i, bool shown) {
    if (!nodesteps::SetShown(list, i, shown))
        engine::Log::Error("没有设置第" + std::to_string(i) + "个物体");
}

void SetInteractable(const std::vector<engine::Handle<engine::Button>>& buttons, bool on) {
    for (const auto& h : buttons)
        if (engine::Button* b = h.Get()) b->SetInteractable(on);
}

void ShowWinAfter(const engine::Object& owner, float delay, int slot, std::function<bool()> over,
                  std::function<void()> win, std::function<void()> ended) {
    auto step = engine::Guard(&owner, [o = &owner, slot, over = std::move(over),
                                       win = std::move(win), ended = std::move(ended)] {
        // Asked when the step runs, not when it is scheduled, so a task that ends during the delay
        // is noticed. An empty `over` means the win always counts.
        if (over && over()) {
            engine::Log::Info("任务已结束，不再显示挑战成功");
            if (ended) ended();
            return;
        }
        panelsteps::ShowWin(slot, engine::Guard(o, win));
    });
    // Without a delay the step runs before this function returns, so callers must have their own
    // state settled before calling.
    if (delay > 0)
        PXUtils::TimeTween(delay, {}, std::move(step)).SetTarget(&owner);
    else
        step();
}

}  // namespace ljsswap
