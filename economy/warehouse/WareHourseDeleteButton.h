#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/AuthoredCalls.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

// A button that tells a hold from a tap: held past `durationThreshold`
// seconds it fires onLongPress once; a click fires onClick only when no long
// press fired during that press.
class WareHourseDeleteButton : public engine::Behaviour,
                               public engine::PressHandler,
                               public engine::ReleaseHandler,
                               public engine::PointerExitHandler,
                               public engine::ClickHandler {
public:
    static void Describe(engine::Fields<WareHourseDeleteButton>& f);

    void OnPress(engine::PointerData& data) override;
    void OnRelease(engine::PointerData& data) override;
    void OnPointerExit(engine::PointerData& data) override;
    void OnClick(engine::PointerData& data) override;
    void OnUpdate() override;

    float durationThreshold = 1;
    engine::AuthoredCalls onLongPress;
    engine::AuthoredCalls onClick;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0;
};
