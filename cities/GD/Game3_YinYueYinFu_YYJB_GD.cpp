/*
 * Brings one note into view and then lets the player sound it. Fade clears the picture beforehand;
 * Show lifts the note, fades it in, plays its clip and then arms the button, whose press shakes
 * the note and plays the clip again.
 */
#include "cities/GD/Game3_YinYueYinFu_YYJB_GD.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "level/LevelSceneMananger.h"

void Game3_YinYueYinFu_YYJB_GD::Describe(engine::Fields<Game3_YinYueYinFu_YYJB_GD>& f) {
    f.Field("btn_Yinfu", &Game3_YinYueYinFu_YYJB_GD::btn_Yinfu);
    f.Field("audioName", &Game3_YinYueYinFu_YYJB_GD::audioName);
}

namespace {
// The picture sits on the button's own node. A missing button or picture gives null, and Fade and
// Show then leave out just the colour step.
engine::Image* ImageOf(const engine::Handle<engine::Button>& b) {
    return b ? b->GetNode()->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void Game3_YinYueYinFu_YYJB_GD::Fade() {
    if (engine::Image* image = ImageOf(btn_Yinfu)) image->SetColor({1, 1, 1, 0});
}

void Game3_YinYueYinFu_YYJB_GD::Play() const {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio(audioName);
}

void Game3_YinYueYinFu_YYJB_GD::Show() {
    engine::Button* b = btn_Yinfu.Get();
    if (!b) return;
    engine::Node* note = b->GetNode();
    // The move is an offset from where the note stands, not a fixed target, so a second Show would
    // lift it further; in the dial window solved_ keeps it to one. The alpha is full after 0.25 s,
    // well before the elastic move ends.
    engine::tween::MoveAdd(note, {0, 1, 0}, 1).SetEase(engine::Ease::OutElastic);
    if (engine::Image* image = ImageOf(btn_Yinfu))
        engine::tween::To(
            image, [](const engine::Image& im) { return im.Alpha(); },
            [](engine::Image& im, float a) { im.SetAlpha(a); }, 1.0f, 0.25f)
            .SetTarget(this);
    Play();
    b->ReplaceClickListeners(engine::Guard(this, [this] {
        if (engine::Button* button = btn_Yinfu.Get()) {
            engine::tween::ShakeOptions shake;
            shake.vibrato = 10;
            shake.randomness = 90;
            shake.fadeOut = true;
            shake.verticalOnly = true;
            engine::tween::ShakePosition(button->GetNode(), 0.25f, 25, shake);
        }
        Play();
    }));
    // Comes last, so the button is enabled only once its new handler is in place.
    b->SetInteractable(true);
}

QV_COMPONENT(Game3_YinYueYinFu_YYJB_GD);
