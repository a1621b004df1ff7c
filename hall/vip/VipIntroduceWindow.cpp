/*
 * Shows and hides an overlay by activating its mask and panel nodes. OpenWindow wires the back
 * button and CloseWindow strips its listeners again, so the button is live only between the two.
 * The panel's own active flag is the open state; no separate one is kept.
 */
#include "hall/vip/VipIntroduceWindow.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"

void VipIntroduceWindow::Describe(engine::Fields<VipIntroduceWindow>& f) {
    f.Field("panel", &VipIntroduceWindow::panel).OrFind("main");
    f.Field("mask", &VipIntroduceWindow::mask).OrFind("zhezhao");
    f.Field("btn_Back", &VipIntroduceWindow::btn_Back).OrFind("main/btn_Back");
}

void VipIntroduceWindow::OpenWindow() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();
    if (mask) mask->SetActive(true);
    if (panel) panel->SetActive(true);
    // Replacing instead of adding keeps a single listener when the window is opened twice in a
    // row. The lambda holds a handle and tests it before closing.
    if (btn_Back)
        btn_Back->ReplaceClickListeners([h = engine::Handle<VipIntroduceWindow>(this)] {
            if (AudioSourceManager* audio = AudioSourceManager::Instance())
                audio->PlayButtonAudioClip();
            if (h) h->CloseWindow();
        });
}

void VipIntroduceWindow::CloseWindow() {
    if (panel) panel->SetActive(false);
    if (mask) mask->SetActive(false);
    if (btn_Back) btn_Back->Clicked().RemoveAll();
}

bool VipIntroduceWindow::IsOpen() const {
    return panel && panel->ActiveSelf();
}

QV_COMPONENT(VipIntroduceWindow);
