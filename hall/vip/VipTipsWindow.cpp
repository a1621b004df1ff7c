/*
 * Shows an overlay with its own sound and ties an endless glow tween to the window's visibility.
 * OnStart builds the tween once, OpenWindow resumes it and CloseWindow pauses it. The sure button
 * gets its listener on opening and loses it on closing.
 */
#include "hall/vip/VipTipsWindow.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/audio/AudioSourceManager.h"

void VipTipsWindow::Describe(engine::Fields<VipTipsWindow>& f) {
    f.Field("panel", &VipTipsWindow::panel).OrFind("main");
    f.Field("mask", &VipTipsWindow::mask).OrFind("zhezhao");
    f.Field("btn_Sure", &VipTipsWindow::btn_Sure).OrFind("main/btn_Sure");
    f.Field("glow", &VipTipsWindow::glow).OrFind("main/img_Glow");
}

void VipTipsWindow::OnStart() {
    if (!glow) return;
    // A turn of 360 degrees in 1.5 s is 240 degrees per second. Linear easing keeps that speed
    // across each restart, where an eased turn would slow down and speed up visibly.
    glowTurn_ = engine::tween::LocalRotateTo(glow.Get(), {0, 0, -360}, kGlowTurnSeconds,
                                             engine::tween::AngleMode::Beyond360)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopMode::Restart);
}

void VipTipsWindow::OpenWindow() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayAudioBecameVip();
    if (mask) mask->SetActive(true);
    if (panel) panel->SetActive(true);
    // Paused by the last close; a window shown again turns again.
    glowTurn_.Play();
    if (btn_Sure)
        btn_Sure->ReplaceClickListeners([h = engine::Handle<VipTipsWindow>(this)] {
            if (AudioSourceManager* audio = AudioSourceManager::Instance())
                audio->PlayButtonAudioClip();
            if (h) h->CloseWindow();
        });
}

void VipTipsWindow::CloseWindow() {
    if (panel) panel->SetActive(false);
    if (mask) mask->SetActive(false);
    if (btn_Sure) btn_Sure->Clicked().RemoveAll();
    // Paused, not killed: OnStart is the only place that builds the tween, so the next OpenWindow
    // needs this one.
    glowTurn_.Pause();
}

bool VipTipsWindow::IsOpen() const {
    return panel && panel->ActiveSelf();
}

QV_COMPONENT(VipTipsWindow);
