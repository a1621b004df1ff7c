#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/AuthoredCalls.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/PointerTrigger.h"

class TouchInputController;

// On a UI area over the scene: a touch that begins on it does not move the
// scene or click through it (the whole touch, until every finger is up), or
// with isLockArea off only the chosen parts of it are switched off.
class LockInputArea : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LockInputArea>& f);

    engine::AuthoredCalls clickAction;
    engine::Handle<TouchInputController> touchInputController;
    engine::Handle<engine::PointerTrigger> eventTrigger;
    bool isLockArea = true;
    bool isLockClick = false;
    bool isLockPinch = false;
    bool isLockDrag = false;
    std::string obj_Name;  // the object the last press hit

    void InputInLockArea(const engine::PointerData& data);
    // Press and release of a button-like area; null data stands for pointer
    // data that could not be read: the press still locks, the release does nothing.
    void Z_BtnClik_OnMouseDown(const engine::PointerData* data);
    void Z_BtnClik_OnMouseUp(const engine::PointerData* data);

    void OnCreate() override;

private:
    void SetLocks(bool withPinch);
};
