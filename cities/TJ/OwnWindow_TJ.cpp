/*
 * Pops a window's body in and out over its mask, with isOpen barring a repeat of either move. The
 * close button is hidden as each move starts and comes back once an opening has finished.
 */
#include "cities/TJ/OwnWindow_TJ.h"

#include <utility>

#include "engine/tween/Ease.h"
#include "level/NodeSteps.h"

void OwnWindow_TJ::Describe(engine::Fields<OwnWindow_TJ>& f) {
    f.Field("obj_Main", &OwnWindow_TJ::obj_Main);
    f.Field("obj_Zhezhao", &OwnWindow_TJ::obj_Zhezhao);
    f.Field("obj_Close", &OwnWindow_TJ::obj_Close);
}

using nodesteps::SetShown;

void OwnWindow_TJ::OnCreate() {
    shell_.Hide();
}

bool OwnWindow_TJ::OpenWith(std::function<void()> closeAction, float seconds) {
    if (isOpen) return false;
    isOpen = true;
    SetShown(obj_Close, false);
    closeAc = std::move(closeAction);
    shell_.Open({seconds, engine::Ease::OutBack}, [this] { SetShown(obj_Close, true); });
    return true;
}

void OwnWindow_TJ::CloseWindow() {
    if (!isOpen) return;
    // Cleared before the shrink, so a second call meanwhile cannot run closeAc twice.
    isOpen = false;
    SetShown(obj_Close, false);
    shell_.Close({kCloseSeconds, engine::Ease::InBack}, [this] {
        if (closeAc) {
            // Copied, since the action may reopen the window and so replace closeAc while it runs.
            auto ac = closeAc;
            ac();
        }
        OnClosed();
    });
}
