/*
 * Enters with a scale and a fade running side by side for the same time, but leaves at once, with
 * no scale-out. The end of the fade is what lets the panel take taps. Both buttons go through
 * Hide, which stops the two animations together.
 */
#include "level/popups/PreFinishGame_SouIsNotGet_IssueTC.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"

void PreFinishGame_SouIsNotGet_IssueTC::Describe(
    engine::Fields<PreFinishGame_SouIsNotGet_IssueTC>& f) {
    f.Field("main", &PreFinishGame_SouIsNotGet_IssueTC::main).OrFind("main");
    f.Field("zhezhao", &PreFinishGame_SouIsNotGet_IssueTC::zhezhao).OrFind("zhezhao");
    f.Field("group", &PreFinishGame_SouIsNotGet_IssueTC::group);
    f.Method("Z_BtnClick_CloseWindow", &PreFinishGame_SouIsNotGet_IssueTC::Z_BtnClick_CloseWindow);
    f.Method("Z_BtnCLick_ShouHuo", &PreFinishGame_SouIsNotGet_IssueTC::Z_BtnCLick_ShouHuo);
}

namespace {

void SetTakesTaps(engine::UiGroup* g, bool on) {
    if (!g) return;
    g->SetInteractable(on);
    g->SetBlocksRaycasts(on);
}

}  // namespace

void PreFinishGame_SouIsNotGet_IssueTC::OnCreate() {
    // A group set in the template is kept; otherwise the body's own is used. If neither exists,
    // the pop-up opens without a fade.
    if (!group)
        if (engine::Node* body = main.Get()) group = body->GetComponent<engine::UiGroup>();
    shell_.Hide();
}

void PreFinishGame_SouIsNotGet_IssueTC::OpenWindow() {
    fade_.Kill();
    shell_.Open({kEnterSeconds, engine::kDefaultEase, kEnterScale});
    engine::UiGroup* g = group.Get();
    // IsOpen is already true during the entrance, so it is the group's switches, not that test,
    // that hold taps back until the fade ends.
    SetTakesTaps(g, false);
    if (g) {
        g->SetAlpha(0);
        // Captured as a handle because the group may be gone when the fade ends; SetTakesTaps
        // accepts the null that would give.
        engine::Handle<engine::UiGroup> hg(g);
        fade_ = engine::tween::FadeGroup(g, 1.0f, kEnterSeconds).OnComplete([hg] {
            SetTakesTaps(hg.Get(), true);
        });
    }
    AudioSourceManager::Instance()->PlaySouNotGetEnoughClip();
}

void PreFinishGame_SouIsNotGet_IssueTC::Hide() {
    // Killed first, so its completion can't turn taps back on for a hidden panel. The alpha may
    // stop halfway; OpenWindow starts it from 0 again.
    fade_.Kill();
    shell_.Hide();
    SetTakesTaps(group.Get(), false);
}

void PreFinishGame_SouIsNotGet_IssueTC::Z_BtnClick_CloseWindow() {
    if (!IsOpen()) return;
    AudioSourceManager::Instance()->PlaClickAudioClip();
    Hide();
}

void PreFinishGame_SouIsNotGet_IssueTC::Z_BtnCLick_ShouHuo() {
    if (!IsOpen()) return;
    // Hidden before the level is told to finish, so IsOpen is false by the time PreFinishGame
    // runs.
    Hide();
    AudioSourceManager::Instance()->PlaClickAudioClip();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PreFinishGame();
}

bool PreFinishGame_SouIsNotGet_IssueTC::IsOpen() const {
    return shell_.IsOpen();
}

QV_COMPONENT(PreFinishGame_SouIsNotGet_IssueTC);
