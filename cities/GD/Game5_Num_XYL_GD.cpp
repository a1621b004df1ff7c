/*
 * Wires a number's tap action and tints the image on the button's own node, white for the normal
 * look and kShown for the pressed number.
 */
#include "cities/GD/Game5_Num_XYL_GD.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/ui/Image.h"

void Game5_Num_XYL_GD::Describe(engine::Fields<Game5_Num_XYL_GD>& f) {
    f.Field("btn_CLickNum", &Game5_Num_XYL_GD::btn_CLickNum);
}

void Game5_Num_XYL_GD::InitNum(std::function<void()> action) {
    HideColor();
    // Replacing the listeners instead of adding one keeps a repeated InitNum from running several
    // actions on one tap.
    if (engine::Button* b = btn_CLickNum.Get()) b->ReplaceClickListeners(std::move(action));
}

void Game5_Num_XYL_GD::SetColor(engine::Color c) {
    engine::Button* b = btn_CLickNum.Get();
    if (auto* image = b ? b->GetNode()->GetComponent<engine::Image>() : nullptr) image->SetColor(c);
}

void Game5_Num_XYL_GD::HideColor() {
    SetColor({1, 1, 1, 1});
}

void Game5_Num_XYL_GD::ShowColor() {
    SetColor(kShown);
}

QV_COMPONENT(Game5_Num_XYL_GD);
