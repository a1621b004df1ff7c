#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// One ring of the ring window: each tap turns it to its next step (the
// angles of zArray, the shortest way round, in rotateTime); arriving on its
// right step it tells the window.
class Game1_TurnCicle_HHl : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_TurnCicle_HHl>& f);

    using IsArrowRight = std::function<void()>;

    void Init(int index, int rightAnswer, IsArrowRight ac);
    void Z_OnClick();

    std::vector<float> zArray = std::vector<float>(8, 0.0f);
    int nowIndex = 0;
    int rightIndex = 0;
    bool isCanCLick = true;
    bool isRotate = false;
    float rotateTime = 0.2f;
    IsArrowRight isArrowright;
};
