/*
 * Keeps two tip texts in step with the window's OnSetCount callback. OnCreate subscribes and keeps
 * the returned id, and OnDestroy gives it back. In between, each call from the window reaches
 * FlashCount, which rebuilds both texts from their patterns.
 */
#include "economy/recruitment/RecruitmentWindow_TipsInitializer.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

void RecruitmentWindow_TipsInitializer::Describe(
    engine::Fields<RecruitmentWindow_TipsInitializer>& f) {
    using T = RecruitmentWindow_TipsInitializer;
    f.Field("_faceTips", &T::_faceTips);
    f.Field("_renewTips", &T::_renewTips);
    f.Field("_tex_FaceTestTip", &T::_tex_FaceTestTip);
    f.Field("_tex_ReNewTip", &T::_tex_ReNewTip);
    f.Field("_windowNew", &T::_windowNew);
}

void RecruitmentWindow_TipsInitializer::OnCreate() {
    RecruitmentWindow_new* window = _windowNew.Get();
    if (!window) {
        engine::Log::Error("RecruitmentWindow_TipsInitializer: 没有招募窗口");
        return;
    }
    // The window fires OnSetCount from SetValue on opening, so this has to be in place before then
    // for that opening's numbers to arrive.
    subscription_ = window->OnSetCount.Add(
        engine::Guard(this, [this](int face, int renew) { FlashCount(face, renew); }));
}

void RecruitmentWindow_TipsInitializer::OnDestroy() {
    if (RecruitmentWindow_new* window = _windowNew.Get(); window && subscription_)
        window->OnSetCount.Remove(subscription_);
    subscription_ = 0;
}

void RecruitmentWindow_TipsInitializer::FlashCount(int faceTestPerCount, int renewMaxNumberCount) {
    engine::Log::Info("Flash Recruitment Count");
    // The pattern itself stays unchanged, so repeated calls do not pile up: "+{0}" with 3 gives
    // "+3", and later with 5 gives "+5".
    if (engine::Text* text = _tex_FaceTestTip.Get())
        text->SetText(
            RecruitmentWindow_new::FormatArgs(_faceTips, {std::to_string(faceTestPerCount)}));
    if (engine::Text* text = _tex_ReNewTip.Get())
        text->SetText(
            RecruitmentWindow_new::FormatArgs(_renewTips, {std::to_string(renewMaxNumberCount)}));
}

QV_COMPONENT(RecruitmentWindow_TipsInitializer);
