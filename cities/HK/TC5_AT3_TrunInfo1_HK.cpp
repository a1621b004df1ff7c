/*
 * Replaces the sliding pointer with a rotating needle while the base keeps the fade-in, the stop
 * button and the pass test. Begin builds the endless swing, and EndBegin reads the needle's angle
 * and hands it to Report.
 */
#include "cities/HK/TC5_AT3_TrunInfo1_HK.h"

#include <cmath>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

void TC5_AT3_TrunInfo1_HK::Describe(engine::Fields<TC5_AT3_TrunInfo1_HK>& f) {
    f.Base<TC5_AT3_TrunInfo_HK>();
    f.Field("trans_Rotate", &TC5_AT3_TrunInfo1_HK::trans_Rotate);
}

namespace tw = engine::tween;

// Brings an angle into the signed range that min and max are compared in: 350 becomes -10, -30
// goes through 330 back to -30, and 180 stays 180.
float TC5_AT3_TrunInfo1_HK::SignedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    return a > 180 ? a - 360 : a;
}

void TC5_AT3_TrunInfo1_HK::Init(Result callback, int turn) {
    // The needle is centred before the base call, because without a group to fade the base starts
    // the swing inside Init.
    if (engine::Node* needle = trans_Rotate.Get()) needle->SetLocalEulerAngles({0, 0, 0});
    TC5_AT3_TrunInfo_HK::Init(std::move(callback), turn);
}

void TC5_AT3_TrunInfo1_HK::Begin() {
    sequence.Kill();
    engine::Node* needle = trans_Rotate.Get();
    if (!needle) return;
    auto leg = [needle](float to, float seconds) {
        return tw::LocalRotateTo(needle, {0, 0, to}, seconds).SetEase(engine::Ease::Linear);
    };
    sequence = tw::NewSequence()
                   .Append(leg(kAngle, rotateTime / 2))
                   .Append(leg(-kAngle, rotateTime))
                   .Append(leg(0, rotateTime / 2))
                   .SetLoops(-1)
                   .SetTarget(this);
}

void TC5_AT3_TrunInfo1_HK::EndBegin() {
    if (isEnd) return;
    sequence.Kill();
    engine::Node* needle = trans_Rotate.Get();
    Report(needle ? SignedAngle(needle->LocalEulerAngles().z) : 0);
}

QV_COMPONENT(TC5_AT3_TrunInfo1_HK);
