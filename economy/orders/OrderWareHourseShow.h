/*
 * Declares a gauge that holds no figures of its own: each FlashInfo call reads the warehouse data
 * again, so it has to be called after stock or capacity changes.
 */
#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WareHourseDataAsset;

// The order board's warehouse gauge: units stored of the capacity.
class OrderWareHourseShow : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OrderWareHourseShow>& f);

    static constexpr float kFillSeconds = 0.3f;

    void FlashInfo();

    // Points into the save data and is not owned.
    WareHourseDataAsset* _hourseDataAsset = nullptr;
    engine::Handle<engine::Image> _slider;
    engine::Handle<engine::Text> _sliderinfo;
    engine::Handle<engine::Node> _fullSlider;

private:
    engine::Tween fill_;
};
