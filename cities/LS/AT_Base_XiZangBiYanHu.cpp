/*
 * Runs a picture-matching sequence in which clickIdx is at once the step, the wanted picture, the
 * giver's station and the child of lines to show. InitData resets the run, and UpdateWindowColor
 * deals the pictures and opens the windows to taps. ClickWindowOfIndex closes them again and
 * either restarts through InitData or moves on one step. isCanClick therefore holds only between a
 * deal and the next tap, and isOver ends tapping for good.
 */
#include "cities/LS/AT_Base_XiZangBiYanHu.h"

#include <algorithm>
#include <utility>

#include "cities/LS/LSSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void AT_Base_XiZangBiYanHu::Describe(engine::Fields<AT_Base_XiZangBiYanHu>& f) {
    using T = AT_Base_XiZangBiYanHu;
    f.Base<AT_IssueTask>();
    f.Field("windows", &T::windows);
    f.Field("windowSprites", &T::windowSprites);
    f.Field("positions", &T::positions);
    f.Field("lines", &T::lines);
}

std::vector<int> AT_Base_XiZangBiYanHu::Pictures(int k, int n, engine::RandomGenerator& rng) {
    std::vector<int> decoys;
    for (int i = 1; i < n; ++i) decoys.push_back(i);
    std::vector<int> out{k};
    // Fewer than two decoys besides k would never fill the windows.
    if (n < 4) return out;
    // Draws repeat until three different pictures are held. With n = 4 and k = 2 the decoys are 1,
    // 2 and 3; a drawn 2 is rejected, so 1 and 3 join it. Picture 0 is never a decoy.
    while (static_cast<int>(out.size()) < kWindows) {
        const int pick = decoys[rng.Int(static_cast<int>(decoys.size()))];
        if (std::find(out.begin(), out.end(), pick) == out.end()) out.push_back(pick);
    }
    for (int i = 0; i < kWindows; ++i) std::swap(out[i], out[rng.Int(kWindows)]);
    return out;
}

void AT_Base_XiZangBiYanHu::InitTask() {
    AT_IssueTask::InitTask();
    windowOfColors.clear();
    sp_idxs.clear();
    if (static_cast<int>(windowSprites.size()) < 4 || positions.size() < windowSprites.size())
        engine::Log::Error("AT_Base_XiZangBiYanHu: 图片至少4张，位置不少于图片");
    InitData();
}

void AT_Base_XiZangBiYanHu::MoveGiver(int station, float seconds, std::function<void()> then) {
    AT_TriggerElement* giver = triggerEle.Get();
    // Without a giver or a valid station there is no walk, but the continuation still runs, so the
    // sequence does not hang on a missing node.
    if (!giver || station < 0 || station >= static_cast<int>(positions.size())) {
        if (then) then();
        return;
    }
    engine::tween::LocalMoveTo(giver->GetNode(), positions[station], std::max(seconds, 0.01f))
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, std::move(then)));
}

void AT_Base_XiZangBiYanHu::InitData() {
    windowOfColors.clear();
    sp_idxs.clear();
    for (int i = 1; i < static_cast<int>(windowSprites.size()); ++i) sp_idxs.push_back(i);
    // The walk back takes 0.1 s per step reached: a miss at step 4 gives 0.4 s. clickIdx is
    // cleared only on arrival, and taps stay shut until the deal that follows.
    MoveGiver(0, static_cast<float>(clickIdx) * 0.1f, [this] {
        clickIdx = 0;
        if (engine::Node* all = lines.Get())
            for (int i = 0; i < all->ChildCount(); ++i) all->GetChild(i)->SetActive(false);
        UpdateWindowColor(0);
    });
}

void AT_Base_XiZangBiYanHu::UpdateWindowColor(int k) {
    windowOfColors =
        Pictures(k, static_cast<int>(windowSprites.size()), engine::Random::Generator());
    // Window w shows picture windowOfColors[w]; the double bound covers a scene with more or fewer
    // windows than dealt pictures.
    for (int w = 0;
         w < static_cast<int>(windows.size()) && w < static_cast<int>(windowOfColors.size()); ++w)
        if (::ElementContent* window = windows[w].Get())
            if (engine::SpriteRenderer* sr = window->SprteR())
                sr->sprite = windowSprites[windowOfColors[w]];
    isCanClick = true;
}

void AT_Base_XiZangBiYanHu::InitATItem() {
    AT_IssueTask::InitATItem();
    for (int w = 0; w < static_cast<int>(windows.size()); ++w)
        if (::ElementContent* window = windows[w].Get())
            window->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, w] { ClickWindowOfIndex(w); })));
}

engine::Node* AT_Base_XiZangBiYanHu::Marker(int w) const {
    ::ElementContent* window = nodesteps::At(windows, w);
    engine::Node* n = window ? window->GetNode() : nullptr;
    return n && n->ChildCount() > 0 ? n->GetChild(0) : nullptr;
}

void AT_Base_XiZangBiYanHu::ClickWindowOfIndex(int w) {
    if (isOver || !isCanClick) return;
    isCanClick = false;
    // A window beyond the dealt pictures counts as a wrong tap.
    const bool right =
        w >= 0 && w < static_cast<int>(windowOfColors.size()) && windowOfColors[w] == clickIdx;
    if (!right) {
        InitData();
        return;
    }
    engine::Node* marker = Marker(w);
    PXUtils::Show(marker);
    const engine::Vec3 at = marker ? marker->Position() : engine::Vec3{};
    if (engine::Node* all = lines.Get(); all && clickIdx < all->ChildCount())
        all->GetChild(clickIdx)->SetActive(true);
    // The step advances when the bubble ends, not at the tap, so clickIdx still names the tapped
    // picture until then. With five pictures, the right tap at clickIdx 4 raises it to 5 and
    // completes the task.
    lssteps::Say(at, lssteps::Text(kRightText), 1, false, 0, ChatOffset::mid,
                 engine::Guard(this, [this, w] {
                     ++clickIdx;
                     if (clickIdx >= static_cast<int>(windowSprites.size())) {
                         isOver = true;
                         CompleteTask({0, 0, 0});
                         return;
                     }
                     MoveGiver(clickIdx, 0.5f, nullptr);
                     PXUtils::Hide(Marker(w));
                     // The next pictures are dealt without waiting for the giver's half-second
                     // walk.
                     UpdateWindowColor(clickIdx);
                 }));
}

void AT_Base_XiZangBiYanHu::CloseTask() {
    AT_IssueTask::CloseTask();
    isOver = true;
}

QV_COMPONENT(AT_Base_XiZangBiYanHu);
