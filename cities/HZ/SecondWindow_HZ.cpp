/*
 * Wraps a shared window shell with a close button and an action to run on closing. The button
 * shows only while the window is fully open.
 */
#include "cities/HZ/SecondWindow_HZ.h"

#include "engine/core/Guard.h"
#include "level/NodeSteps.h"

void SecondWindow_HZ::Describe(engine::Fields<SecondWindow_HZ>& f) {
    f.Field("obj_Main", &SecondWindow_HZ::obj_Main);
    f.Field("obj_Zhezhao", &SecondWindow_HZ::obj_Zhezhao);
    f.Field("obj_Close", &SecondWindow_HZ::obj_Close);
}

void SecondWindow_HZ::OnCreate() {
    shell_.Hide();
}

void SecondWindow_HZ::OpenWindow(std::function<void()> ac) {
    nodesteps::SetShown(obj_Close, false);
    // Each opening replaces the action of the last one.
    closeAc = std::move(ac);
    shell_.Open({kInSeconds, engine::Ease::OutBack},
                engine::Guard(this, [this] { nodesteps::SetShown(obj_Close, true); }));
}

void SecondWindow_HZ::CloseWindow() {
    // A second call on a closed window must not run the action again.
    if (!shell_.IsOpen()) return;
    nodesteps::SetShown(obj_Close, false);
    // The action runs before the body is hidden, as the stage expects.
    shell_.Close({kOutSeconds, engine::Ease::InBack}, engine::Guard(this, [this] {
                     if (closeAc) {
                         // Called through a copy, since the action may open the window again and
                         // so replace closeAc while it runs.
                         auto ac = closeAc;
                         ac();
                     }
                 }));
}
