#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// A hopper that jumps to one side and back, turning round at each end, with
// its speech bubble following and its shadow shrinking and fading under the
// arc. The three timelines have the same length and stay in step.
class JumpController : public engine::Behaviour {
public:
    static void Describe(engine::Fields<JumpController>& f);

    static constexpr float kLeadTime = 1;  // wait before the first hop of every loop
    static constexpr float kMinRandomDelay = 0.2f;
    static constexpr float kMaxRandomDelay = 3.5f;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Play();

    engine::Handle<engine::Node> mainObj;
    engine::Handle<engine::Node> shadow;
    engine::Handle<engine::Node> dialog;
    engine::Handle<engine::SpriteRenderer> sprite_shadow;
    bool startAtLeft = true;
    int loopTime = -1;  // -1: endless
    float backTime = 2;
    float delayTime = 0;  // 0: a random delay
    float jumpHight = 0.066f;
    float jumpHalfWight = 0.18f;
    float halfJumpTime = 0.3f;

    engine::Vec2 nowMainPos;
    engine::Vec2 nowShadowPos;
    float nowTimeMain = 0;
    float nowTimeShadow = 0;
    engine::Sequence sequenceMain;
    engine::Sequence sequenceShadow;
    engine::Sequence sequenceDialog;

private:
    void KillSequences();
    // One hop timeline for a node resting at `rest`: over and back, turning.
    engine::Sequence HopSequence(engine::Node* node, engine::Vec3 rest);
    engine::Sequence ShadowSequence(engine::Node* node);
};
