/*
 * Helpers for Anhui's tasks that accept a missing element or level: one ties a tap to a panel, the
 * other reads a slot's flag.
 */
#include "cities/AH/AHSteps.h"

#include "engine/core/Action.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"

namespace ahsteps {

void BindOpener(ElementContent* opener, int gameID) {
    if (opener) opener->SetL_ClickAction(engine::Action::From([gameID] { OpenPanel(gameID); }));
}

// A negative slot, or one past the flags' end, counts as unfinished.
bool SlotFinished(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level || slot < 0) return false;
    const std::vector<bool>& flags = level->GetATAchieveIsCompleteInfo();
    return slot < static_cast<int>(flags.size()) && flags[static_cast<size_t>(slot)];
}

}  // namespace ahsteps
