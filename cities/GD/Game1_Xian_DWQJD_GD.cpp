/*
 * Stretches one thin UI rectangle between two dots: it is centred on their midpoint, turned to the
 * line's direction and made as long as the dots are apart. DrawLine does the placing and leans on
 * the two static helpers, which keep no state.
 */
#include "cities/GD/Game1_Xian_DWQJD_GD.h"

#include <algorithm>
#include <cmath>

#include "cities/GD/Game1_Point_DWQJD_GD.h"
#include "engine/content/ComponentTypes.h"

void Game1_Xian_DWQJD_GD::Describe(engine::Fields<Game1_Xian_DWQJD_GD>& f) {
    f.Field("rect_Xian", &Game1_Xian_DWQJD_GD::rect_Xian);
}

engine::Vec2 Game1_Xian_DWQJD_GD::GetBetweenPoint(engine::Vec2 start, engine::Vec2 end) {
    return {(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f};
}

float Game1_Xian_DWQJD_GD::GetAngle(engine::Vec2 from, engine::Vec2 to) {
    const float a = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    return a * 180.0f / 3.14159265f;
}

void Game1_Xian_DWQJD_GD::DrawLine(const Game1_Point_DWQJD_GD& p1, const Game1_Point_DWQJD_GD& p2) {
    engine::UiRect* line = rect_Xian.Get();
    engine::UiRect* a = p1.rect_Pos.Get();
    engine::UiRect* b = p2.rect_Pos.Get();
    if (!line || !a || !b) return;
    const engine::Vec3 pa = a->GetNode()->LocalPosition();
    const engine::Vec3 pb = b->GetNode()->LocalPosition();
    const engine::Vec2 from{pa.x, pa.y}, to{pb.x, pb.y};
    const engine::Vec2 mid = GetBetweenPoint(from, to);
    line->SetAnchoredPosition(mid);
    const engine::Vec2 d{to.x - from.x, to.y - from.y};
    // The rectangle's length is its y side, so the turn is measured against straight down. For d =
    // (10, 0) GetAngle gives atan2(-10, 0) = -90, negated to a z of 90, which lays the line flat.
    line->GetNode()->SetLocalEulerAngles({0, 0, -GetAngle(d, {0, -1})});
    // Two dots at the same place still give a length of 1, not 0.
    line->SetSizeDelta({kWidth, std::max(1.0f, std::hypot(d.x, d.y))});
    GetNode()->SetActive(true);
}

QV_COMPONENT(Game1_Xian_DWQJD_GD);
