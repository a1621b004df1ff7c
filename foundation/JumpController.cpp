/*
 * Plays a repeating there-and-back hop on a main node, with an optional dialog node hopping alike
 * and an optional shadow sliding and shrinking along the ground. OnCreate settles the shadow's
 * rest position and the start delay before OnStart calls Play. The sequences are separate but
 * share lead time, durations, delay and loop count, which keeps them in phase, so a timing change
 * in HopSequence needs its match in ShadowSequence.
 */
#include "foundation/JumpController.h"

#include "engine/content/ComponentTypes.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

void JumpController::Describe(engine::Fields<JumpController>& f) {
    f.Field("mainObj", &JumpController::mainObj);
    f.Field("shadow", &JumpController::shadow);
    f.Field("dialog", &JumpController::dialog);
    f.Field("sprite_shadow", &JumpController::sprite_shadow);
    f.Field("startAtLeft", &JumpController::startAtLeft);
    f.Field("loopTime", &JumpController::loopTime);
    f.Field("backTime", &JumpController::backTime);
    f.Field("delayTime", &JumpController::delayTime);
    f.Field("jumpHight", &JumpController::jumpHight);
    f.Field("jumpHalfWight", &JumpController::jumpHalfWight);
    f.Field("halfJumpTime", &JumpController::halfJumpTime);
}

namespace {

constexpr float kShadowSmall = 0.6f;
constexpr float kShadowFaint = 0.4f;

// Animates alpha alone, leaving the sprite's red, green and blue as they are.
engine::Tween FadeTo(engine::SpriteRenderer* sr, float alpha, float duration) {
    return engine::tween::To(
        sr, [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, alpha, duration);
}

}  // namespace

void JumpController::OnCreate() {
    if (engine::Node* s = shadow.Get()) {
        engine::Vec3 p = s->LocalPosition();
        // Taken once here, so a later Play does not start from a shadow position reached in
        // mid-hop.
        nowShadowPos = {p.x, p.y};
    }
    // Zero asks for a random delay. It is drawn once and stored, so all the sequences wait equally
    // long.
    if (delayTime == 0) delayTime = engine::Random::Float(kMinRandomDelay, kMaxRandomDelay);
}

void JumpController::OnStart() {
    Play();
}

void JumpController::OnDestroy() {
    KillSequences();
}

void JumpController::KillSequences() {
    sequenceMain.Kill();
    sequenceShadow.Kill();
    sequenceDialog.Kill();
}

// One loop lasts the lead time plus four half jumps and two pauses. With w 50, h 80 and rest at
// the origin, the node passes (50, 80), lands at (100, 0), turns round and returns the same way.
engine::Sequence JumpController::HopSequence(engine::Node* node, engine::Vec3 rest) {
    const float w = jumpHalfWight, h = jumpHight, t = halfJumpTime, b = backTime;
    // The callbacks run later, so they hold a handle and do nothing once the node is gone.
    engine::Handle<engine::Node> n(node);
    auto face = [n](float y) {
        return [n, y] {
            if (engine::Node* nn = n.Get()) nn->SetLocalEulerAngles({0, y, 0});
        };
    };
    return engine::tween::NewSequence()
        .AppendInterval(kLeadTime)
        .AppendCallback(face(0))
        .Append(engine::tween::LocalMoveTo(node, {rest.x + w, rest.y + h, rest.z}, t))
        .Append(engine::tween::LocalMoveTo(node, {rest.x + 2 * w, rest.y, rest.z}, t))
        .AppendInterval(b)
        .AppendCallback(face(180))
        .Append(engine::tween::LocalMoveTo(node, {rest.x + w, rest.y + h, rest.z}, t))
        .Append(engine::tween::LocalMoveTo(node, rest, t))
        .AppendCallback(face(0))
        .AppendInterval(b)
        .SetDelay(delayTime)
        .SetLoops(loopTime)
        .SetTarget(this);
}

engine::Sequence JumpController::ShadowSequence(engine::Node* node) {
    const float w = jumpHalfWight, t = halfJumpTime, b = backTime;
    const float sx = nowShadowPos.x, sy = nowShadowPos.y;
    const float z = node->LocalPosition().z;
    engine::SpriteRenderer* sr = sprite_shadow.Get();
    engine::Sequence seq = engine::tween::NewSequence().AppendInterval(kLeadTime);
    // Each move along the ground carries a scale and a fade of the same length.
    auto step = [&](float x, float scale, float alpha) {
        // The append extends the timeline by t; the two inserts run alongside it, so nowTimeShadow
        // must already hold this move's start time.
        seq.Append(engine::tween::LocalMoveTo(node, {x, sy, z}, t));
        seq.Insert(nowTimeShadow, engine::tween::ScaleTo(node, scale, t));
        // Without a sprite the shadow still moves and scales.
        if (sr) seq.Insert(nowTimeShadow, FadeTo(sr, alpha, t));
    };
    nowTimeShadow = kLeadTime;
    step(sx + w, kShadowSmall, kShadowFaint);
    nowTimeShadow = kLeadTime + t;
    step(sx + 2 * w, 1, 1);
    seq.AppendInterval(b);
    // Insert positions count from the start of the sequence, so the pause b has to be added by
    // hand. With t 0.25 and b 0.5, the four moves start 0, 0.25, 1 and 1.25 after the lead time.
    nowTimeShadow = kLeadTime + 2 * t + b;
    step(sx + w, kShadowSmall, kShadowFaint);
    nowTimeShadow = kLeadTime + 3 * t + b;
    step(sx, 1, 1);
    seq.AppendInterval(b);
    engine::Handle<engine::SpriteRenderer> hs(sr);
    // Ends each loop at full opacity.
    seq.AppendCallback([hs] {
        if (engine::SpriteRenderer* s = hs.Get()) s->color.a = 1;
    });
    return seq.SetDelay(delayTime).SetLoops(loopTime).SetTarget(this);
}

void JumpController::Play() {
    // Old sequences must stop first, or two would move the same node.
    KillSequences();
    engine::Node* jumper = mainObj.Get();
    // The dialog and shadow do not play without the main node.
    if (!jumper) return;
    if (startAtLeft) jumpHalfWight = -jumpHalfWight;

    // The jumper rests at the origin of its parent.
    nowTimeMain = 0;
    nowMainPos = {0, 0};
    sequenceMain = HopSequence(jumper, {0, 0, jumper->LocalPosition().z});
    // The dialog hops relative to its own current position, unlike the main node.
    if (engine::Node* d = dialog.Get()) sequenceDialog = HopSequence(d, d->LocalPosition());
    if (engine::Node* s = shadow.Get()) sequenceShadow = ShadowSequence(s);
}

QV_COMPONENT(JumpController);
