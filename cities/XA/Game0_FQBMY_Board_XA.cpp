/*
 * Turns a button into a board cell that passes its own coordinates to a callback; InitBoard places
 * it and makes it visible.
 */
#include "cities/XA/Game0_FQBMY_Board_XA.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"

void Game0_FQBMY_Board_XA::Describe(engine::Fields<Game0_FQBMY_Board_XA>& f) {
    using T = Game0_FQBMY_Board_XA;
    f.Field("x", &T::x);
    f.Field("y", &T::y);
    f.Field("btn_BoardClick", &T::btn_BoardClick);
}

void Game0_FQBMY_Board_XA::InitBoard(OnClickBoard callback, int cellX, int cellY,
                                     engine::Vec3 position) {
    x = cellX;
    y = cellY;
    GetNode()->SetLocalPosition({position.x, position.y, 0});
    clickBoard = std::move(callback);
    // A repeated InitBoard changes the cell and callback but adds no second listener, which would
    // report each tap twice.
    if (engine::Button* b = btn_BoardClick.Get(); b && !bound_) {
        bound_ = true;
        b->Clicked().Add(engine::Guard(this, [this] { ClickBoard(); }));
    }
    GetNode()->SetActive(true);
}

void Game0_FQBMY_Board_XA::ClickBoard() {
    // Without a callback the tap is ignored.
    if (clickBoard) clickBoard(x, y);
}

QV_COMPONENT(Game0_FQBMY_Board_XA);
