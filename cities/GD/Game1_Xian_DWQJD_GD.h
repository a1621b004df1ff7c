#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"

class Game1_Point_DWQJD_GD;

// One drawn segment of the distance path, between two dots' markers.
class Game1_Xian_DWQJD_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_Xian_DWQJD_GD>& f);

    static constexpr float kWidth = 3;

    void DrawLine(const Game1_Point_DWQJD_GD& p1, const Game1_Point_DWQJD_GD& p2);
    // (start + end) / 2.
    static engine::Vec2 GetBetweenPoint(engine::Vec2 start, engine::Vec2 end);
    // The signed angle in degrees from `from` to `to`, counter-clockwise positive.
    static float GetAngle(engine::Vec2 from, engine::Vec2 to);

    engine::Handle<engine::UiRect> rect_Xian;
};
