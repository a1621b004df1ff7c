#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

// A walker that follows its waypoints for ever, facing where it goes.
class PersonMove : public engine::Behaviour {
public:
    static constexpr float kPathTime = 25;
    static constexpr int kPathResolution = 10;

    static void Describe(engine::Fields<PersonMove>& f);

    void OnStart() override;

    std::vector<engine::Handle<engine::Node>> paths;
    engine::Vec3 dirction{0, 0, 1};  // the walker's forward axis
    engine::Tween tween;
};
