#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class TouchInputController;

// On a pop-up panel: while the panel is shown the scene takes no gestures.
// Each showing adds one to the controller's lock counter and each hiding
// takes one away, so stacked panels release the scene with the last one.
class LockTcArea : public engine::Behaviour {
public:
    engine::Handle<TouchInputController> touchInputController;
    bool isFuctionSwitch = true;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool counted_ = false;  // this showing is on the counter
};
