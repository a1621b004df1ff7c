/*
 * Moves three clouds between their rest positions and parted ones, as two opposite motions guarded
 * by a pair of flags. Closed is _isshow false with _isclose true, and open is the reverse. While
 * either motion runs both are true, which makes PlayShow and PlayBack return at once. Each motion
 * sets one flag at its start and clears the other only on completion.
 */
#include "hall/map/ChooseLevelCloudAni.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

void ChooseLevelCloudAni::Describe(engine::Fields<ChooseLevelCloudAni>& f) {
    using F = ChooseLevelCloudAni;
    f.Field("_cloud1StartPos", &F::_cloud1StartPos);
    f.Field("_cloud2StartPos", &F::_cloud2StartPos);
    f.Field("_cloud3StartPos", &F::_cloud3StartPos);
    f.Field("_cloud1Tran", &F::_cloud1Tran);
    f.Field("_cloud2Tran", &F::_cloud2Tran);
    f.Field("_cloud3Tran", &F::_cloud3Tran);
}

namespace {

constexpr float kCloudSeconds = 0.35f;

engine::Vec2 Flat(engine::Vec3 p) {
    return {p.x, p.y};
}

}  // namespace

void ChooseLevelCloudAni::Bron() {
    if (_cloud1Tran) _cloud1Tran->SetAnchoredPosition(Flat(_cloud1StartPos));
    if (_cloud2Tran) _cloud2Tran->SetAnchoredPosition(Flat(_cloud2StartPos));
    if (_cloud3Tran) _cloud3Tran->SetAnchoredPosition(Flat(_cloud3StartPos));
    // These two values are the closed state, the only one from which PlayShow will start.
    _isshow = false;
    _isclose = true;
}

void ChooseLevelCloudAni::PlayShow(Action action) {
    if (_isshow || !_isclose) return;
    _isshow = true;
    namespace tw = engine::tween;
    // A missing cloud counts as size 0, so the targets can be worked out without it.
    auto width = [](engine::UiRect* r) { return r ? r->Size().x : 0.0f; };
    const float w1 = width(_cloud1Tran.Get()), w2 = width(_cloud2Tran.Get());
    const float h3 = _cloud3Tran ? _cloud3Tran->Size().y : 0.0f;
    _seq = engine::TweenManager::Get()->CreateSequence();
    // Each cloud travels its own size from rest: with a rest x of 100 and a width of 300, the
    // first goes left to -200, and the second would go right to 400.
    _seq.JoinIfActive(tw::AnchoredTo(_cloud1Tran.Get(), {_cloud1StartPos.x - w1, _cloud1StartPos.y},
                                     kCloudSeconds))
        .JoinIfActive(tw::AnchoredTo(_cloud2Tran.Get(), {_cloud2StartPos.x + w2, _cloud2StartPos.y},
                                     kCloudSeconds))
        .JoinIfActive(tw::AnchoredTo(_cloud3Tran.Get(), {_cloud3StartPos.x, _cloud3StartPos.y + h3},
                                     kCloudSeconds))
        .SetTarget(this)
        .OnComplete([h = engine::Handle<ChooseLevelCloudAni>(this), action = std::move(action)] {
            if (h) h->_isclose = false;
            // The caller's action runs even if the component is gone by then; only the flag needs
            // it alive.
            if (action) action();
        });
}

void ChooseLevelCloudAni::PlayBack(Action action) {
    if (!_isshow || _isclose) return;
    _isclose = true;
    namespace tw = engine::tween;
    _seq_back = engine::TweenManager::Get()->CreateSequence();
    _seq_back.AppendCallback([] {})
        .JoinIfActive(tw::AnchoredTo(_cloud1Tran.Get(), Flat(_cloud1StartPos), kCloudSeconds))
        .JoinIfActive(tw::AnchoredTo(_cloud2Tran.Get(), Flat(_cloud2StartPos), kCloudSeconds))
        .JoinIfActive(tw::AnchoredTo(_cloud3Tran.Get(), Flat(_cloud3StartPos), kCloudSeconds))
        .SetTarget(this)
        .OnComplete([h = engine::Handle<ChooseLevelCloudAni>(this), action = std::move(action)] {
            // Cleared at the end and not at the start, so the clouds cannot part again while they
            // are still closing.
            if (h) h->_isshow = false;
            if (action) action();
        });
}

QV_COMPONENT(ChooseLevelCloudAni);
