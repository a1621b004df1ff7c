#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/pools/GhostEffectModel.h"

// After-image trail of a moving UI picture: while on, leaves a fading copy
// of the picture behind every `spawnTimeval` seconds (plus one frame).
// Copies come from PoolManager's after-image pool.
class GhostEffect_Lumo : public engine::Behaviour {
public:
    static void Describe(engine::Fields<GhostEffect_Lumo>& f);

    void OnUpdate() override;

    void OpenAi(engine::SpritePtr sprite, engine::Vec2 size);
    // Off; every live copy fades out on its own and goes back to the pool.
    void EndAni();

    bool openGhoseEffect = false;
    float durationTime = 0;  // fade from the start opacity to 0
    float spawnTimeval = 0;
    engine::Handle<engine::Node> trans_Parent;
    engine::SpritePtr sprite_Ghost;
    engine::Handle<engine::Node> img_Trans;
    float spawnTimer = 0;
    std::vector<engine::Handle<GhostEffectModel>> ghostList;
    engine::Color ghostColor;
    engine::Vec2 startSize;

private:
    void Spawn();
    void Fade(float dt);
    bool poolMissingLogged_ = false;
};
