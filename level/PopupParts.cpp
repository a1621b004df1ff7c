/*
 * Passes one slot's pause state to the collection bar; -1 stands for no slot, and a missing bar is
 * ignored.
 */
#include "level/PopupParts.h"

#include "level/LevelSceneMananger.h"
#include "level/PassCollectBox.h"

namespace popup {

void PauseSlot(int souID, bool isPause) {
    if (souID == -1) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PassCollectBox* bar = level ? level->CollectBox() : nullptr;
    if (bar) bar->BaseIDSetTimeState(souID, isPause);
}

}  // namespace popup
