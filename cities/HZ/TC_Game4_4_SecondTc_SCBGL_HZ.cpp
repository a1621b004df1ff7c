/*
 * Rings the differences found in a picture and reports the win to the stage panel. Each tap method
 * hands Found its own tap areas and the index of its first ring; Found switches the areas off,
 * draws the rings and counts one step. Progress is not reset here, so a reopened window carries on
 * from the same count.
 */
#include "cities/HZ/TC_Game4_4_SecondTc_SCBGL_HZ.h"

#include "cities/HZ/TC_Game4_4_SCBGL_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game4_4_SecondTc_SCBGL_HZ::Describe(engine::Fields<TC_Game4_4_SecondTc_SCBGL_HZ>& f) {
    using T = TC_Game4_4_SecondTc_SCBGL_HZ;
    f.Base<SecondWindow_HZ>();
    // The base is no component of its own: its close is bound here.
    f.Method("CloseWindow", &SecondWindow_HZ::CloseWindow);
    f.Field("tC_Game4_4_SCBGL_HZ", &T::tC_Game4_4_SCBGL_HZ);
    f.Field("guangxiao", &T::guangxiao);
    f.Field("buttonImgZero", &T::buttonImgZero);
    f.Field("buttonImgOne", &T::buttonImgOne);
    f.Field("buttonImgTwo", &T::buttonImgTwo);
    f.Field("buttonImgThree", &T::buttonImgThree);
    f.Method("Z_ClickDifferentPointZero", &T::Z_ClickDifferentPointZero);
    f.Method("Z_ClickDifferentPointOne", &T::Z_ClickDifferentPointOne);
    f.Method("Z_ClickDifferentPointTwo", &T::Z_ClickDifferentPointTwo);
    f.Method("Z_ClickDifferentPointThree", &T::Z_ClickDifferentPointThree);
}

void TC_Game4_4_SecondTc_SCBGL_HZ::Z_ClickDifferentPointZero() {
    Found(buttonImgZero, 0);
}
void TC_Game4_4_SecondTc_SCBGL_HZ::Z_ClickDifferentPointOne() {
    Found(buttonImgOne, 2);
}
// The ring lists lie end to end in guangxiao, starting at 0, 2, 4 and 8, so this difference has
// room for four areas, on rings 4 to 7, before it would reach those of the next.
void TC_Game4_4_SecondTc_SCBGL_HZ::Z_ClickDifferentPointTwo() {
    Found(buttonImgTwo, 4);
}
void TC_Game4_4_SecondTc_SCBGL_HZ::Z_ClickDifferentPointThree() {
    Found(buttonImgThree, 8);
}

void TC_Game4_4_SecondTc_SCBGL_HZ::Found(const std::vector<engine::Handle<engine::Image>>& areas,
                                         int firstRing) {
    if (!IsOpen() || progress >= kDifferences) return;
    for (const auto& h : areas)
        if (engine::Image* a = h.Get()) a->SetRaycastTarget(false);
    // Ring and area are paired by position in their lists; a pair with either one missing is
    // skipped, yet the difference still counts.
    for (int k = 0; k < static_cast<int>(areas.size()); ++k) {
        engine::Image* ring = nodesteps::At(guangxiao, firstRing + k);
        engine::Image* area = areas[static_cast<size_t>(k)].Get();
        if (!ring || !area) continue;
        // The ring is moved onto its area first, so its own place in the scene does not matter.
        ring->GetNode()->SetPosition(area->GetNode()->Position());
        engine::tween::FillTo(ring, 1.0f, 0.3f).SetEase(engine::Ease::Linear).SetTarget(ring);
    }
    // One call counts once, however many areas it has: the call that raises progress from 3 to 4
    // goes on to the win.
    if (++progress != kDifferences) return;
    nodesteps::SetShown(obj_Close, false);
    // The wait equals the 0.3 s fill, so the last ring is drawn in full before the win pop-up.
    PXUtils::TimeTween(
        0.3f, {},
        engine::Guard(this,
                      [this] {
                          panelsteps::ShowWin(-1, engine::Guard(this, [this] {
                              CloseWindow();
                              if (TC_Game4_4_SCBGL_HZ* stage = tC_Game4_4_SCBGL_HZ.Get())
                                  stage->GameSuc();
                          }));
                      }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game4_4_SecondTc_SCBGL_HZ);
