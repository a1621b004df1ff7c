/*
 * Shows a room whose floor brick, once tapped, stays removed through a saved flag, and whose
 * passage closes this panel and opens the next one after a short delay. OnStart restores the brick
 * from that flag and registers a handler that shows the statue head when its slot is complete.
 */
#include "cities/DH/TC_Game4_2_FengShaTa_DH.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/LevelInfoStore.h"
#include "level/LevelSceneMananger.h"

void TC_Game4_2_FengShaTa_DH::Describe(engine::Fields<TC_Game4_2_FengShaTa_DH>& f) {
    using T = TC_Game4_2_FengShaTa_DH;
    f.Base<BaseGamePanel>();
    f.Field("diaoxiang_head", &T::diaoxiang_head);
    f.Field("dizhuan", &T::dizhuan);
    f.Field("tongdao_button", &T::tongdao_button);
    f.Field("str", &T::str);
    f.Method("Z_ClickDiZhuan", &TC_Game4_2_FengShaTa_DH::Z_ClickDiZhuan);
    f.Method("Z_ClickTongDao", &TC_Game4_2_FengShaTa_DH::Z_ClickTongDao);
}

void TC_Game4_2_FengShaTa_DH::OnStart() {
    BaseGamePanel::OnStart();
    if (LevelInfoStore::GetBool(kFlagCity, str)) ShowBrickRemoved();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) {
        level->AddLevelCommomHandel(engine::Guard(this, [this] {
            LevelSceneMananger* lv = LevelSceneMananger::Instance();
            if (lv && lv->BaseIDGetAchieveIsComplete(kHeadSlot))
                if (engine::Node* head = diaoxiang_head.Get()) head->SetActive(true);
        }));
    }
}

void TC_Game4_2_FengShaTa_DH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (engine::Button* b = tongdao_button.Get()) b->SetInteractable(true);
}

void TC_Game4_2_FengShaTa_DH::Z_ClickDiZhuan() {
    ShowBrickRemoved();
    // Stored under the same key that OnStart reads, so the brick is still gone on the next visit.
    LevelInfoStore::Set(kFlagCity, str, "true");
}

void TC_Game4_2_FengShaTa_DH::Z_ClickTongDao() {
    // Off before the close and the 0.5 s wait, so a second tap cannot queue another palace
    // opening; OpenGameWindow turns it on again.
    if (engine::Button* b = tongdao_button.Get()) b->SetInteractable(false);
    CloseWindow();
    PXUtils::TimeTween(kPalaceDelay, {}, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kPalaceGameID);
    }).SetTarget(this);
}

// Missing entries are skipped one by one, so a list with just [0] still hides the brick.
void TC_Game4_2_FengShaTa_DH::ShowBrickRemoved() {
    if (!dizhuan.empty())
        if (engine::Node* n = dizhuan[0].Get()) n->SetActive(false);
    if (dizhuan.size() > 1)
        if (engine::Node* n = dizhuan[1].Get()) n->SetActive(true);
}

QV_COMPONENT(TC_Game4_2_FengShaTa_DH);
