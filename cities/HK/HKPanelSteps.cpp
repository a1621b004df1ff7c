/*
 * Chains two panels by wrapping the first one's closing action, so that the second opens from
 * inside it.
 */
#include "cities/HK/HKPanelSteps.h"

#include <utility>

#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

namespace hkpanel {

void CloseThenOpen(BaseGamePanel& panel, int gameID, std::function<void()> then) {
    // Moved out before closeAc is overwritten, so the wrapper can still run it first.
    std::function<void()> closed = std::move(panel.closeAc);
    panel.closeAc = [closed = std::move(closed), gameID, then = std::move(then)] {
        if (closed) closed();
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(gameID);
        if (then) then();
    };
    panel.CloseWindow();
}

}  // namespace hkpanel
