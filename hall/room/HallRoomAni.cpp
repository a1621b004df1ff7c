/*
 * Moves the city map and the economic area sideways, either at once or as a tween. Bron measures
 * the canvas width that the later moves use as their distance, so it has to run before them; until
 * then the width is 0. The calls without a callback go through Place and the others through Slide,
 * with the same end positions.
 */
#include "hall/room/HallRoomAni.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

void HallRoomAni::Describe(engine::Fields<HallRoomAni>& f) {
    f.Field("_HallcavasRectTransform", &HallRoomAni::_HallcavasRectTransform);
    f.Field("_chooseLevlesArea", &HallRoomAni::_chooseLevlesArea);
    f.Field("_economicArea", &HallRoomAni::_economicArea);
    f.Field("_time", &HallRoomAni::_time);
}

namespace {

// Tweens one corner offset, the lower one when `min` is true. A null rectangle gives an empty
// tween, which Slide hands to JoinIfActive.
engine::Tween OffsetTo(engine::UiRect* rect, bool min, engine::Vec2 to, float duration) {
    if (!rect) return {};
    if (min)
        return engine::tween::To(
            rect, [](engine::UiRect& r) { return r.OffsetMin(); },
            [](engine::UiRect& r, engine::Vec2 v) { r.SetOffsetMin(v); }, to, duration);
    return engine::tween::To(
        rect, [](engine::UiRect& r) { return r.OffsetMax(); },
        [](engine::UiRect& r, engine::Vec2 v) { r.SetOffsetMax(v); }, to, duration);
}

}  // namespace

void HallRoomAni::Bron() {
    _screenWidth = _HallcavasRectTransform ? _HallcavasRectTransform->Size().x : 0;
    engine::Log::Info(std::to_string(_screenWidth) + "==============>");
    if (_chooseLevlesArea)
        _chooseLevlesArea->SetOffsetMin({-_screenWidth, _chooseLevlesArea->OffsetMin().y});
    if (_economicArea) _economicArea->SetAnchoredPosition3D({0, 0, 0});
}

// Equal x in both offsets shifts an area without stretching it. With a width of 1080, PlayBack
// puts the map at 0 and the economic area at 1080.
void HallRoomAni::Place(float chooseX, float economicX) {
    if (_chooseLevlesArea) {
        _chooseLevlesArea->SetOffsetMin({chooseX, 0});
        _chooseLevlesArea->SetOffsetMax({chooseX, 0});
    }
    if (_economicArea) {
        _economicArea->SetOffsetMin({economicX, 0});
        _economicArea->SetOffsetMax({economicX, 0});
    }
}

void HallRoomAni::PlayShow() {
    Place(-_screenWidth, 0);
}

void HallRoomAni::PlayBack() {
    Place(0, _screenWidth);
}

engine::Sequence HallRoomAni::Slide(float chooseX, float economicX, Action callback) {
    engine::Sequence seq = engine::TweenManager::Get()->CreateSequence();
    // The four tweens are joined, not appended: both corners of an area have to move together, or
    // it would change its width during the slide.
    seq.JoinIfActive(OffsetTo(_chooseLevlesArea.Get(), true, {chooseX, 0}, _time))
        .JoinIfActive(OffsetTo(_chooseLevlesArea.Get(), false, {chooseX, 0}, _time))
        .JoinIfActive(OffsetTo(_economicArea.Get(), true, {economicX, 0}, _time))
        .JoinIfActive(OffsetTo(_economicArea.Get(), false, {economicX, 0}, _time))
        .SetTarget(this);
    if (callback) seq.OnComplete(std::move(callback));
    return seq;
}

void HallRoomAni::PlayShow(Action callback) {
    // A slide still running the other way would write to the same offsets, so it is stopped first.
    _seq_back.Kill();
    _seq = Slide(-_screenWidth, 0, std::move(callback));
}

void HallRoomAni::PlayBack(Action callback) {
    _seq.Kill();
    _seq_back = Slide(0, _screenWidth, std::move(callback));
}

QV_COMPONENT(HallRoomAni);
