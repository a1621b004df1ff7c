/*
 * Turns a press on a UI area into locks on the main camera's touch controller, and runs
 * clickAction for a completed button click. The press arrives through a PointerTrigger entry or
 * through the two button methods.
 */
#include "foundation/touch/LockInputArea.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/touch/InputLocks.h"
#include "foundation/touch/TouchInputController.h"

void LockInputArea::Describe(engine::Fields<LockInputArea>& f) {
    f.Field("clickAction", &LockInputArea::clickAction);
    f.Field("isLockArea", &LockInputArea::isLockArea);
    f.Field("isLockClick", &LockInputArea::isLockClick);
    f.Field("isLockPinch", &LockInputArea::isLockPinch);
    f.Field("isLockDrag", &LockInputArea::isLockDrag);
}

void LockInputArea::OnCreate() {
    touchInputController = TouchInputController::OnMainCamera();
    if (!touchInputController) return;
    engine::PointerTrigger* trigger = GetComponent<engine::PointerTrigger>();
    if (!trigger) trigger = GetNode()->AddComponent<engine::PointerTrigger>();
    eventTrigger = trigger;
    trigger->AddEntry(engine::PointerEvent::Press,
                      engine::Guard(this, [this](engine::PointerData& d) { InputInLockArea(d); }));
}

// A press from the trigger may lock the pinch as well; the button press passes false and leaves
// pinching on.
void LockInputArea::SetLocks(bool withPinch) {
    ApplyInputLocks(touchInputController.Get(),
                    {isLockArea, isLockClick, isLockDrag, withPinch && isLockPinch});
}

void LockInputArea::InputInLockArea(const engine::PointerData& data) {
    (void)data;
    SetLocks(true);
}

void LockInputArea::Z_BtnClik_OnMouseDown(const engine::PointerData* data) {
    if (data)
        if (engine::Node* n = data->rawPressed.Get()) obj_Name = n->Name();
    SetLocks(false);
}

// A click counts when the release is over an object with the same name as the one pressed, so
// sliding off to another name cancels it.
void LockInputArea::Z_BtnClik_OnMouseUp(const engine::PointerData* data) {
    if (!data) return;
    engine::Node* over = data->Current();
    if (over && over->Name() == obj_Name) clickAction.Invoke();
}

QV_COMPONENT(LockInputArea);
