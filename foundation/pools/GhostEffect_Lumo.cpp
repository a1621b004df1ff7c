/*
 * While the trail is on, each update either spawns a copy or advances the spawn timer, then fades
 * the copies in ghostList. A copy leaves the list for the pool once its opacity is used up. EndAni
 * instead hands the remaining copies to their own fade.
 */
#include "foundation/pools/GhostEffect_Lumo.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/pools/PoolManager.h"

void GhostEffect_Lumo::Describe(engine::Fields<GhostEffect_Lumo>& f) {
    f.Field("durationTime", &GhostEffect_Lumo::durationTime);
    f.Field("spawnTimeval", &GhostEffect_Lumo::spawnTimeval);
    f.Field("trans_Parent", &GhostEffect_Lumo::trans_Parent);
    f.Field("img_Trans", &GhostEffect_Lumo::img_Trans);
    f.Field("ghostColor", &GhostEffect_Lumo::ghostColor);
}

void GhostEffect_Lumo::OpenAi(engine::SpritePtr sprite, engine::Vec2 size) {
    sprite_Ghost = std::move(sprite);
    startSize = size;
    openGhoseEffect = true;
    poolMissingLogged_ = false;
}

void GhostEffect_Lumo::EndAni() {
    openGhoseEffect = false;
    for (const auto& h : ghostList)
        if (GhostEffectModel* g = h.Get()) g->End();
    // Emptied so that Fade no longer touches these copies if the trail is reopened while they are
    // still fading themselves.
    ghostList.clear();
}

void GhostEffect_Lumo::OnUpdate() {
    if (!openGhoseEffect) return;
    const float dt = engine::Time::DeltaTime();
    // The spawning frame adds no time: with an interval of 0.05 s and frames of 0.02 s, three
    // frames bring the timer to 0.06 and the fourth spawns.
    if (spawnTimer >= spawnTimeval) {
        spawnTimer = 0;
        Spawn();
    } else {
        spawnTimer += dt;
    }
    Fade(dt);
}

void GhostEffect_Lumo::Spawn() {
    PoolManager* mgr = PoolManager::Instance();
    PoolCaCheObj* pool = mgr ? mgr->ghostModel.Get() : nullptr;
    if (!pool) {
        // Once per opening: the trail asks every spawn.
        if (!poolMissingLogged_)
            engine::Log::Error("GhostEffect_Lumo on \"" + Name() + "\": no after-image pool");
        poolMissingLogged_ = true;
        return;
    }
    GhostEffectModel* ghost = pool->Get<GhostEffectModel>(trans_Parent.Get());
    if (!ghost) return;
    ghostList.emplace_back(ghost);
    if (engine::Node* src = img_Trans.Get()) {
        ghost->GetNode()->SetPosition(src->Position());
        ghost->GetNode()->SetLocalScale(src->LocalScale());
    }
    ghost->InitGhost(ghostColor, sprite_Ghost, startSize);
}

// With a start opacity of 0.8, a durationTime of 0.4 s and 0.02 s frames, each step takes off
// 0.04, so a copy lasts about 20 frames.
void GhostEffect_Lumo::Fade(float dt) {
    // A zero fade time would divide by zero: such copies vanish at once.
    const float step = durationTime > 0 ? ghostColor.a / durationTime * dt : 1e30f;
    // Collected here and erased after the loop, since erasing from ghostList during the walk would
    // invalidate its iterators.
    std::vector<engine::Handle<GhostEffectModel>> gone;
    for (const auto& h : ghostList) {
        GhostEffectModel* g = h.Get();
        engine::Image* img = g ? g->Image() : nullptr;
        if (!img) {
            gone.push_back(h);
            continue;
        }
        if (img->Alpha() <= 0) {
            gone.push_back(h);
        } else {
            img->SetAlpha(img->Alpha() - step);
        }
    }
    for (const auto& h : gone) {
        std::erase(ghostList, h);
        if (GhostEffectModel* g = h.Get()) g->InPool(0);
    }
}

QV_COMPONENT(GhostEffect_Lumo);
