/*
 * Plays a sprite sheet on a scene sprite renderer through the picture hooks of PXUvPlayBase.
 * EnsurePicture fills `SR`; until then the sorting setters and ShowSprite change nothing and keep
 * no value for later.
 */
#include "foundation/pools/PXUvPlay_Sprite.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/SortingLayers.h"

void PXUvPlay_Sprite::Describe(engine::Fields<PXUvPlay_Sprite>& f) {
    DescribeShared(f);
}

void PXUvPlay_Sprite::SetSortingOrder(int value) {
    if (engine::SpriteRenderer* sr = SR.Get()) sr->sortingOrder = value;
}

void PXUvPlay_Sprite::SetLayerID(int value) {
    engine::SpriteRenderer* sr = SR.Get();
    if (!sr) return;
    const auto& names = engine::SortingLayers::Get().Names();
    // Ranks run from 0 to the number of layers minus one: with three layers, 2 is the last valid
    // rank, while -1 and 3 are logged and leave the current layer.
    if (value < 0 || value >= static_cast<int>(names.size())) {
        engine::Log::Warning("PXUvPlay_Sprite on \"" + Name() + "\": no sorting layer " +
                             std::to_string(value));
        return;
    }
    // The renderer is given the layer's name, not its rank.
    sr->sortingLayerName = names[static_cast<size_t>(value)];
}

bool PXUvPlay_Sprite::EnsurePicture() {
    engine::SpriteRenderer* sr = GetComponent<engine::SpriteRenderer>();
    const bool added = sr == nullptr;
    if (added) sr = GetNode()->AddComponent<engine::SpriteRenderer>();
    SR = sr;
    return added;
}

void PXUvPlay_Sprite::ShowSprite(const engine::SpritePtr& sprite) {
    if (engine::SpriteRenderer* sr = SR.Get()) sr->sprite = sprite;
}

void PXUvPlay_Sprite::ResetSize(const engine::SpritePtr& sprite) {
    // Pixels over pixels per unit: the sprite's own world size.
    if (engine::SpriteRenderer* sr = SR.Get()) sr->SetSize(sprite->Size());
}

QV_COMPONENT(PXUvPlay_Sprite);
