/*
 * Plays a tip as one tween sequence guarded by a flag: PlayShow goes ahead only while
 * `_isCanClick` is set, Bron clears it, and the sequence sets it again on finishing or being
 * killed.
 */
#include "level/windows/TipsPopUpsWindowAni.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Screen.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

void TipsPopUpsWindowAni::Describe(engine::Fields<TipsPopUpsWindowAni>& f) {
    f.Field("_mainTransform", &TipsPopUpsWindowAni::_mainTransform);
    f.Field("_cavasGroup", &TipsPopUpsWindowAni::_cavasGroup);
}

// One screen width to the left: at width 1080 the tip starts at x = -1080. Setting y to 0 also
// undoes the rise of the previous tip.
void TipsPopUpsWindowAni::Bron() {
    if (engine::Node* main = _mainTransform.Get())
        main->SetLocalPosition({-static_cast<float>(engine::Screen::Width()), 0, 0});
    _isCanClick = false;
}

void TipsPopUpsWindowAni::PlayShow(Action callback) {
    if (!_isCanClick) return;
    engine::Node* main = _mainTransform.Get();
    engine::UiGroup* group = _cavasGroup.Get();
    Bron();
    _seq.Kill();
    _seq = engine::TweenManager::Get()->CreateSequence();
    // Without a main node an interval of equal length takes the slide's place, so the stay still
    // begins at 0.3 s and the way out at 1.3 s.
    _seq.AppendOrInterval(
        main ? engine::tween::LocalMoveX(main, 0, kInSeconds).SetEase(engine::Ease::OutBack)
             : engine::Tween(),
        kInSeconds);
    _seq.JoinIfActive(group ? engine::tween::FadeGroup(group, 1, kInSeconds) : engine::Tween());
    _seq.AppendInterval(kStaySeconds);
    _seq.AppendOrInterval(
        main ? engine::tween::LocalMoveY(main, kRise, kOutSeconds) : engine::Tween(), kOutSeconds);
    _seq.JoinIfActive(group ? engine::tween::FadeGroup(group, 0, kOutSeconds) : engine::Tween());
    _seq.AppendCallback([this, callback] {
            // The callback runs while the flag is still false, so a tip requested from inside it
            // is ignored.
            if (callback) callback();
            _isCanClick = true;
            if (engine::UiGroup* g = _cavasGroup.Get()) g->SetAlpha(0);
        })
        // Killed on the way (the component disabled): the next tip may run.
        .OnKill([this] { _isCanClick = true; })
        .SetTarget(this);
}

// There is nothing to play back, as the way out is already part of PlayShow's sequence.
void TipsPopUpsWindowAni::PlayBack(Action callback) {
    if (callback) callback();
}

QV_COMPONENT(TipsPopUpsWindowAni);
