/*
 * Runs a picture-swapping puzzle on plaques in the scene. InitTask deals the pictures in shuffled
 * order, InitATItem makes the plaques tappable, and ClickPaiBian pairs up taps through lastPaiBian
 * and swaps the two pictures. After each swap IsGameOver compares the plaques' indices with their
 * places and completes the task when they agree.
 */
#include "cities/TWG/AT_IssueTask_YLP_TWG.h"

#include <algorithm>

#include "cities/TWG/PuzzleSteps_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

void AT_IssueTask_YLP_TWG::Describe(engine::Fields<AT_IssueTask_YLP_TWG>& f) {
    using T = AT_IssueTask_YLP_TWG;
    f.Base<AT_IssueTask>();
    f.Field("sprPaiBian", &T::sprPaiBian);
    f.Field("aT_TaskItem_YLP_TWGs", &T::aT_TaskItem_YLP_TWGs);
}

// Draws until each number has come up once and skips repeats: for n = 3 the draws 2, 2, 0, 1 give
// the order 2, 0, 1. A zero or negative n gives an empty order.
std::vector<int> AT_IssueTask_YLP_TWG::Shuffle(int n) {
    std::vector<int> order;
    std::vector<bool> drawn(static_cast<size_t>(std::max(n, 0)), false);
    while (static_cast<int>(order.size()) < n) {
        const int k = engine::Random::Int(0, n);
        if (drawn[k]) continue;
        drawn[k] = true;
        order.push_back(k);
    }
    if (order.size() > 1 && order[0] == 1) std::swap(order[0], order[1]);
    return order;
}

void AT_IssueTask_YLP_TWG::InitTask() {
    AT_IssueTask::InitTask();
    sortIndex = Shuffle(static_cast<int>(sprPaiBian.size()));
    if (aT_TaskItem_YLP_TWGs.size() != sortIndex.size())
        engine::Log::Error("AT_IssueTask_YLP_TWG: 牌匾数" +
                           std::to_string(aT_TaskItem_YLP_TWGs.size()) + "与图片数" +
                           std::to_string(sortIndex.size()) + "不一致");
    // Plaques and pictures are authored separately, so the shorter list sets the limit and neither
    // is read past its end.
    const size_t n = std::min(aT_TaskItem_YLP_TWGs.size(), sortIndex.size());
    for (size_t i = 0; i < n; ++i)
        if (AT_TaskItem_YLP_TWG* p = aT_TaskItem_YLP_TWGs[i].Get())
            p->SetImage(sortIndex[i], sprPaiBian[sortIndex[i]]);
}

void AT_IssueTask_YLP_TWG::SetBoxes(bool on) {
    for (const auto& h : aT_TaskItem_YLP_TWGs) twgpuzzle::SetBox(h.Get(), on);
}

void AT_IssueTask_YLP_TWG::InitATItem() {
    for (const auto& h : aT_TaskItem_YLP_TWGs) {
        AT_TaskItem_YLP_TWG* p = h.Get();
        if (!p) continue;
        twgpuzzle::SetBox(p, true);
        if (::ElementContent* c = p->ElementContent()) {
            // The action keeps a handle and not the raw pointer; a plaque that is gone arrives as
            // null, which ClickPaiBian ignores.
            engine::Handle<AT_TaskItem_YLP_TWG> ph(p);
            c->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, ph] { ClickPaiBian(ph.Get()); })));
        }
    }
}

// The first tap selects and enlarges a plaque, a second tap on it takes the selection back, and a
// tap on another plaque swaps the two.
void AT_IssueTask_YLP_TWG::ClickPaiBian(AT_TaskItem_YLP_TWG* p) {
    if (!p) return;
    twgpuzzle::PlayItemClick();
    AT_TaskItem_YLP_TWG* last = lastPaiBian.Get();
    if (!last) {
        lastPaiBian = p;
        engine::tween::KillTweens(p->GetNode());
        engine::tween::ScaleTo(p->GetNode(), 1.2f, kScaleSeconds).SetEase(engine::Ease::OutBack);
        return;
    }
    if (last == p) {
        engine::tween::KillTweens(p->GetNode());
        engine::tween::ScaleTo(p->GetNode(), 1.0f, kScaleSeconds).SetEase(engine::Ease::InQuad);
        lastPaiBian = {};
        return;
    }
    // Stops the enlarging tween if it still runs; otherwise it would work against the shrink to
    // 1.0 below.
    engine::tween::KillTweens(last->GetNode());
    // Both indices are read before either plaque changes. With last at 2 and p at 0, last ends up
    // with picture 0 and p with picture 2.
    const int a = last->index;
    const int b = p->index;
    auto picture = [this](int k) {
        return k >= 0 && k < static_cast<int>(sprPaiBian.size()) ? sprPaiBian[k]
                                                                 : engine::SpritePtr{};
    };
    last->SetImage(b, picture(b));
    p->SetImage(a, picture(a));
    engine::tween::ScaleTo(last->GetNode(), 1.0f, kScaleSeconds).SetEase(engine::Ease::InQuad);
    lastPaiBian = {};
    IsGameOver();
}

// Indices 0, 2, 1 fail at place 1. An empty handle also counts as unsolved.
bool AT_IssueTask_YLP_TWG::IsGameOver() {
    for (size_t k = 0; k < aT_TaskItem_YLP_TWGs.size(); ++k) {
        const AT_TaskItem_YLP_TWG* p = aT_TaskItem_YLP_TWGs[k].Get();
        if (!p || p->index != static_cast<int>(k)) return false;
    }
    // Shut before completing, so no further tap can undo the finished order.
    SetBoxes(false);
    CompleteTask({0, 0, 0});
    return true;
}

QV_COMPONENT(AT_IssueTask_YLP_TWG);
