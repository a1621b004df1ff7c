/*
 * Moves a horizontal scroll view to 0, 0.5 or 1 of its range, at once through Place or over
 * kSlideSeconds through Slide. Show and centre slides are kept in _seq and back slides in
 * _seq_back, and each kind stops the other before it starts.
 */
#include "hall/room/HallRoomAniNew.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

void HallRoomAniNew::Describe(engine::Fields<HallRoomAniNew>& f) {
    f.Field("_hallScroll", &HallRoomAniNew::_hallScroll);
}

void HallRoomAniNew::Place(float normalized) {
    if (_hallScroll) _hallScroll->SetNormalizedPosition({normalized, normalized});
}

engine::Sequence HallRoomAniNew::Slide(float to, Action callback) {
    engine::Sequence seq = engine::TweenManager::Get()->CreateSequence();
    // Without a scroll view the sequence just waits for the same time, so the callback still comes
    // after kSlideSeconds.
    if (engine::ScrollView* scroll = _hallScroll.Get())
        seq.Append(engine::tween::To(
            scroll, [](engine::ScrollView& s) { return s.HorizontalNormalized(); },
            [](engine::ScrollView& s, float v) { s.SetHorizontalNormalized(v); }, to,
            kSlideSeconds));
    else
        seq.AppendInterval(kSlideSeconds);
    seq.SetTarget(this);
    if (callback) seq.OnComplete(std::move(callback));
    return seq;
}

void HallRoomAniNew::PlayShow(Action callback) {
    _seq_back.Kill();
    _seq = Slide(0, std::move(callback));
}

void HallRoomAniNew::PlayCentre(Action callback) {
    _seq_back.Kill();
    _seq = Slide(0.5f, std::move(callback));
}

void HallRoomAniNew::PlayBack(Action callback) {
    _seq.Kill();
    _seq_back = Slide(1, std::move(callback));
}

QV_COMPONENT(HallRoomAniNew);
