/*
 * Finds the two end windows among its children, prepares them at start and decides what the return
 * button does. The decision rests on the find bar (are all targets found) and on whether the
 * ribbon or panel is already showing. Both routes to the panel mark the exit as made by hand,
 * which the panel later reports in its statistics event.
 */
#include "level/end/SettlementUIManager.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/end/FindItemsBarManager.h"
#include "level/popups/PreFinishGameISSureTC.h"

void SettlementUIManager::Describe(engine::Fields<SettlementUIManager>& f) {
    f.Method("Z_BtnCLick_IsPreFinishGame", &SettlementUIManager::Z_BtnCLick_IsPreFinishGame);
}

namespace {

// Looks a window up on first use and keeps it in the field, so a handle set beforehand wins over
// the child index. With one child, index 1 is out of range: the field stays empty, null is
// returned, and the next call tries again.
template <class T>
T* ChildComponent(engine::Handle<T>& field, engine::Node* root, int index) {
    if (!field && root && index < root->ChildCount())
        field = root->GetChild(index)->GetComponent<T>();
    return field.Get();
}

}  // namespace

SettlementAniWindow* SettlementUIManager::SettlementAni() {
    return ChildComponent(_settlementAniWindow, GetNode(), 0);
}

SettlementPanelWindow_Find* SettlementUIManager::SettlementPanelFind() {
    return ChildComponent(_settlementPanelWindowFind, GetNode(), 1);
}

void SettlementUIManager::OnStart() {
    if (SettlementPanelWindow_Find* panel = SettlementPanelFind()) {
        // The window's own node must be active for its parts to show later; Init, called right
        // after, puts those parts in their hidden state.
        panel->GetNode()->SetActive(true);
        panel->Init();
    } else {
        engine::Log::Error("SettlementUIManager: 没有委托结算面板");
    }
    if (SettlementAniWindow* ribbon = SettlementAni()) {
        ribbon->GetNode()->SetActive(true);
        ribbon->Init();
    } else {
        engine::Log::Error("SettlementUIManager: 没有彩带动画窗口");
    }
}

void SettlementUIManager::Z_BtnCLick_IsPreFinishGame() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    FindItemsBarManager* bar = level ? level->_FindItemsBarManager() : nullptr;
    SettlementPanelWindow_Find* panel = SettlementPanelFind();
    SettlementAniWindow* ribbon = SettlementAni();
    // Once the run is ending (ribbon or panel on screen) there is nothing to confirm.
    const bool ending = (panel && panel->IsOpen()) || (ribbon && ribbon->IsPlaying());
    // The two branches exclude each other. With no bar, or with the run already ending, neither is
    // taken and the tap only makes its sound.
    if (bar && bar->JudgeIsAllFound() && !ending && panel) {
        // Every target found and still playing: only a run without targets
        // (a scene with none to pick) gets here; it must still be able to end.
        panel->isAutomaticExit = false;
        panel->OpenWindow();
    } else if (bar && !bar->JudgeIsAllFound() && !ending) {
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        PreFinishGameISSureTC* sure = popups ? popups->GetPreFinishGameIsSure_YJTc() : nullptr;
        if (sure) {
            // The answer comes later, when the run may have ended by itself. The callback
            // therefore fetches the panel again and leaves it alone if it is open; opening it
            // twice would read the coins anew and restart its animation.
            sure->OpenWindow(engine::Guard(this,
                                           [this] {
                                               SettlementPanelWindow_Find* p =
                                                   SettlementPanelFind();
                                               if (!p || p->IsOpen()) return;
                                               // Set before opening so that the exit is counted as
                                               // a return by hand, not as the automatic end.
                                               p->isAutomaticExit = false;
                                               p->OpenWindow();
                                           }),
                             kEarlyReturnText);
        } else {
            engine::Log::Error("SettlementUIManager: 没有提前返回确认弹窗");
        }
    }
    // Played on each path, even when the tap opens nothing.
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlaClickAudioClip();
}

QV_COMPONENT(SettlementUIManager);
