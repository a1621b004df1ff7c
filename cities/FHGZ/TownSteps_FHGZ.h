#pragma once

#include <string>

class AT_IssueTask;

// Steps the town's giver tasks share: each runs its own giver tap, whose
// first steps and bubbles are alike.
namespace fhgztown {

// A giver tap's first steps. Busy: a bubble or refusal runs (ignored).
// Given: the task was already given; isChatAni is now set. Refused: the bar
// gave no slot (the refusal shown). Granted: the slot is the task's and
// isChatAni is set.
enum class Tap { Busy, Given, Refused, Granted };
Tap BeginTap(AT_IssueTask& task);

// The granted start: the task triggers, the giver shows its running mark and
// its bubble the request with the count, at the task's own offset; isChatAni
// clears once the bubble has shown.
void StartAtGiver(AT_IssueTask& task);
// `line` and the count in the giver's bubble, replayed at the giver;
// isChatAni clears at its end.
void SayAtGiver(AT_IssueTask& task, const std::string& line);
// The giver's bubble replayed as it is; isChatAni clears at its end.
void ReplayAtGiver(AT_IssueTask& task);

// The tap boxes of the task's items on or off.
void SetItemBoxes(AT_IssueTask& task, bool on);

}  // namespace fhgztown
