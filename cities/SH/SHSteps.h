#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "level/LevelSteps.h"

namespace engine {
class Node;
class Object;
}  // namespace engine
class AT_TaskBase;
class AT_IssueTask;
class IElmement;

// Steps the Shanghai tasks and panels share.
namespace shsteps {

using levelsteps::OpenPanel;
// A task's own skip button: the shared skip of kind 10 for its souvenir,
// `skip` once the ad was watched while `canSkip` holds.
void TapTaskSkip(const AT_TaskBase& task, engine::Node* button, std::function<bool()> canSkip,
                 std::function<void()> skip);
// Every item's collider of `task` on or off.
void SetItemBoxes(AT_TaskBase& task, bool on);
// The picture an element shows: its content's image (an element standing
// in a panel), else its sprite.
void SetPicture(IElmement* element, engine::SpritePtr sprite);
// The giver's collider on or off.
void SetGiverBox(AT_IssueTask& task, bool on);
// After `seconds`, `then` while `owner` lives.
void After(const engine::Object& owner, float seconds, std::function<void()> then);

}  // namespace shsteps
