/*
 * Collects presses in checkResult, mirrors them in the row of slots and judges the row when it is
 * full. A wrong row goes to GameFail, which clears the presses for another try. A right one goes
 * through the win display to GameSuc, which closes the window, disables the sign that opens it and
 * gives the stairs their click. The size of checkResult is both the count of presses and the next
 * slot to fill, so it has to be cleared whenever the row starts again.
 */
#include "cities/HZ/TC_Game4_2_SecondTc_SCBGL_HZ.h"

#include <algorithm>

#include "cities/HZ/AT_TaskBase_SCBGL_HZ.h"
#include "cities/HZ/HZSteps.h"
#include "cities/HZ/TC_Game4_2_SCBGL_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "foundation/startup/TipsMgr.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game4_2_SecondTc_SCBGL_HZ::Describe(engine::Fields<TC_Game4_2_SecondTc_SCBGL_HZ>& f) {
    using T = TC_Game4_2_SecondTc_SCBGL_HZ;
    f.Base<SecondWindow_HZ>();
    f.Field("images", &T::images);
    f.Field("diImgs", &T::diImgs);
    f.Field("slots", &T::slots);
    f.Field("spriteColor", &T::spriteColor);
    f.Field("sprite_Start", &T::sprite_Start);
    f.Field("reset_Button", &T::reset_Button);
    f.Field("buttonPaizi", &T::buttonPaizi);
    f.Field("buttonStairs", &T::buttonStairs);
    f.Field("door", &T::door);
    f.Field("jiantou", &T::jiantou);
    f.Field("tC_Game4_2_SCBGL_HZ", &T::tC_Game4_2_SCBGL_HZ);
}

void TC_Game4_2_SecondTc_SCBGL_HZ::OnCreate() {
    SecondWindow_HZ::OnCreate();
    for (int i = 0; i < static_cast<int>(diImgs.size()); ++i) {
        engine::Image* di = diImgs[static_cast<size_t>(i)].Get();
        // The index is captured by value, so each button reports its own place in diImgs; that
        // number is also what kAnswer is compared with.
        if (auto* b = di ? di->GetNode()->GetComponent<engine::Button>() : nullptr)
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Z_ClickButton(i); }));
    }
    if (engine::Button* reset = reset_Button.Get())
        reset->ReplaceClickListeners(engine::Guard(this, [this] { Z_Reset(); }));
}

void TC_Game4_2_SecondTc_SCBGL_HZ::SetButtons(bool interactable) {
    for (const auto& h : diImgs)
        if (engine::Image* di = h.Get())
            if (auto* b = di->GetNode()->GetComponent<engine::Button>())
                b->SetInteractable(interactable);
}

void TC_Game4_2_SecondTc_SCBGL_HZ::EmptySlots() {
    for (const auto& h : slots)
        if (engine::Image* s = h.Get()) s->SetSprite(sprite_Start);
}

void TC_Game4_2_SecondTc_SCBGL_HZ::Z_ClickButton(int index) {
    // A full row takes no more presses, which keeps checkResult from growing past kAnswer.
    if (!IsOpen() || checkResult.size() >= kAnswer.size()) return;
    engine::Image* di = nodesteps::At(diImgs, index);
    // The button ignores taps while its light pulses: two yoyo loops of 0.2 s, up to full alpha
    // and back, 0.4 s in all. Without a light there is no completion callback, so the target is
    // restored at once.
    if (di) di->SetRaycastTarget(false);
    if (engine::Image* light = nodesteps::At(images, index)) {
        engine::Handle<engine::Image> dh(di);
        engine::tween::To(
            light, [](engine::Image& i) { return i.Alpha(); },
            [](engine::Image& i, float a) { i.SetAlpha(a); }, 1.0f, 0.2f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(2, engine::LoopMode::Yoyo)
            .SetTarget(light)
            .OnComplete([dh] {
                if (engine::Image* d = dh.Get()) d->SetRaycastTarget(true);
            });
    } else if (di) {
        di->SetRaycastTarget(true);
    }
    checkResult.push_back(index);
    // The press is already stored, so its slot is the size minus one: a first press of button 1
    // puts spriteColor[1] in slot 0.
    if (engine::Image* slot = nodesteps::At(slots, static_cast<int>(checkResult.size()) - 1))
        if (index < static_cast<int>(spriteColor.size()))
            slot->SetSprite(spriteColor[static_cast<size_t>(index)]);
    if (checkResult.size() < kAnswer.size()) return;
    SetButtons(false);
    // Both sequences have six entries here, and order matters: 1, 0, 2, 1, 2, 1 has the right
    // colours but fails at the fifth.
    if (std::equal(checkResult.begin(), checkResult.end(), kAnswer.begin()))
        panelsteps::ShowWin(-1, engine::Guard(this, [this] { GameSuc(); }));
    else
        GameFail();
}

void TC_Game4_2_SecondTc_SCBGL_HZ::GameFail() {
    CloseWindow();
    // The row keeps its wrong colours for 0.35 s after closing starts, then empties as the toast
    // appears. The stored presses are cleared at once.
    PXUtils::TimeTween(0.35f, {},
                       engine::Guard(this,
                                     [this] {
                                         TipsMgr::Toast(kWrongToast, true);
                                         EmptySlots();
                                     }))
        .SetTarget(this);
    checkResult.clear();
    SetButtons(true);
}

void TC_Game4_2_SecondTc_SCBGL_HZ::Z_Reset() {
    if (checkResult.empty()) return;
    checkResult.clear();
    EmptySlots();
}

// The stairs get their onward click only here, so this class does not let them lead on before a
// win.
void TC_Game4_2_SecondTc_SCBGL_HZ::GameSuc() {
    if (engine::Button* reset = reset_Button.Get()) reset->SetEnabled(false);
    nodesteps::SetShown(jiantou, true);
    CloseWindow();
    nodesteps::SetShown(door, false);
    if (engine::Button* sign = buttonPaizi.Get()) sign->SetEnabled(false);
    engine::Button* stairs = buttonStairs.Get();
    if (!stairs) return;
    stairs->ReplaceClickListeners(engine::Guard(this, [this] {
        nodesteps::SetShown(jiantou, false);
        if (engine::Button* s = buttonStairs.Get()) s->SetInteractable(false);
        // The stage is closed before the climb, so its panel does not stay open under the next
        // one.
        if (TC_Game4_2_SCBGL_HZ* stage = tC_Game4_2_SCBGL_HZ.Get()) {
            stage->CloseWindow();
            if (AT_TaskBase_SCBGL_HZ* task = stage->aT_TaskBase_SCBGL_HZ.Get())
                task->ClimbTo(kNext);
        }
    }));
}

QV_COMPONENT(TC_Game4_2_SecondTc_SCBGL_HZ);
