/*
 * Replays a short grow-and-fade animation wherever the screen is touched. Creation looks up the
 * child image and the canvas once and keeps handles to them. Each update turns the pointer's
 * screen position into the layer's local space, moves the child there and restarts the one tween
 * sequence, which is killed again on destruction.
 */
#include "foundation/touch/TouchEffect.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/PXUtils.h"

void TouchEffect::OnCreate() {
    engine::Node* effect = GetNode()->FindChildByName("effect");
    effectTran = effect;
    if (effect) sr = effect->GetComponent<engine::Image>();
    // The node is shown but fully transparent: from here on alpha and scale alone decide what is
    // seen, so the animation never has to switch the node on or off.
    if (engine::Image* img = sr.Get()) {
        img->SetColor(PXUtils::alpha0Color);
        PXUtils::Show(img->GetNode());
    } else {
        engine::Log::Warning("TouchEffect: child \"effect\" with an image is missing");
    }
    canvasTran = GetComponent<engine::UiRect>();
    canvas = engine::Canvas::NearestOf(GetNode());
    canvasCamera = engine::Camera::Main();
}

void TouchEffect::OnUpdate() {
    engine::InputState& input = engine::InputState::Get();
    engine::Vec2 screen;
    if constexpr (PXUtils::IsEditor) {
        if (!input.MousePressed(0)) return;
        screen = input.MousePosition();
    } else {
        const auto& fingers = input.Fingers();
        if (fingers.empty()) return;
        screen = fingers.front().position;
    }
    engine::Node* effect = effectTran.Get();
    engine::UiRect* layer = canvasTran.Get();
    if (!effect || !layer) return;
    // An overlay layer converts without a camera; the others through theirs.
    engine::Canvas* c = canvas.Get();
    const engine::Camera* through = c ? c->EventCamera() : canvasCamera.Get();
    // When the conversion fails the ring is not moved, but the animation below still restarts at
    // its last place.
    if (engine::ScreenPointToLocalInRect(*layer, screen, through, pos))
        if (engine::UiRect* r = effect->GetComponent<engine::UiRect>()) r->SetAnchoredPosition(pos);
    engine::Vec3 local = effect->LocalPosition();
    effect->SetLocalPosition({local.x, local.y, 0});
    AmEffect();
}

void TouchEffect::AmEffect() {
    // The old sequence must go first, or two of them would write the same colour and scale.
    srSeq.Kill();
    engine::Image* img = sr.Get();
    engine::Node* effect = effectTran.Get();
    if (!img || !effect) return;
    img->SetColor(PXUtils::alpha0Color);
    effect->SetLocalScale({0, 0, 0});
    auto colourTo = [img](engine::Color to, float seconds) {
        return engine::tween::To(
                   img, [](engine::Image& i) { return i.GetColor(); },
                   [](engine::Image& i, engine::Color v) { i.SetColor(v); }, to, seconds)
            .SetEase(engine::Ease::OutBack);
    };
    // Timeline: from 0 to 0.2 s the ring turns white and grows to 0.25, from 0.2 to 0.6 s it fades
    // and shrinks to nothing. OutBack runs past its target before settling, so the scale briefly
    // exceeds 0.25.
    srSeq = engine::tween::NewSequence();
    srSeq.Insert(0, colourTo(engine::Color::White(), 0.2f));
    srSeq.Insert(0, engine::tween::ScaleTo(effect, 0.25f, 0.2f).SetEase(engine::Ease::OutBack));
    srSeq.Insert(0.2f, colourTo(PXUtils::alpha0Color, 0.4f));
    srSeq.Insert(0.2f, engine::tween::ScaleTo(effect, 0.0f, 0.4f).SetEase(engine::Ease::OutBack));
    srSeq.SetTarget(this);
}

void TouchEffect::OnDestroy() {
    // The tweens hold a plain pointer to the image, so they are stopped along with this component.
    srSeq.Kill();
}

QV_COMPONENT(TouchEffect);
