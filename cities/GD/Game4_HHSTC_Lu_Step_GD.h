#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"

// One of the road dodge's two road pieces, 745 apart: once it has scrolled
// down to -750 it counts a pass and goes back above the other piece with a
// new obstacle drawn at random.
class Game4_HHSTC_Lu_Step_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game4_HHSTC_Lu_Step_GD>& f);

    static constexpr float kGap = 745;
    static constexpr float kWrapAt = -750;

    void Init(Game4_HHSTC_Lu_Step_GD* other, std::function<void()> flash, float y);
    void Flash();
    void FlashItemAndRefreshPos();
    float AnchoredY() const;

    std::vector<engine::Handle<engine::Node>> obstacles;
    engine::Handle<engine::UiRect> rect_Lu;
    engine::Handle<Game4_HHSTC_Lu_Step_GD> other;
    engine::Handle<engine::Node> lastObstacle;
    std::function<void()> flash;
};
