/*
 * Offers an ad on behalf of the RecommendBox passed to OpenWindow. The ad's answer goes straight
 * to that box and not through this pop-up, which can therefore close as soon as the ad starts.
 * During the fade-in the group isn't interactable and the close button is hidden.
 */
#include "level/popups/RecommCountIsAddTC.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "level/LevelSceneMananger.h"
#include "level/cards/RecommendBox.h"
#include "level/popups/PopupParts.h"
#include "platform/ADMgr.h"

void RecommCountIsAddTC::Describe(engine::Fields<RecommCountIsAddTC>& f) {
    f.Field("main", &RecommCountIsAddTC::main).OrFind("main");
    f.Field("zhezhao", &RecommCountIsAddTC::zhezhao).OrFind("zhezhao");
    f.Field("canvansGroup", &RecommCountIsAddTC::canvansGroup);
    f.Field("obj_Close", &RecommCountIsAddTC::obj_Close);
    f.Method("Z_BtnClick_SeeAdv", &RecommCountIsAddTC::Z_BtnClick_SeeAdv);
    f.Method("CloseWindow", &RecommCountIsAddTC::CloseWindow);
}

void RecommCountIsAddTC::OnCreate() {
    if (!canvansGroup)
        if (engine::Node* body = main.Get()) canvansGroup = body->GetComponent<engine::UiGroup>();
    shell_.Hide();
}

void RecommCountIsAddTC::OpenWindow(RecommendBox* asking) {
    box = asking;
    fade_.Kill();
    popup::SetShown(obj_Close, false);
    engine::UiGroup* g = canvansGroup.Get();
    if (g) {
        g->SetAlpha(0);
        g->SetInteractable(false);
    }
    shell_.Open({kEnterSeconds, engine::kDefaultEase, kEnterScale});
    // Ends the entrance: the group reacts again and the close button appears.
    auto entered = engine::Guard(this, [this] {
        if (engine::UiGroup* grp = canvansGroup.Get()) grp->SetInteractable(true);
        popup::SetShown(obj_Close, true);
    });
    if (g)
        fade_ = engine::tween::FadeGroup(g, 1.0f, kEnterSeconds).OnComplete(entered);
    else
        entered();
}

void RecommCountIsAddTC::Z_BtnClick_SeeAdv() {
    if (!IsOpen()) return;
    ADMgr* ads = ADMgr::Instance();
    if (!ads) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // A local copy, so the answer reaches the box that asked even if a later opening changes
    // `box`; if that box is gone the answer is dropped.
    engine::Handle<RecommendBox> asking = box;
    const bool started = ads->PlayAD(
        [asking](bool ok) {
            if (RecommendBox* b = asking.Get()) b->AdvCallBack(ok);
        },
        kAdType, level ? level->levelID : 0);
    // When no ad starts the offer stays on show and can be tapped again.
    if (started) CloseWindow();
}

void RecommCountIsAddTC::CloseWindow() {
    // Stopping the fade drops its completion, which would otherwise enable the group and show
    // obj_Close after closing.
    fade_.Kill();
    shell_.Hide();
}

bool RecommCountIsAddTC::IsOpen() const {
    return shell_.IsOpen();
}

QV_COMPONENT(RecommCountIsAddTC);
