#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "level/LevelSteps.h"
#include "level/LevelTypes.h"

class AT_TaskBase;
class NormalChatModel;

// Steps the Lhasa tasks and games share.
namespace lssteps {

// Dynamic text `id`, or `fallback` without one.
std::string Text(int id, const std::string& fallback = {});
using levelsteps::OpenPanel;
// The task's slot shows its count text again.
void ReportCount(AT_TaskBase& task);
// A plain bubble for one line at `at`, held `seconds`, then back to its pool
// and `ended` run; on the top chat layer (over open panels) with `top`.
NormalChatModel* Say(engine::Vec3 at, const std::string& line, float seconds, bool top,
                     int colorType = 0, ChatOffset offset = ChatOffset::mid,
                     std::function<void()> ended = {});
// The failure pop-up with `reasonID` (no slot paused), then the retry
// question `againID` pausing `slot`'s countdown: a watched ad runs `retry`,
// giving up `giveUp`. (PanelLoseFlow pauses one slot for both.)
void LoseThenAsk(int reasonID, int againID, int slot, std::function<void()> retry,
                 std::function<void()> giveUp);

}  // namespace lssteps
