#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/LevelSteps.h"

class AT_IssueTask;
class AT_TaskBase;
class ChatElement;

// Steps the Ningxia tasks and games share.
namespace nxsteps {

// Dynamic text `id`, or `fallback` without one.
std::string Text(int id, const std::string& fallback = {});
// The toast with dynamic text `id`.
void ShowToast(int id);
// The level's sound clip `name`, once.
void PlayClip(const std::string& name);
// The shared find sound.
void PlayFindSound();
using levelsteps::OpenPanel;
// The task's bubble shows its request and count again at once.
void FlashBubble(AT_IssueTask& task);
// The task's slot shows its count text again.
void ReportCount(AT_TaskBase& task);
// The giver takes no taps for `seconds` (a recorded line or a speech).
void LockSpeech(AT_IssueTask& task, float seconds);
// `person` says `line` now, in bubble colour `colorType`.
void Speak(ChatElement* person, const std::string& line, int colorType);
// The node's uniform local scale.
void SetScale(engine::Node* node, float scale);
// Entry `i` of a list of nodes shown or hidden, logged when it is absent.
void SetShown(const std::vector<engine::Handle<engine::Node>>& list, int i, bool shown,
              const char* owner);

}  // namespace nxsteps
