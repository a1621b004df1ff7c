#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

// A short ring under the finger, on a UI layer with a child "effect". While
// a finger stays down the ring restarts at the finger every frame, and it
// plays out after release.
class TouchEffect : public engine::Behaviour {
public:
    engine::Handle<engine::Node> effectTran;
    engine::Handle<engine::Image> sr;
    engine::Handle<engine::UiRect> canvasTran;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::Camera> canvasCamera;
    engine::Vec2 pos;
    engine::Sequence srSeq;

    void AmEffect();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
