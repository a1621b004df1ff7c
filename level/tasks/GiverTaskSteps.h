#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class AT_IssueTask;
class ATTriggerChatModel;
class IElmement;

// Steps of giver tasks that run their own giver tap instead of the base one
// (dialogue givers, requests laid out their own way).
namespace givertask {

// Where bubbles of `e` show: its chat anchor, else its own position.
engine::Vec3 ChatAnchor(IElmement* e);
// A normal auto-recycled bubble with `line` at `e`'s anchor, on `e`'s layer,
// `strLimit` characters a line, colour 0, middle offset.
void Say(IElmement* e, const std::string& line, int strLimit = 8);
// Asks the bar for `task`'s slot, its count text 0/N. False when refused.
bool ClaimSlot(AT_IssueTask& task);
// The giver's bubble taken for the first showing (on the giver's layer, or
// the middle one with `middle`); null logs.
ATTriggerChatModel* TakeGiverBubble(AT_IssueTask& task, bool middle);
// Each entry of `lines` replaced by dynamic text firstID + index when that
// text exists (a missing one keeps the built-in line).
void LoadTexts(std::vector<std::string>& lines, int firstID);
// The giver's sprite opacity.
void SetGiverAlpha(AT_IssueTask& task, float alpha);

// The first steps of a giver tap that starts the task without the base
// trigger. Busy: a bubble or refusal runs (the tap is ignored). Replayed: a
// started task replayed its bubble. Refused: the bar gave no slot (the
// task's refusal shown). Granted: the slot is the task's, isChatAni is set.
enum class GiverTap { Busy, Replayed, Refused, Granted };
GiverTap BeginGiverTap(AT_IssueTask& task);
// The request with `info` after it in the giver's first bubble at `at`, on
// the middle layer when `middle`, cut into lines; isChatAni clears once it
// has shown. `setUp` may change the bubble first.
void ShowTriggerBubble(AT_IssueTask& task, bool middle, engine::Vec3 at, const std::string& info,
                       const std::function<void(ATTriggerChatModel&)>& setUp = {});

// A dialogue giver: the first tap takes the slot (refused: "背包满了稍等再来!"
// and taps again 2.8 s later) and shows line 0 at `at`, `lineLength`
// characters a line held `lineSeconds`; true when it started.
bool StartDialogue(AT_IssueTask& task, const std::string& firstLine, engine::Vec3 at,
                   int lineLength, float lineSeconds, bool toFront);
// The next line in the dialogue's bubble at `at`; once it has shown, taps
// open again, or, with `isLast`, the task completes.
void ShowLine(AT_IssueTask& task, const std::string& line, engine::Vec3 at, bool isLast);

}  // namespace givertask
