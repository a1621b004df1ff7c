#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class TC_Game3_JCB_LN;

// A bird of the bird shooting: it flies its looping path (10 s a round,
// after a 1 to 3 s pause) and tells the panel each frame whether the
// crosshair is on it (nearer than one world unit). A hit bird falls.
class BirdMove_LN : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BirdMove_LN>& f);

    static constexpr float kRoundSeconds = 10;
    static constexpr float kReach = 1;
    static constexpr float kFallY = -250;
    static constexpr float kFallSeconds = 0.7f;

    void OnUpdate() override;
    void OnDestroy() override;

    // Flies again from its first waypoint; nothing once hit.
    void Init();
    void Pause();
    // Not hit any more, then Init.
    void Again();
    // The fall: hit look, down and faded out, then hidden.
    void Stop();

    engine::Handle<TC_Game3_JCB_LN> tC_Game3_JCB_LN;
    std::vector<engine::Handle<engine::Node>> paths;
    engine::Handle<engine::Node> crosshair;
    engine::Vec3 dirction{1, 0, 0};
    int index = 0;  // 0..2: its entry in the panel's unlock
    engine::Handle<engine::Image> bird;
    engine::SpritePtr birdstart;
    engine::SpritePtr birdHit;
    engine::Tween tween;
    bool isOver = false;  // hit
};
