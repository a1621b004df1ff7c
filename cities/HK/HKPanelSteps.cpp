#include "cities/HK/HKPanelSteps.h"

#include <utility>

#include "engine/core/Guard.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

namespace hkpanel {

void CloseThenOpen(BaseGamePanel& panel, int gameID, std::function<void()> then) {
    std::function<void()> closed = std::move(panel.closeAc);
    panel.closeAc = [closed = std::move(closed), gameID, then = std::move(then)] {
        if (closed) closed();
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(gameID);
        if (then) then();
    };
    panel.CloseWindow();
}

void Toast(int textID, bool blocks) {
    TipsMgr* tips = TipsMgr::Instance();
    if (TipsFcService* toast = tips ? tips->GetTipsFc() : nullptr)
        toast->OpenWindow(textID, blocks);
}

}  // namespace hkpanel
