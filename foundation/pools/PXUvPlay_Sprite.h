#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/pools/PXUvPlayBase.h"

// Sprite-sheet player on a 2D sprite picture of the scene. Loops forever
// unless told otherwise.
class PXUvPlay_Sprite : public PXUvPlayBase {
public:
    static void Describe(engine::Fields<PXUvPlay_Sprite>& f);

    PXUvPlay_Sprite() { loops = -1; }

    void SetSortingOrder(int value);
    // The sorting layer by its rank in the project's layer list.
    void SetLayerID(int value);

    engine::Handle<engine::SpriteRenderer> SR;

protected:
    bool EnsurePicture() override;
    void ShowSprite(const engine::SpritePtr& sprite) override;
    void ResetSize(const engine::SpritePtr& sprite) override;
};
