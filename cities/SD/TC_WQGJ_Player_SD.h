#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/TriggerListener2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class AT_IssueTask_WQGJ_SD;
class PlanarBody_SD;
class TC_Game3_WQGJ_SD;

// The runner of the platform game: it bounces by itself every 1.3 s, lands
// only on platforms it is well above (it passes through them from below),
// and loses by falling out of the play area or touching a bomb; one loss
// opens one try-again box.
class TC_WQGJ_Player_SD : public engine::Behaviour, public engine::TriggerListener2D {
public:
    static void Describe(engine::Fields<TC_WQGJ_Player_SD>& f);

    static constexpr float kBounceSeconds = 1.3f;
    static constexpr float kBounceForce = 180;
    static constexpr float kDriftUnits = 1;  // units a second down between bounces
    static constexpr float kFallOut = -500;
    static constexpr float kAbove = 45;  // a platform's height + kAbove below
    static constexpr float kBelow = 15;  // the runner's height - kBelow: solid
    static constexpr const char* kAgainText = "胜败乃兵家常事， 您要重新来过吗？";

    void OnFixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The try-again box's retry: the game reset, a count-down, play again.
    void GameAgain();
    // Its give-up: the failure pop-up, then the panel closed and the task failed.
    void CloseGame();

    engine::Handle<PlanarBody_SD> player;
    engine::Handle<engine::BoxCollider2D> playerBox;
    engine::Handle<TC_Game3_WQGJ_SD> tC_Game3_WQGJ_SD;
    engine::Handle<AT_IssueTask_WQGJ_SD> aT_IssueTask_WQGJ_SD;
    std::vector<engine::Handle<engine::Image>> bomb;
    engine::SpritePtr bombStartSpr;
    engine::SpritePtr bombSpr;
    float timer = 0;
    bool isStop = false;

private:
    void Lose();
    void JudgePlatforms();
};
