#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace emsslot {

// Runs `then` once the level's saved data is in, when the souvenir of `slot`
// was taken in an earlier visit, and only while `owner` lives.
void WhenFinishedAtLoad(const engine::Object* owner, int slot, std::function<void()> then);

}  // namespace emsslot
