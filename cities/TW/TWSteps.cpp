/*
 * Gives the Taiwan tasks and panels a guarded look at the level's souvenir flags and tweens that
 * fade an image or a sprite from its current alpha.
 */
#include "cities/TW/TWSteps.h"

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "level/LevelSceneMananger.h"

namespace twsteps {

bool SouvenirTaken(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return false;
    const std::vector<bool>& flags = level->GetATAchieveIsCompleteInfo();
    // The range is checked before the read: with 14 flags, slot 13 is looked up, while 14 and -1
    // give false.
    return slot >= 0 && static_cast<size_t>(slot) < flags.size() &&
           flags[static_cast<size_t>(slot)];
}

engine::Tween FadeImage(engine::Image* image, float to, float seconds) {
    // The empty tween lets a caller pass an unset image and still chain SetTarget, as the path's
    // nodes do.
    if (!image) return {};
    return engine::tween::To(
        image, [](engine::Image& i) { return i.GetColor().a; },
        [](engine::Image& i, float a) { i.SetAlpha(a); }, to, seconds);
}

engine::Tween FadeSprite(engine::SpriteRenderer* sprite, float to, float seconds) {
    if (!sprite) return {};
    return engine::tween::To(
        sprite, [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, to, seconds);
}

}  // namespace twsteps
