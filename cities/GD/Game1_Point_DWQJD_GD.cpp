/*
 * Stores one dot's grid place and segment flags, and hands the dot itself to the panel's click
 * action. The panel places it, asks it about neighbours, scales it, and writes the direction flags
 * directly.
 */
#include "cities/GD/Game1_Point_DWQJD_GD.h"

#include <cstdlib>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"

void Game1_Point_DWQJD_GD::Describe(engine::Fields<Game1_Point_DWQJD_GD>& f) {
    using T = Game1_Point_DWQJD_GD;
    f.Field("rect_Pos", &T::rect_Pos);
    f.Field("btn_Click", &T::btn_Click);
}

void Game1_Point_DWQJD_GD::SetPointPos(int x, int y, engine::Vec2 position,
                                       std::function<void(Game1_Point_DWQJD_GD*)> clickAction) {
    // A copy of an inactive template would otherwise stay hidden.
    GetNode()->SetActive(true);
    X = x;
    Y = y;
    if (engine::UiRect* r = rect_Pos.Get()) r->SetAnchoredPosition(position);
    if (engine::Button* b = btn_Click.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this, clickAction = std::move(clickAction)] {
            if (clickAction) clickAction(this);
        }));
}

bool Game1_Point_DWQJD_GD::isCanCLick(const Game1_Point_DWQJD_GD& other) const {
    // The limits lie just above one step of 4 and 3: from (8, 12), the dot (12, 9) differs by 4
    // and 3 and passes, while (16, 12) differs by 8 and fails.
    return std::abs(X - other.X) < 5 && std::abs(Y - other.Y) < 4;
}

void Game1_Point_DWQJD_GD::Enlarge() {
    if (engine::UiRect* r = rect_Pos.Get()) r->GetNode()->SetLocalScale({2, 2, 2});
}

void Game1_Point_DWQJD_GD::Reduce() {
    if (engine::UiRect* r = rect_Pos.Get()) r->GetNode()->SetLocalScale({1, 1, 1});
}

void Game1_Point_DWQJD_GD::ResetPoint() {
    isTop = isButtom = isLeft = isRight = false;
    isRightTop = isRightButtom = isLeftTop = isLeftButtom = false;
}

QV_COMPONENT(Game1_Point_DWQJD_GD);
