/*
 * Runs a two-part popup, a panel and its mask, that starts hidden and opens with its own sound.
 * One exit only hides it again; the other hides it and asks the level, if there is one, to finish
 * early.
 */
#include "level/PreFinishGame_SouIsNotGet_IssueTC.h"

#include "foundation/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"

void PreFinishGame_SouIsNotGet_IssueTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void PreFinishGame_SouIsNotGet_IssueTC::OpenWindow() {
    popup::SetShown(main, true);
    popup::SetShown(zhezhao, true);
    AudioSourceManager::Instance()->PlaySouNotGetEnoughClip();
}

void PreFinishGame_SouIsNotGet_IssueTC::Z_BtnClick_CloseWindow() {
    AudioSourceManager::Instance()->PlaClickAudioClip();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void PreFinishGame_SouIsNotGet_IssueTC::Z_BtnCLick_ShouHuo() {
    // Both parts are hidden before PreFinishGame runs, so the level's finish begins with this
    // window already closed.
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
    AudioSourceManager::Instance()->PlaClickAudioClip();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PreFinishGame();
}

bool PreFinishGame_SouIsNotGet_IssueTC::IsOpen() const {
    return popup::IsShown(main);
}
