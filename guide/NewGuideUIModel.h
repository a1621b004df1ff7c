#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/PointerHandlers.h"

class NewGuideUI;

// On each mask of the overlay and on its shade: a touch that starts here
// locks the scene's input as set, and a click here runs the click action,
// first passed on to the UI under the mask when asked.
class NewGuideUIModel : public engine::Behaviour, public engine::ClickHandler {
public:
    static void Describe(engine::Fields<NewGuideUIModel>& f);

    engine::Handle<NewGuideUI> guideUI;
    bool isLockArea = false;  // the scene ignores a touch that starts here
    bool isLockClick = false;
    bool isLockPinch = false;
    bool isLockDrag = false;
    bool isOpenUiClickPass = false;  // a click here reaches the UI under the mask
    engine::Action clickAction;
    bool hasPassedEvent = false;  // a passed click is being delivered
    engine::Handle<engine::Node> passObj;

    void OnCreate() override;
    void OnClick(engine::PointerData& data) override;

    void SetL_clickAction(engine::Action action) { clickAction = std::move(action); }
    void RmL_clickAction() { clickAction = nullptr; }

    // Runs the click on the first UI object under the pointer that takes it,
    // skipping this mask and the four outer masks.
    void PassEvent(engine::PointerData& data);

private:
    void OnPointerDown();
};
