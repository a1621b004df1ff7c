#pragma once

#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"
#include "foundation/ItemAni.h"

// A two-area slide of the hall: "show" puts the economic area in place with
// the city map one width to the left; "back" puts the city map in place
// with the economic area one width to the right.
class HallRoomAni : public ItemAni {
public:
    static void Describe(engine::Fields<HallRoomAni>& f);

    using ItemAni::PlayBack;
    using ItemAni::PlayCentre;
    using ItemAni::PlayShow;

    void Bron() override;
    void PlayShow() override;
    void PlayShow(Action callback) override;
    void PlayBack() override;
    void PlayBack(Action callback) override;

    engine::Handle<engine::UiRect> _HallcavasRectTransform;
    engine::Handle<engine::UiRect> _chooseLevlesArea;
    engine::Handle<engine::UiRect> _economicArea;
    float _screenWidth = 0;
    float _time = 0;

private:
    // Both areas' offsets to these ends; the x of each pair's two corners.
    void Place(float chooseX, float economicX);
    engine::Sequence Slide(float chooseX, float economicX, Action callback);
};
