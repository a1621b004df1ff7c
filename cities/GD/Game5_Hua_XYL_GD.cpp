/*
 * Fades a flower image over to another sprite in one sequence kept in seq: alpha falls for 0.2 s,
 * the sprite changes while the image is invisible, and alpha is back at 1 after 0.5 s.
 */
#include "cities/GD/Game5_Hua_XYL_GD.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

void Game5_Hua_XYL_GD::Describe(engine::Fields<Game5_Hua_XYL_GD>& f) {
    f.Field("img_Hua", &Game5_Hua_XYL_GD::img_Hua);
}

void Game5_Hua_XYL_GD::Hide() {
    if (engine::Image* image = img_Hua.Get()) image->SetColor({1, 1, 1, 0});
}

void Game5_Hua_XYL_GD::Show(const engine::SpritePtr& sprite) {
    // A quick second tap ends the running fade first, so two sequences don't pull at the same
    // alpha.
    seq.Kill();
    engine::Image* image = img_Hua.Get();
    if (!sprite || !image) return;
    auto alpha = [image](float to, float seconds) {
        return engine::tween::To(
            image, [](const engine::Image& im) { return im.Alpha(); },
            [](engine::Image& im, float a) { im.SetAlpha(a); }, to, seconds);
    };
    // The swap runs 0.2 s later, so it reaches the image through a handle, not the raw pointer.
    engine::Handle<engine::Image> h(image);
    seq = engine::tween::NewSequence().SetTarget(this);
    seq.Insert(0, alpha(0, 0.2f))
        .InsertCallback(0.2f,
                        [h, sprite] {
                            if (engine::Image* im = h.Get()) im->SetSprite(sprite);
                        })
        .Insert(0.2f, alpha(1, 0.3f));
}

QV_COMPONENT(Game5_Hua_XYL_GD);
