#include "level/windows/HallWindowBase.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/windows/RedPointControl.h"

namespace {

void PlayButton() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();
}

}  // namespace

void HallWindowBase::OpenWindow() {
    if (_isPlayOpen) PlayButton();
    InitWindow();
    CaptureWindow();
    OnWindowOpen.Invoke();
}

void HallWindowBase::CloseWindow() {
    RedPointControl::OnRefresh();
    OnWindowClose.Invoke();
    ReleaseWindow();
}

void HallWindowBase::CaptureWindow() {
    EnableAllGrRaycaster(true);
    if (engine::Button* back = _btnBack.Get())
        back->Clicked().Add(engine::Guard(this, [this] {
            if (_isPlayClose) PlayButton();
            CloseWindow();
        }));
}

void HallWindowBase::ReleaseWindow() {
    OnWindowOpen.Clear();
    OnWindowClose.Clear();
    EnableAllGrRaycaster(false);
    if (engine::Button* back = _btnBack.Get()) back->Clicked().RemoveAll();
}

void HallWindowBase::EnableAllGrRaycaster(bool isEnable) {
    GetNode()->SetLocalScale(isEnable ? engine::Vec3{1, 1, 1} : _hideScale);
}

bool HallWindowBase::IsShown() const {
    return GetNode()->LocalScale() == engine::Vec3{1, 1, 1};
}

QV_COMPONENT(HallWindowBase);
