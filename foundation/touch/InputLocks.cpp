/*
 * Hands a set of locks to the touch controller; an area lock goes alone, and the other flags then
 * have no effect.
 */
#include "foundation/touch/InputLocks.h"

#include "foundation/touch/TouchInputController.h"

void ApplyInputLocks(TouchInputController* in, const InputLocks& locks) {
    if (!in) return;
    if (locks.area) {
        in->SetIsInputOnLockedArea(true);
        return;
    }
    if (locks.click) in->SetIsInputLockClick(true);
    if (locks.drag) in->SetIsInputLockDrag(true);
    if (locks.pinch) in->SetIsInputLockPinch(true);
}
