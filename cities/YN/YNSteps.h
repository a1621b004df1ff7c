#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/LevelSteps.h"

class AT_IssueTask;

namespace engine {
class Button;
class Node;
}  // namespace engine

// Steps Yunnan's tasks and panels share.
namespace ynsteps {

using levelsteps::OpenPanel;
// A bubble object of the place popped open (scale 1, 1, 0) or shut (scale
// 0), in both cases moved to local y 0, over 0.3 s.
void PopBubble(engine::Node* bubble, bool open);
// A giver tap on an accepted task that pops up a bubble: the first such tap
// pops the bubble again without a chat, later ones replay the request.
void AcceptedGiverTap(AT_IssueTask& task, int& clickTimes, engine::Node* bubble);
// Every image of the list takes taps (hit-test) or not.
void SetHitTest(const std::vector<engine::Handle<engine::Image>>& images, bool on);
void SetHitTest(engine::Image* image, bool on);
// Each image's own button raises `tap` with its index, while `owner` lives.
void BindImageButtons(const engine::Object& owner,
                      const std::vector<engine::Handle<engine::Image>>& images,
                      const std::function<void(int)>& tap);
// The same for a list of buttons.
void BindButtons(const engine::Object& owner,
                 const std::vector<engine::Handle<engine::Button>>& buttons,
                 const std::function<void(int)>& tap);

}  // namespace ynsteps
