#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics2d/TriggerListener2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

// The road dodge's car: two buttons move it between three lanes; its 2D
// trigger touching an obstacle (an object whose name holds "Obstacles")
// ends the run.
class Game4_HHSTC_Car_GD : public engine::Behaviour, public engine::TriggerListener2D {
public:
    static void Describe(engine::Fields<Game4_HHSTC_Car_GD>& f);

    static constexpr float kLaneX = 142;
    static constexpr float kCarY = -369;
    static constexpr float kLaneSeconds = 0.2f;
    static constexpr const char* kObstacleName = "Obstacles";

    // Shown, in the middle lane, `failAction` run at a crash.
    void InitCar(std::function<void()> failAction);
    void Z_BtnCLick_Left();
    void Z_BtnCLick_Right();
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Handle<engine::UiRect> rect;
    std::function<void()> failAction;
    int nowPos = 0;  // -1 left, 0 middle, 1 right
    engine::Tween seq;

private:
    void MoveTo(int lane);
};
