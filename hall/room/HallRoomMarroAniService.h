#pragma once

#include <array>
#include <vector>

#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// Lets the hall's characters play and stand still in turn, each on its own
// period, so the hall looks alive without every figure moving at once.
class HallRoomMarroAniService : public engine::Behaviour {
public:
    static constexpr int kCharacters = 10;

    static void Describe(engine::Fields<HallRoomMarroAniService>& f);

    void OnStart() override;
    void OnUpdate() override;

    std::vector<engine::Handle<engine::SkeletonPlayerBase>> skeletonGraphics;
    std::vector<float> personAniTime;  // seconds of each play or pause phase
    std::array<float, kCharacters> _personAniTime{};
};
