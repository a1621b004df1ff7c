#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// A rectangle of the scene, drawn in the editor; IsInArea tests a point
// against it, shrunk by the check offsets.
class GameArea : public engine::Behaviour {
public:
    static void Describe(engine::Fields<GameArea>& f);

    engine::Vec2 boundaryMin{-5, -5};
    engine::Vec2 boundaryMax{5, 5};
    bool isOpenGizmos = true;
    engine::Color gizmosColor{0, 1, 0, 1};
    float checkAreaOffSetX = 0;
    float checkAreaOffSetY = 0;

    bool IsInArea(engine::Vec3 pos) const;
};
