#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/json/Fields.h"
#include "engine/render/SpriteRenderer.h"

// Ripples: rings that fire one after another, each growing and fading out,
// and shrink back in the order they finish growing.
class DoSacle_TS1_DH : public engine::Behaviour {
public:
    static constexpr float kFirstDelay = 0.5f;
    static constexpr float kFadeInTime = 0.5f;
    static constexpr float kFadeInAlpha = 0.5f;
    static constexpr float kGrownScale = 3.85f;
    static constexpr float kResetScale = 0.55f;

    static void Describe(engine::Fields<DoSacle_TS1_DH>& f);

    void OnCreate() override;
    void OnUpdate() override;

    std::vector<engine::Handle<engine::Node>> yuans;               // the rings, in firing order
    std::vector<engine::Handle<engine::SpriteRenderer>> yuansSpr;  // gathered at creation
    float doScaleTimer = 1;                                        // seconds one ring grows
    // Authored: seconds between two rings. At run time: the countdown to the
    // next ring.
    float intervalTimer = 1;
    float intervalValue = 0;  // the authored interval
    int index = 0;            // next ring to fire
    int index1 = 0;           // next ring to shrink back

private:
    void Fire(int ring);
};
