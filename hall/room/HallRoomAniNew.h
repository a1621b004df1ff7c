#pragma once

#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ItemAni.h"

// A page slide on a scroll view whose content holds the hall's pages:
// show is the left end, centre the middle and back the right end.
class HallRoomAniNew : public ItemAni {
public:
    static void Describe(engine::Fields<HallRoomAniNew>& f);

    static constexpr float kSlideSeconds = 0.3f;

    using ItemAni::PlayBack;
    using ItemAni::PlayCentre;
    using ItemAni::PlayShow;

    void Bron() override {}
    void PlayShow() override { Place(0); }
    void PlayShow(Action callback) override;
    void PlayCentre() override { Place(0.5f); }
    void PlayCentre(Action callback) override;
    void PlayBack() override { Place(1); }
    void PlayBack(Action callback) override;

    engine::Handle<engine::ScrollView> _hallScroll;

private:
    void Place(float normalized);
    engine::Sequence Slide(float to, Action callback);
};
