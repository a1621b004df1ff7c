/*
 * Holds one count on the touch controller's lock while enabled; counted_ pairs each removal with
 * an earlier add.
 */
#include "foundation/touch/LockTcArea.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/touch/TouchInputController.h"

void LockTcArea::OnCreate() {
    touchInputController = TouchInputController::OnMainCamera();
    // Without a controller the switch goes off, so OnEnable does nothing from then on.
    if (!touchInputController) isFuctionSwitch = false;
}

void LockTcArea::OnEnable() {
    if (!isFuctionSwitch || counted_) return;
    if (TouchInputController* in = touchInputController.Get()) {
        in->AddLockTcCount();
        counted_ = true;
    }
}

void LockTcArea::OnDisable() {
    if (!counted_) return;
    counted_ = false;
    if (TouchInputController* in = touchInputController.Get()) in->RmlLockTcCount();
}

QV_COMPONENT(LockTcArea);
