#pragma once

#include <functional>

namespace engine {
class Object;
}
class AT_TaskBase;

// Steps the Yellow Crane tower's tasks and panels share.
namespace hhlsteps {

// Panel `gameID` requested through the level manager (so under its lock).
void OpenPanel(int gameID);
// A tap on `task`'s souvenir also runs `onTap` while `owner` lives (added;
// the souvenir's own tap is kept).
void OnSouvenirTap(const engine::Object& owner, AT_TaskBase* task, std::function<void()> onTap);

}  // namespace hhlsteps
