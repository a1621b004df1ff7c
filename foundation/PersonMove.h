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

    PersonMove() = default;

    void OnStart() override;
    // Starts the walk: after a whole 1 to 3 s pause, through the waypoints'
    // local positions taken as world positions, again and again.
    void Move();

    // The endless walk of `node` through the world points `points` in
    // `seconds` a round, straight and at an even speed, turned so that its
    // own axis `front` points where it goes, after a whole random pause of
    // 1, 2 or 3 s.
    static engine::Tween Walk(engine::Node* node, std::vector<engine::Vec3> points, float seconds,
                              engine::Vec3 front);

    std::vector<engine::Handle<engine::Node>> paths;
    engine::Vec3 dirction{0, 0, 1};  // the walker's forward axis
    engine::Tween tween;

protected:
    // A place's walker that takes its round in `pathSeconds`.
    explicit PersonMove(float pathSeconds) : pathSeconds_(pathSeconds) {}

private:
    float pathSeconds_ = kPathTime;
};
