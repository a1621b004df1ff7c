#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/pools/PXUvPlayBase.h"

// Sprite-sheet player on a UI image: steps the image through `uvs`.
class PXUvPlay_Image : public PXUvPlayBase {
public:
    static void Describe(engine::Fields<PXUvPlay_Image>& f);

    PXUvPlay_Image() { loops = 1; }

    // The object's place among its siblings: its draw order in the UI.
    void SetBIndex(int value);
    // Plays the frame tween backwards; once it is back at its start, logs
    // "执行完毕" and runs the callback.
    void PlayUvBack(Action callback);

    engine::Handle<engine::Image> image;

protected:
    bool EnsurePicture() override;
    void ShowSprite(const engine::SpritePtr& sprite) override;
    void ResetSize(const engine::SpritePtr& sprite) override;
};
