#pragma once

#include <array>

#include "engine/core/Object.h"
#include "level/ElementContent.h"

class AT_IssueTask;
class AT_TaskItem;

// Steps the Hangzhou tasks and panels share.
namespace hzsteps {

// The opener element's collider switched (absent: nothing).
void SetOpener(const engine::Handle<::ElementContent>& opener, bool on);
// Adds to the opener a tap that opens panel `gameID` (the level's panel call).
void BindOpener(const engine::Handle<::ElementContent>& opener, int gameID);
// The slot's time ran out: the opener goes off and panel `gameID` is told
// (OnTaskTimeOut: its game stops and it closes when open).
void TimeOutGame(const engine::Handle<::ElementContent>& opener, int gameID);

// The bubble's place of the count that item `itemIndex` raises, for a
// four-kind request whose counts show the entries `shown` in turn, items 3
// and up counting for entry 3; -1 for none.
int ShownPlaceOfItem(const std::array<int, 4>& shown, int itemIndex);

// A found item counted as the Hangzhou finds do: the find sound, its box
// off, the count up and shown by the bar and the open bubble.
void CountFind(AT_IssueTask& task, AT_TaskItem& item);

}  // namespace hzsteps
