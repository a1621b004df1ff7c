/*
 * Reaches through the level to its bar to set one slot's countdown state, and pops panels in by
 * scale; both helpers do nothing when the object they need is absent.
 */
#include "level/popups/PopupParts.h"

#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"

namespace popup {

void PauseSlot(int souID, bool isPause) {
    if (souID == -1) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PassCollectBox* bar = level ? level->CollectBox() : nullptr;
    if (bar) bar->BaseIDSetTimeState(souID, isPause);
}

void PopIn(const engine::Handle<engine::Node>& panel, float seconds) {
    engine::Node* n = panel.Get();
    if (!n) return;
    n->SetActive(true);
    // Stopped before the scale is reset, or an older tween could write over it.
    engine::tween::KillTweens(n);
    n->SetLocalScale({0, 0, 0});
    engine::tween::ScaleTo(n, 1.0f, seconds);
}

}  // namespace popup
