/*
 * Moves the dancer between lanes, one jump at a time. MoveLeft, MoveRight and MoveMid record the
 * new lane in playerPos first and then hand the motion to JumpTo, which holds isAni true until
 * landing so that further moves are ignored. InitPlayer leaves taps off; isCanCLick has to be set
 * from outside before a move is accepted.
 */
#include "cities/SY/TC_Game_4LJ_PlayerAni_SY.h"

#include <cmath>
#include <numbers>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/tween/ValueTween.h"

void TC_Game_4LJ_PlayerAni_SY::Describe(engine::Fields<TC_Game_4LJ_PlayerAni_SY>& f) {
    using T = TC_Game_4LJ_PlayerAni_SY;
    f.Field("player", &T::player);
    f.Method("MoveLeft", &T::MoveLeft);
    f.Method("MoveRight", &T::MoveRight);
}

void TC_Game_4LJ_PlayerAni_SY::SetYaw(float yaw) {
    if (engine::UiRect* r = player.Get()) r->GetNode()->SetLocalEulerAngles({0, yaw, 0});
}

void TC_Game_4LJ_PlayerAni_SY::InitPlayer() {
    // A jump still running would go on writing positions after the reset.
    sequence.Kill();
    isCanCLick = false;
    isAni = false;
    playerPos = 0;
    if (engine::UiRect* r = player.Get()) {
        r->SetAnchoredPosition({0, 0});
        r->GetNode()->SetLocalEulerAngles({0, 0, 0});
    }
}

void TC_Game_4LJ_PlayerAni_SY::JumpTo(int lane, float landYaw) {
    sequence.Kill();
    engine::UiRect* rect = player.Get();
    isAni = true;
    if (!rect) {
        isAni = false;
        return;
    }
    // One arc of height kJumpPower over the straight move.
    const engine::Vec2 from = rect->AnchoredPosition();
    const engine::Vec2 to{kLaneX * static_cast<float>(lane), 0};
    // The callbacks run after this function has returned, so they share the progress value through
    // a shared_ptr.
    auto t = std::make_shared<float>(0.0f);
    engine::Handle<engine::UiRect> h(rect);
    sequence = engine::tween::To([t] { return *t; },
                                 [t, h, from, to](float v) {
                                     *t = v;
                                     engine::UiRect* r = h.Get();
                                     if (!r) return;
                                     // Half a sine wave: from x 0 to 150, v = 0.5 gives x 75 and a
                                     // lift of 15, and at v = 1 the lift is back to about 0.
                                     const float lift =
                                         kJumpPower * std::sin(std::numbers::pi_v<float> * v);
                                     r->SetAnchoredPosition({from.x + (to.x - from.x) * v,
                                                             from.y + (to.y - from.y) * v + lift});
                                 },
                                 1.0f, kJumpSeconds)
                   .SetTarget(this)
                   .OnComplete(engine::Guard(this, [this, landYaw] {
                       if (landYaw >= 0) SetYaw(landYaw);
                       isAni = false;
                   }));
}

void TC_Game_4LJ_PlayerAni_SY::MoveLeft() {
    if (Ignored() || playerPos == -1) return;
    // From the right lane a left move reaches only the middle, so crossing over takes two moves.
    if (playerPos == 1) {
        MoveMid();
        return;
    }
    playerPos = -1;
    SetYaw(0);
    JumpTo(-1, 180);
}

void TC_Game_4LJ_PlayerAni_SY::MoveRight() {
    if (Ignored() || playerPos == 1) return;
    if (playerPos == -1) {
        MoveMid();
        return;
    }
    playerPos = 1;
    SetYaw(180);
    JumpTo(1, 0);
}

void TC_Game_4LJ_PlayerAni_SY::MoveMid() {
    if (Ignored() || playerPos == 0) return;
    playerPos = 0;
    // -1 fails the landYaw >= 0 test, so the dancer keeps the facing it had.
    JumpTo(0, -1);
}

void TC_Game_4LJ_PlayerAni_SY::ChangePlayerForward() {
    // Restores the yaw with which a jump to that side starts; in the middle lane neither test
    // holds and the facing stays.
    if (playerPos == 1) SetYaw(180);
    if (playerPos == -1) SetYaw(0);
}

QV_COMPONENT(TC_Game_4LJ_PlayerAni_SY);
