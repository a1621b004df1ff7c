/*
 * Gives the village's tasks null-tolerant access to the level manager and to element pictures, so
 * callers need no checks of their own.
 */
#include "cities/HGSPB/VillageSteps_HGSPB.h"

#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "level/IElmement.h"
#include "level/LevelSceneMananger.h"

namespace hgspbvillage {

void AfterLevelLoad(const engine::Object* owner, std::function<void()> then) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Without a level, `then` is dropped and not kept for later.
    if (!level) return;
    level->AddLevelCommomHandel(engine::Guard(owner, std::move(then)));
}

bool SlotDone(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return false;
    const std::vector<bool>& done = level->GetATAchieveIsCompleteInfo();
    // A negative slot, or one past the end of the list, counts as not done.
    return slot >= 0 && static_cast<size_t>(slot) < done.size() && done[static_cast<size_t>(slot)];
}

void SetLook(IElmement* element, const engine::SpritePtr& sprite) {
    if (element && sprite) element->SetElementSprite(sprite);
}

}  // namespace hgspbvillage
