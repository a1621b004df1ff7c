/*
 * Shows a tip panel over a mask, with a sound, until its button closes it; the panel's own active
 * flag serves as the open state.
 */
#include "hall/VipTipsWindow.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"

void VipTipsWindow::OpenWindow() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayAudioBecameVip();
    if (mask) mask->SetActive(true);
    if (panel) panel->SetActive(true);
    // Replacing the listeners keeps reopenings from stacking them, and the handle is tested at the
    // click because the window may be gone by then.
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
}

bool VipTipsWindow::IsOpen() const {
    return panel && panel->ActiveSelf();
}

QV_COMPONENT(VipTipsWindow);
