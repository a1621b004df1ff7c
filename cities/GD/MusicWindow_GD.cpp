/*
 * Opens and closes a music room window over a popup shell, with OpenGame and CloseGame as mirror
 * images: what one stops or blocks, the other gives back. A derived window supplies its game
 * through InitGame.
 */
#include "cities/GD/MusicWindow_GD.h"

#include "foundation/audio/AudioSourceManager.h"
#include "level/NodeSteps.h"

void MusicWindow_GD::Describe(engine::Fields<MusicWindow_GD>& f) {
    f.Field("main", &MusicWindow_GD::main);
    f.Field("zhezhao", &MusicWindow_GD::zhezhao);
    f.Field("obj_Close", &MusicWindow_GD::obj_Close);
    f.Field("control", &MusicWindow_GD::control);
}

void MusicWindow_GD::OnCreate() {
    shell_.Hide();
}

void MusicWindow_GD::OpenGame() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->StopBg();
    if (TC_ChatControl* c = control.Get()) c->SetChatBoxState(false);
    nodesteps::SetShown(obj_Close, false);
    // The close button waits for the end of the growth, but InitGame does not: it is called as
    // soon as Open returns.
    shell_.Open({kGrowSeconds}, [this] { nodesteps::SetShown(obj_Close, true); });
    InitGame();
}

void MusicWindow_GD::CloseGame() {
    if (TC_ChatControl* c = control.Get()) c->SetChatBoxState(true);
    shell_.Hide();
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->ContinueBGMusic();
}
