/*
 * Counts taps on a door and leads on to the fight panel. Z_ClickWhite swaps the two looks at the
 * fifth tap, while Z_ClickOpen works through its own image, which OpenGameWindow makes live after
 * a pause.
 */
#include "cities/NX/TC_Game4_NMBDoor_NX.h"

#include "cities/NX/NXSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"

void TC_Game4_NMBDoor_NX::Describe(engine::Fields<TC_Game4_NMBDoor_NX>& f) {
    using T = TC_Game4_NMBDoor_NX;
    f.Base<BaseGamePanel>();
    f.Field("doors", &T::doors);
    f.Field("openImg", &T::openImg);
    f.Method("Z_ClickWhite", &T::Z_ClickWhite);
    f.Method("Z_ClickOpen", &T::Z_ClickOpen);
}

void TC_Game4_NMBDoor_NX::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    PXUtils::TimeTween(kPopSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         if (engine::Image* img = openImg.Get())
                                             img->SetRaycastTarget(true);
                                     }))
        .SetTarget(this);
}

void TC_Game4_NMBDoor_NX::Z_ClickWhite() {
    // Only the exact count acts, so the sixth and later taps change nothing. Nothing here resets
    // the count, so it carries over to the next opening.
    if (++clickCount != kTapsToOpen) return;
    nxsteps::SetShown(doors, 0, false, "TC_Game4_NMBDoor_NX");
    nxsteps::SetShown(doors, 1, true, "TC_Game4_NMBDoor_NX");
}

void TC_Game4_NMBDoor_NX::Z_ClickOpen() {
    CloseWindow();
    // The fight waits kPopSeconds after the close call instead of opening over this panel at once.
    PXUtils::TimeTween(kPopSeconds, {},
                       engine::Guard(this, [] { nxsteps::OpenPanel(kFightGameID); }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game4_NMBDoor_NX);
