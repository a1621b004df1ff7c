/*
 * Shows an offer tied to the RecommendBox that opened it and, on the ad button, starts an ad whose
 * result goes back to that box.
 */
#include "level/RecommCountIsAddTC.h"

#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"
#include "level/RecommendBox.h"
#include "platform/ADMgr.h"

void RecommCountIsAddTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void RecommCountIsAddTC::OpenWindow(RecommendBox* asking) {
    box = asking;
    popup::SetShown(main, true);
    popup::SetShown(zhezhao, true);
}

void RecommCountIsAddTC::Z_BtnClick_SeeAdv() {
    ADMgr* ads = ADMgr::Instance();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!ads) return;
    // The callback holds its own copy of the handle, so the answer reaches the box that asked even
    // if OpenWindow stores another meanwhile. The box may be gone by then, hence the test.
    engine::Handle<RecommendBox> asking = box;
    const bool started = ads->PlayAD(
        [asking](bool ok) {
            if (RecommendBox* b = asking.Get()) b->AdvCallBack(ok);
        },
        12, level ? level->levelID : 0);
    // A refused start leaves the offer open for another press.
    if (started) CloseWindow();
}

void RecommCountIsAddTC::CloseWindow() {
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

bool RecommCountIsAddTC::IsOpen() const {
    return popup::IsShown(main);
}
