#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

// A cell button of the knight board: it reports its cell when tapped.
class Game0_FQBMY_Board_XA : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game0_FQBMY_Board_XA>& f);

    using OnClickBoard = std::function<void(int x, int y)>;

    // Placed at `position` (local, z 0), reporting (x, y) to `callback`.
    void InitBoard(OnClickBoard callback, int cellX, int cellY, engine::Vec3 position);
    void ClickBoard();

    int x = 0;
    int y = 0;
    engine::Handle<engine::Button> btn_BoardClick;
    OnClickBoard clickBoard;

private:
    bool bound_ = false;
};
