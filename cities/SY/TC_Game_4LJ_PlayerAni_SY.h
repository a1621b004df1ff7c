#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

// The dancer of the bamboo-pole game: three lanes (-1 left, 0 middle,
// 1 right) and a 0.35 s jump between neighbouring lanes. The lane changes
// when the jump starts, which is what the poles check.
class TC_Game_4LJ_PlayerAni_SY : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game_4LJ_PlayerAni_SY>& f);

    static constexpr float kLaneX = 150;
    static constexpr float kJumpPower = 15;
    static constexpr float kJumpSeconds = 0.35f;

    // Taps off, in the middle lane, unturned.
    void InitPlayer();
    // The left and right buttons; ignored while taps are off or a jump runs.
    void MoveLeft();
    void MoveRight();
    void MoveMid();
    void ChangePlayerForward();
    int GetPlayerState() const { return playerPos; }

    engine::Handle<engine::UiRect> player;
    int playerPos = 0;
    bool isAni = false;
    bool isCanCLick = false;
    engine::Tween sequence;

private:
    bool Ignored() const { return !isCanCLick || isAni; }
    void SetYaw(float yaw);
    // Jumps to lane `lane`'s x; `landYaw` (when >= 0) is the facing on landing.
    void JumpTo(int lane, float landYaw);
};
