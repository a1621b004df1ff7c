#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/PanelSkip.h"

class AT_IssueTask;

// Steps the Suzhou games and tasks share.
namespace szsteps {

// The question after every Suzhou loss.
inline constexpr const char* kRetryText = "胜败乃兵家常事， 您要重新来过吗？";

// The Suzhou skips: the shared skip, its outcome unlogged.
SkipRules SkipRulesSZ();

// The failure pop-up with dynamic text `reasonTextId`, then the retry
// question. Both concern `slot`, so the question's retry resumes the slot's
// paused countdown; giving up runs `giveUp`.
void ShowLoseAndRetry(int reasonTextId, int slot, std::function<void()> retry,
                      std::function<void()> giveUp);

// The same for a giver task whose retry starts it afresh: the task set up
// again and its giver tapped (the slot, still the task's, is granted again).
// Giving up fails the task, then runs `afterGiveUp`.
void LoseAndRestart(AT_IssueTask& task, int reasonTextId, std::function<void()> afterGiveUp);

// The jump (skip) button usable and shown, or neither.
void FlashJumpButton(const engine::Handle<engine::Button>& button, bool isshow);

// The souvenir of `slot` was taken before this visit (the city's saved flags
// as the task manager holds them once the level is set up).
bool SouvenirTaken(int slot);

}  // namespace szsteps
