#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/pools/PoolCaCheElement.h"

// One after-image of a trail, taken from the pool of after-images.
class GhostEffectModel : public PoolCaCheElement {
public:
    static void Describe(engine::Fields<GhostEffectModel>& f);

    void InitGhost(engine::Color color, engine::SpritePtr sprite, engine::Vec2 startSize);
    // Fades out in 0.2 s, then goes back to its pool.
    void End();

    // The image to tint; the object's own image when not authored.
    engine::Image* Image();

    engine::Handle<engine::Image> img_Content;

private:
    engine::Tween fade_;
};
