#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

// Places the hall's page strip: page p (from 1) sits at x = -W * (p - 1),
// W the hall canvas width.
class HallRoomPageLocation : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HallRoomPageLocation>&) {}

    static constexpr float kSnapSeconds = 0.3f;

    void OnCreate() override;

    void Location(int page);
    // `callback` runs once the strip is there; a newer placement cancels it.
    void LocationAnimation(int page, std::function<void()> callback = {});

    static float PageX(int page);

    engine::Handle<engine::UiRect> _rect;

private:
    engine::Tween move_;
};
