/*
 * Makes a panel that opens another one after it is closed. OpenGameWindow sets isOpen_, and
 * CloseWindow clears it before starting a short delay that ends in opening backGameID, so a
 * repeated closing does not open that panel twice.
 */
#include "cities/YCL/TC_Game4_YZXS_YCL.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"

void TC_Game4_YZXS_YCL::Describe(engine::Fields<TC_Game4_YZXS_YCL>& f) {
    f.Base<BaseGamePanel>();
    f.Field("backGameID", &TC_Game4_YZXS_YCL::backGameID);
}

void TC_Game4_YZXS_YCL::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isOpen_ = true;
}

void TC_Game4_YZXS_YCL::CloseWindow() {
    // The panel manager closes every panel, open or not: only a closing of
    // the open close-up leads back.
    const bool leadsBack = isOpen_ && !IsCloseLocked();
    BaseGamePanel::CloseWindow();
    if (!leadsBack) return;
    // A locked closing has returned before this and keeps the flag, so a later closing can still
    // lead back.
    isOpen_ = false;
    const int back = backGameID;
    PXUtils::TimeTween(
        kPopSeconds, {},
        engine::Guard(this,
                      [back] {
                          if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                              level->Click_OpenGamePanel(back);
                      }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game4_YZXS_YCL);
