#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/ElementContent.h"

// The pigeon to chase: perched at a waypoint, each tap sends it on to the
// next one; landing on the third runs the success action.
class AT_Task14_BirdFly_HRB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_Task14_BirdFly_HRB>& f);

    static constexpr int kLastIndex = 3;
    static constexpr const char* kClip = "clip_Gezi";

    // Once: binds the taps to Click and shows the tap element.
    void Init(std::function<void()> action);
    void SetStartPos();
    void Click();
    void Fly(engine::Vec3 position, float duration, std::function<void()> callback);
    void SetState(bool isFly);
    // The task is over: the pigeon stays where it is and no longer answers
    // taps; a flight under way stops without landing.
    void Stop();

    engine::Handle<::ElementContent> element;
    std::vector<engine::Handle<engine::Node>> pos;  // [0] start, [1..3] landings
    std::vector<float> time;                        // time[k]: seconds of the flight to pos[k]
    engine::Handle<engine::Node> dragon;            // shown while flying
    engine::Handle<engine::Node> obj_niao;          // shown while perched

    std::function<void()> sucAc;
    bool isInit = false;
    int nowIndex = 0;
    bool isFly = false;
    bool isStopped = false;
    engine::Tween flight;
};
