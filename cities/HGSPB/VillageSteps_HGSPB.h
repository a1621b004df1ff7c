#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class IElmement;

// Steps the village's tasks share.
namespace hgspbvillage {

// Runs `then` once the level's saved data and tasks are set up, only while
// `owner` lives. Start-up steps that read a slot's souvenir flag or give a
// chat element its tap actions wait for it: before, the flags are not yet
// the city's and the level's chat set-up would replace the actions.
void AfterLevelLoad(const engine::Object* owner, std::function<void()> then);
// The souvenir of `slot` was taken in an earlier visit.
bool SlotDone(int slot);
// The element's picture; a missing element or picture leaves it as it is.
void SetLook(IElmement* element, const engine::SpritePtr& sprite);

}  // namespace hgspbvillage
