/*
 * Keeps a shared count of shown pop-ups on the touch router and locks scene input while it is
 * above zero. OnCreate finds the router and its input controller; enabling adds one to the count
 * and disabling takes it back.
 */
#include "level/JudgeIsTCOpen.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "foundation/touch/TouchInputController.h"
#include "level/TouchElementContentController.h"

void JudgeIsTCOpen::OnCreate() {
    controller = TouchElementContentController::OnMainCamera();
    if (TouchElementContentController* c = controller.Get())
        touchInputController = c->touchInputController;
    // Without both controllers the switch goes off, and OnEnable then does nothing.
    if (!controller || !touchInputController) isFuctionSwitch = false;
}

void JudgeIsTCOpen::OnEnable() {
    if (!isFuctionSwitch || counted_) return;
    TouchElementContentController* router = controller.Get();
    TouchInputController* in = touchInputController.Get();
    if (!router || !in) return;
    ++router->tcOpenCount;
    counted_ = true;
    in->SetIsOnlyClick(true);
    router->SetIsLockClick(true);
}

void JudgeIsTCOpen::OnDisable() {
    // Only a showing that was counted may be taken off, or it would cancel another pop-up's lock.
    if (!counted_) return;
    counted_ = false;
    TouchElementContentController* router = controller.Get();
    if (!router) return;
    router->tcOpenCount = std::max(router->tcOpenCount - 1, 0);
    // With two pop-ups shown the count is 2; hiding one leaves 1 and returns here, hiding the
    // other reaches 0 and unlocks.
    if (router->tcOpenCount > 0) return;
    router->SetIsLockClick(false);
    if (TouchInputController* in = touchInputController.Get()) in->SetIsOnlyClick(false);
}

QV_COMPONENT(JudgeIsTCOpen);
