/*
 * Turns press and release on a button into two callbacks that carry the button's side, and keeps
 * obj_Icon hidden for as long as the press lasts. Until Init has supplied the callbacks, a press
 * changes only the picture.
 */
#include "cities/HHL/Game4_OnBtnClick_HHL.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void Game4_OnBtnClick_HHL::Describe(engine::Fields<Game4_OnBtnClick_HHL>& f) {
    using T = Game4_OnBtnClick_HHL;
    f.Field("isLeftBtn", &T::isLeftBtn);
    f.Field("obj_Icon", &T::obj_Icon);
}

void Game4_OnBtnClick_HHL::Init(bool isLeft, Hold pointDown, Hold pointUp) {
    isLeftBtn = isLeft;
    onPointDown = std::move(pointDown);
    onPointUp = std::move(pointUp);
}

void Game4_OnBtnClick_HHL::OnPress(engine::PointerData& data) {
    (void)data;
    nodesteps::SetShown(obj_Icon, false);
    if (onPointDown) onPointDown(isLeftBtn);
}

void Game4_OnBtnClick_HHL::OnRelease(engine::PointerData& data) {
    (void)data;
    nodesteps::SetShown(obj_Icon, true);
    if (onPointUp) onPointUp(isLeftBtn);
}

QV_COMPONENT(Game4_OnBtnClick_HHL);
