/*
 * Turns a tap on a bottle into its opened look: Init finds the sprite-sheet player and wires the
 * button, and Open hides the button and img_no before showing the result.
 */
#include "cities/HK/TC4_Pingzi_HK.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/pools/PXUvPlay_Image.h"
#include "level/NodeSteps.h"

void TC4_Pingzi_HK::Describe(engine::Fields<TC4_Pingzi_HK>& f) {
    using T = TC4_Pingzi_HK;
    f.Field("btn", &T::btn);
    f.Field("img_no", &T::img_no);
    f.Field("obj_you", &T::obj_you);
}

void TC4_Pingzi_HK::Init() {
    if (engine::Node* zhen = GetNode()->Find("img_Zhen")) uv = zhen->GetComponent<PXUvPlay_Image>();
    // Wired once: a second listener would open the bottle twice per tap.
    if (wired_) return;
    if (engine::Button* b = btn.Get()) {
        b->Clicked().Add(engine::Guard(this, [this] { Open(); }));
        // Set only when a button was found, so a later Init can still wire one.
        wired_ = true;
    }
}

void TC4_Pingzi_HK::Open() {
    nodesteps::SetShown(btn, false);
    nodesteps::SetShown(img_no, false);
    // Contents win over the animation: with obj_you set, the player is hidden and not started.
    if (obj_you.Get()) {
        nodesteps::SetShown(uv, false);
        nodesteps::SetShown(obj_you, true);
        return;
    }
    PXUvPlay_Image* player = uv.Get();
    if (!player) return;
    nodesteps::SetShown(player, true);
    player->PlayUv(nullptr);
}

QV_COMPONENT(TC4_Pingzi_HK);
