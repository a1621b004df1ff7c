#include "cities/EMS/SlotDone_EMS.h"

#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"

namespace emsslot {

void WhenFinishedAtLoad(const engine::Object* owner, int slot, std::function<void()> then) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The souvenir flags are the task manager's only once the level's data is in.
    level->AddLevelCommomHandel(engine::Guard(owner, [slot, then = std::move(then)] {
        LevelSceneMananger* lv = LevelSceneMananger::Instance();
        if (!lv) return;
        const std::vector<bool>& done = lv->GetATAchieveIsCompleteInfo();
        if (slot >= 0 && static_cast<size_t>(slot) < done.size() && done[static_cast<size_t>(slot)])
            then();
    }));
}

}  // namespace emsslot
