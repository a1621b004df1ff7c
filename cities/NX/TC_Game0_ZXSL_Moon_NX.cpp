/*
 * Runs a pop-up of clouds that are pushed aside tap by tap. OnStart gives each cloud image its own
 * click listener, and Z_ClickYun locks the tapped cloud, slides it and counts the move when the
 * slide ends. Once Cleared holds, the success pop-up, CloseWindow and the owning panel's
 * OverSmallTC follow in that order. Nothing here resets clickCount, so a half-cleared sky goes on
 * from its old counts when opened again.
 */
#include "cities/NX/TC_Game0_ZXSL_Moon_NX.h"

#include "cities/NX/TC_Game0_ZXSL_NX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game0_ZXSL_Moon_NX::Describe(engine::Fields<TC_Game0_ZXSL_Moon_NX>& f) {
    using T = TC_Game0_ZXSL_Moon_NX;
    f.Field("obj_Main", &T::obj_Main);
    f.Field("obj_Zhezhao", &T::obj_Zhezhao);
    f.Field("obj_Close", &T::obj_Close);
    f.Field("yun", &T::yun);
    f.Field("yunImage", &T::yunImage);
    f.Field("tC_Game0_ZXSL_NX", &T::tC_Game0_ZXSL_NX);
    f.Method("CloseWindow", &T::CloseWindow);
}

// Each cloud has to reach its own minimum, and extra moves on one don't make up for another: {4,
// 3, 5} passes, {6, 3, 4} fails on the last cloud.
bool TC_Game0_ZXSL_Moon_NX::Cleared(const std::array<int, kClouds>& moves) {
    for (int i = 0; i < kClouds; ++i)
        if (moves[i] < kMovesNeeded[i]) return false;
    return true;
}

void TC_Game0_ZXSL_Moon_NX::OnCreate() {
    shell_.Hide();
}

void TC_Game0_ZXSL_Moon_NX::OnStart() {
    for (int i = 0; i < static_cast<int>(yunImage.size()); ++i) {
        engine::Image* cloud = yunImage[i].Get();
        auto* button = cloud ? cloud->GetNode()->GetComponent<engine::Button>() : nullptr;
        if (button)
            button->ReplaceClickListeners(engine::Guard(this, [this, i] { Z_ClickYun(i); }));
    }
}

void TC_Game0_ZXSL_Moon_NX::OpenWindow(std::function<void()> ac) {
    nodesteps::SetShown(obj_Close, false);
    closeAc = std::move(ac);
    shell_.Open({0.3f, engine::Ease::OutBack},
                engine::Guard(this, [this] { nodesteps::SetShown(obj_Close, true); }));
}

void TC_Game0_ZXSL_Moon_NX::CloseWindow() {
    // A call while the shell is not open ends here, so closeAc is not run for it.
    if (!shell_.IsOpen()) return;
    nodesteps::SetShown(obj_Close, false);
    shell_.Close({0.23f, engine::Ease::InBack}, engine::Guard(this, [this] {
                     if (closeAc) closeAc();
                 }));
}

void TC_Game0_ZXSL_Moon_NX::SetCloudsLive(bool live) {
    for (const auto& h : yunImage)
        if (engine::Image* cloud = h.Get()) cloud->SetRaycastTarget(live);
}

void TC_Game0_ZXSL_Moon_NX::Z_ClickYun(int index) {
    engine::Image* image = nodesteps::At(yunImage, index);
    engine::Node* cloud = nodesteps::At(yun, index);
    if (index < 0 || index >= kClouds || !image || !cloud || !image->RaycastTarget()) return;
    // Cloud 2 goes left, so its five needed moves end 100 units left of its start; cloud 0 ends 80
    // to the right after four.
    dir = index == 2 ? -1 : 1;
    // The raycast flag doubles as the busy flag tested above: without this a second tap could
    // start another slide over the running one.
    image->SetRaycastTarget(false);
    engine::tween::LocalMoveAdd(cloud, {kStep * static_cast<float>(dir), 0, 0}, 0.2f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, [this, index] {
            clickCount[index] += 1;
            if (engine::Image* img = nodesteps::At(yunImage, index)) img->SetRaycastTarget(true);
            if (!Cleared(clickCount)) return;
            // Needed even for the cloud just moved, which was made live again a moment ago.
            SetCloudsLive(false);
            panelsteps::ShowWin(-1, engine::Guard(this, [this] {
                CloseWindow();
                // Slightly longer than the 0.23 s closing tween, so the panel reacts after it.
                PXUtils::TimeTween(
                    0.25f, {},
                    engine::Guard(this,
                                  [this] {
                                      if (TC_Game0_ZXSL_NX* panel = tC_Game0_ZXSL_NX.Get())
                                          panel->OverSmallTC();
                                  }))
                    .SetTarget(this);
            }));
        }));
}

QV_COMPONENT(TC_Game0_ZXSL_Moon_NX);
