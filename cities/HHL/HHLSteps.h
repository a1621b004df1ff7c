#pragma once

#include <functional>

#include "level/LevelSteps.h"

namespace engine {
class Object;
}
class AT_TaskBase;

// Steps the Yellow Crane tower's tasks and panels share.
namespace hhlsteps {

using levelsteps::OpenPanel;
// A tap on `task`'s souvenir also runs `onTap` while `owner` lives (added;
// the souvenir's own tap is kept).
void OnSouvenirTap(const engine::Object& owner, AT_TaskBase* task, std::function<void()> onTap);

}  // namespace hhlsteps
