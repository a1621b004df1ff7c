#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// A piece of the knight board: a soldier (ids 1 to 5) or a knight (6, 7).
class Game0_FQBMY_Chess_XA : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game0_FQBMY_Chess_XA>& f);

    static constexpr float kHopHeight = 15;
    static constexpr float kHopUp = 0.2f;
    static constexpr float kHopMove = 0.5f;

    void Init(int id);
    void Show();
    void SetPos(engine::Vec3 position, int cellX, int cellY);
    // Its cell, then a hop to `position` (0.7 s), then `callback`.
    void MoveTowards(int cellX, int cellY, engine::Vec3 position, std::function<void()> callback);
    void Dead();

    int x = -1;
    int y = -1;
    int chessID = 0;
    bool isDead = false;
};
