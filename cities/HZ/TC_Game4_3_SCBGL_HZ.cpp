/*
 * Launches crystals from a stack onto numbered lines and wins when each tag's index matches its
 * place in tCSup. The big button launches them one after another; once they have landed, Solved
 * decides between the win and letting the crystals be tapped. A tapped crystal runs back and is
 * pushed onto the stack, so the order of taps sets the next launch order. clickCount counts the
 * crystals out on lines, while backCount hands out the waiting places; both have to stay in step
 * with tempTran.
 */
#include "cities/HZ/TC_Game4_3_SCBGL_HZ.h"

#include "cities/HZ/AT_TaskBase_SCBGL_HZ.h"
#include "cities/HZ/TCSup_Game4_3_SCBGL_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game4_3_SCBGL_HZ::Describe(engine::Fields<TC_Game4_3_SCBGL_HZ>& f) {
    using T = TC_Game4_3_SCBGL_HZ;
    f.Base<BaseGamePanel>();
    f.Field("aT_TaskBase_SCBGL_HZ", &T::aT_TaskBase_SCBGL_HZ);
    f.Field("crystalTran", &T::crystalTran);
    f.Field("caystalButton", &T::caystalButton);
    f.Field("linePos", &T::linePos);
    f.Field("linePos_Back", &T::linePos_Back);
    f.Field("tCSup", &T::tCSup);
    f.Field("bigButtonImg", &T::bigButtonImg);
    f.Field("stairs", &T::stairs);
    f.Method("Z_ClickBigButton", &T::Z_ClickBigButton);
    f.Method("Z_ClickStairs", &T::Z_ClickStairs);
}

void TC_Game4_3_SCBGL_HZ::OnCreate() {
    BaseGamePanel::OnCreate();
    for (int i = 0; i < kCrystals; ++i)
        for (int j = 0; j < 3; ++j)
            if (engine::Node* p = nodesteps::At(linePos, i * 3 + j))
                linePosV3[static_cast<size_t>(i)][static_cast<size_t>(j)] = p->LocalPosition();
    for (int i = 0; i < kCrystals; ++i)
        if (engine::Node* p = nodesteps::At(linePos_Back, i))
            linePosV3_Back[static_cast<size_t>(i)] = p->LocalPosition();
    // Launches pop from this copy, which leaves crystalTran as it was.
    tempTran = crystalTran;
}

engine::Button* TC_Game4_3_SCBGL_HZ::ButtonOf(engine::Node* crystal) const {
    return crystal ? crystal->GetComponent<engine::Button>() : nullptr;
}

void TC_Game4_3_SCBGL_HZ::SetCrystalButtons(bool on) {
    for (const auto& h : caystalButton)
        if (engine::Button* b = h.Get()) b->SetInteractable(on);
}

// A missing tag counts as unsolved.
bool TC_Game4_3_SCBGL_HZ::Solved() const {
    for (int k = 0; k < kCrystals; ++k) {
        const TCSup_Game4_3_SCBGL_HZ* tag = nodesteps::At(tCSup, k);
        if (!tag || tag->index != k) return false;
    }
    return true;
}

void TC_Game4_3_SCBGL_HZ::Z_ClickBigButton() {
    // Stays off until the last crystal has been sent back, so a second round cannot be started
    // over a running one.
    if (engine::Image* big = bigButtonImg.Get()) big->SetRaycastTarget(false);
    for (int k = 0; k < kCrystals; ++k)
        PXUtils::TimeTween(kLaunchGap * k, {}, engine::Guard(this, [this] { ClickBigButton(); }))
            .SetTarget(this);
}

void TC_Game4_3_SCBGL_HZ::ClickBigButton() {
    if (clickCount > 3 || tempTran.empty()) return;
    engine::Node* crystal = tempTran.back().Get();
    tempTran.pop_back();
    if (!crystal) return;
    const int line = clickCount;
    if (auto* tag = crystal->GetComponent<TCSup_Game4_3_SCBGL_HZ>()) tag->index = line;
    const auto& points = linePosV3[static_cast<size_t>(line)];
    engine::tween::PathOptions local;
    local.local = true;
    engine::tween::PathMove(crystal, {points.begin(), points.end()}, 1.0f, local)
        .SetEase(engine::Ease::Linear)
        .SetTarget(crystal);
    if (engine::Button* b = ButtonOf(crystal)) {
        engine::Handle<engine::Node> h(crystal);
        b->ReplaceClickListeners(
            engine::Guard(this, [this, line, h] { Z_ClickCrystal(3 - line, h.Get()); }));
    }
    if (++clickCount != kCrystals) return;
    // The path takes 1 s, so at 1.02 s the last crystal has landed before the result is judged.
    PXUtils::TimeTween(1.02f, {},
                       engine::Guard(this,
                                     [this] {
                                         backCount = kCrystals;
                                         SetCrystalButtons(true);
                                         if (!Solved()) return;
                                         // A solved set is locked again so that no crystal can be
                                         // sent back during the win.
                                         SetCrystalButtons(false);
                                         panelsteps::ShowWin(
                                             -1, engine::Guard(this, [this] { GameSuc(); }));
                                     }))
        .SetTarget(this);
}

void TC_Game4_3_SCBGL_HZ::Z_ClickCrystal(int i, engine::Node* trans) {
    if (clickCount < 0 || !trans) return;
    // Blocks a second tap, which would push the same crystal twice and lower clickCount too far.
    if (engine::Button* b = ButtonOf(trans)) b->SetInteractable(false);
    const int line = 3 - i;
    const auto& points = linePosV3[static_cast<size_t>(line)];
    engine::tween::PathOptions local;
    local.local = true;
    engine::Handle<engine::Node> h(trans);
    engine::tween::PathMove(trans, {points[2], points[1], points[0]}, 0.7f, local)
        .SetEase(engine::Ease::Linear)
        .SetTarget(trans)
        .OnComplete(engine::Guard(this, [this, h] {
            engine::Node* c = h.Get();
            if (!c || backCount <= 0) return;
            // Places are filled from the end: with backCount at 4 the first to return gets place
            // 3, the last place 0. The crystal at place 0 is then also the next to launch.
            --backCount;
            engine::tween::LocalMoveTo(c, linePosV3_Back[static_cast<size_t>(backCount)], 0.3f)
                .SetEase(engine::Ease::Linear)
                .SetTarget(c);
        }));
    tempTran.emplace_back(trans);
    // The 1 s wait covers the last return: 0.7 s back along the line plus 0.3 s to its place.
    if (--clickCount == 0)
        PXUtils::TimeTween(1.0f, {},
                           engine::Guard(this,
                                         [this] {
                                             if (engine::Image* big = bigButtonImg.Get())
                                                 big->SetRaycastTarget(true);
                                         }))
            .SetTarget(this);
}

// Only reveals the stairs; the panel stays open until they are clicked.
void TC_Game4_3_SCBGL_HZ::GameSuc() {
    nodesteps::SetShown(stairs, true);
}

void TC_Game4_3_SCBGL_HZ::Z_ClickStairs() {
    CloseWindow();
    if (AT_TaskBase_SCBGL_HZ* task = aT_TaskBase_SCBGL_HZ.Get()) task->ClimbTo(kNext);
}

QV_COMPONENT(TC_Game4_3_SCBGL_HZ);
