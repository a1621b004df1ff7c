#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/render/Sprite.h"

// An authored group of icon sprites (the hidden items of a level).
struct SpriteIconGroup {
    static void Describe(engine::Fields<SpriteIconGroup>& f);
    std::vector<engine::SpritePtr> sprites;
};
