/*
 * Counts `time` down and toggles between a dark and a lit phase until a tap ends the cycle.
 * isComplete holds OnUpdate still until InitTask clears it and again after the tap. Light, click
 * area and sound have to change together, through SetLight and StopLoop.
 */
#include "cities/EMS/AT_BaseTask_SFPX_EMS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"

void AT_BaseTask_SFPX_EMS::Describe(engine::Fields<AT_BaseTask_SFPX_EMS>& f) {
    f.Base<AT_TaskBase>();
    f.Field("buddhaLight", &AT_BaseTask_SFPX_EMS::buddhaLight);
    f.Field("button", &AT_BaseTask_SFPX_EMS::button);
}

void AT_BaseTask_SFPX_EMS::StopLoop() {
    // The loop channel is shared: only the light's own sound is stopped.
    if (!soundOn_) return;
    soundOn_ = false;
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->StopLoopMusic();
}

void AT_BaseTask_SFPX_EMS::SetLight(bool on) {
    // The tap area follows the light, so there is nothing to tap in the dark.
    if (engine::Node* light = buddhaLight.Get()) light->SetActive(on);
    if (ElementContent* b = button.Get()) b->GetNode()->SetActive(on);
}

// The node's own active flag is the record of the phase; Switch decides by it.
bool AT_BaseTask_SFPX_EMS::IsLit() const {
    engine::Node* light = buddhaLight.Get();
    return light && light->ActiveSelf();
}

void AT_BaseTask_SFPX_EMS::OnStart() {
    SetLight(false);
    if (ElementContent* b = button.Get())
        b->AddL_ClickAction(engine::Action::Bind(this, &AT_BaseTask_SFPX_EMS::ClickLight));
    else
        engine::Log::Error("佛光没有点击区域");
    time = static_cast<float>(engine::Random::Int(kDarkMin, kDarkEnd));
}

void AT_BaseTask_SFPX_EMS::InitTask() {
    AT_TaskBase::InitTask();
    isComplete = false;
}

void AT_BaseTask_SFPX_EMS::OnUpdate() {
    if (isComplete) return;
    time -= engine::Time::DeltaTime();
    if (time <= 0) Switch();
}

void AT_BaseTask_SFPX_EMS::Switch() {
    if (IsLit()) {
        StopLoop();
        SetLight(false);
        time = static_cast<float>(engine::Random::Int(kDarkMin, kDarkEnd));
        return;
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLoopAudio(kSound, 1, true);
    soundOn_ = true;
    SetLight(true);
    time = static_cast<float>(engine::Random::Int(kLitMin, kLitEnd));
}

void AT_BaseTask_SFPX_EMS::ClickLight() {
    // A further tap can't take the souvenir twice.
    if (isComplete) return;
    StopLoop();
    // Even when the bar is full the light is gone for this visit; the slot
    // waits for the next one.
    TaskGot();
    SetLight(false);
    isComplete = true;
}

void AT_BaseTask_SFPX_EMS::OnDestroy() {
    AT_TaskBase::OnDestroy();
    // Going away while lit would otherwise leave the loop playing; in the dark this does nothing.
    StopLoop();
}

QV_COMPONENT(AT_BaseTask_SFPX_EMS);
