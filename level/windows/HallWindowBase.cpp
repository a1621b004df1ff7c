/*
 * Runs the open and close cycle the hall windows share. Opening fills the window, brings it to
 * full scale, binds the back button and then raises OnWindowOpen; closing refreshes the red dots,
 * raises OnWindowClose and undoes the binding. Visibility is held in the node's scale alone.
 */
#include "level/windows/HallWindowBase.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/windows/RedPointControl.h"

void HallWindowBase::Describe(engine::Fields<HallWindowBase>& f) {
    f.Field("_mainObj", &HallWindowBase::_mainObj);
    f.Field("_maskObj", &HallWindowBase::_maskObj);
    f.Field("_btnBack", &HallWindowBase::_btnBack);
    f.Field("_isPlayOpen", &HallWindowBase::_isPlayOpen);
    f.Field("_isPlayClose", &HallWindowBase::_isPlayClose);
    f.Field("_layer", &HallWindowBase::_layer,
            engine::Within(WindowLayer::NormalLayer, WindowLayer::InMidAndTopLayer));
    f.Field("_hideScale", &HallWindowBase::_hideScale);
    f.Method("BtnCLick_OpenWindow", &HallWindowBase::BtnCLick_OpenWindow);
    f.Method("BtnClick_CloseWindow", &HallWindowBase::BtnClick_CloseWindow);
}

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

// The callbacks run before the release because ReleaseWindow clears their lists. They still find
// the window at full scale with its back button bound.
void HallWindowBase::CloseWindow() {
    RedPointControl::OnRefresh();
    OnWindowClose.Invoke();
    ReleaseWindow();
}

// Each capture adds one more click handler and only ReleaseWindow removes them, so an opening
// should be matched by a closing before the next one.
void HallWindowBase::CaptureWindow() {
    EnableAllGrRaycaster(true);
    if (engine::Button* back = _btnBack.Get())
        back->Clicked().Add(engine::Guard(this, [this] {
            // The sound belongs to the back button: a direct CloseWindow call is silent.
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

// An exact comparison: a scale of {1, 0.99, 1} already counts as hidden.
bool HallWindowBase::IsShown() const {
    return GetNode()->LocalScale() == engine::Vec3{1, 1, 1};
}

QV_COMPONENT(HallWindowBase);
