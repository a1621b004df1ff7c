/*
 * Turns waypoint handles into a list of points and gives it to an endless linear path tween.
 * OnStart calls Move, which gathers the points and keeps the tween that Walk builds. Walk is
 * static and takes all its inputs as arguments, so it can also drive a node that has no
 * PersonMove.
 */
#include "foundation/PersonMove.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"

void PersonMove::Describe(engine::Fields<PersonMove>& f) {
    f.Field("paths", &PersonMove::paths);
    f.Field("dirction", &PersonMove::dirction);
}

void PersonMove::OnStart() {
    Move();
}

void PersonMove::Move() {
    std::vector<engine::Vec3> points;
    points.reserve(paths.size());
    for (const auto& p : paths)
        if (engine::Node* n = p.Get()) points.push_back(n->LocalPosition());
    // Fewer points than handles means some resolved to null; 4 handles with one missing still give
    // a 3-point path in the listed order.
    if (points.size() != paths.size())
        engine::Log::Warning("PersonMove: \"" + Name() +
                             "\" has missing waypoints; they are skipped");
    if (points.empty()) {
        engine::Log::Warning("PersonMove: \"" + Name() +
                             "\" has no waypoints and stays where it is");
        return;
    }
    // The waypoints are the nodes' local positions, followed in world space:
    // the path nodes are authored as siblings under a scene root.
    tween = Walk(GetNode(), std::move(points), pathSeconds_, dirction);
}

engine::Tween PersonMove::Walk(engine::Node* node, std::vector<engine::Vec3> points, float seconds,
                               engine::Vec3 front) {
    engine::tween::PathOptions options;
    options.shape = engine::tween::PathShape::Linear;
    options.resolution = kPathResolution;
    options.faceAlongPath = true;
    options.forwardAxis = front;
    // The upper bound 4 is exclusive, hence a pause of 1, 2 or 3 s. Restart begins each round at
    // the first point again instead of walking the path backwards.
    return engine::tween::PathMove(node, std::move(points), seconds, options)
        .SetEase(engine::Ease::Linear)
        .SetDelay(static_cast<float>(engine::Random::Int(1, 4)))
        .SetLoops(-1, engine::LoopMode::Restart);
}

QV_COMPONENT(PersonMove);
