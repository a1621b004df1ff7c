#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class TouchElementContentController;
class TouchInputController;

// On a mini-game pop-up: while it is shown the scene takes only taps, and
// the taps go to the pop-up's own elements. Pop-ups shown over one another
// are counted, so the scene answers again only when the last one hides.
class JudgeIsTCOpen : public engine::Behaviour {
public:
    engine::Handle<TouchElementContentController> controller;
    engine::Handle<TouchInputController> touchInputController;
    bool isFuctionSwitch = true;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool counted_ = false;  // this showing is on the router's count
};
