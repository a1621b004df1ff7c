/*
 * Shared ground for the UI tests: it fixes the screen size, builds canvases, cameras and images as
 * plain nodes, and turns touches into scripted input followed by engine frames. Canvases come
 * first, since images hang from a canvas node, and gestures step frames themselves, so a test can
 * check results right after one.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestEngine.h"

namespace uitest {

// A headless engine (720x1280) with helpers to build canvases and images
// and to drive a finger.
class UiTest : public qvtest::EngineTest {
protected:
    // Runs before a derived SetUp, so canvases built there already see 720 x 1280, the size
    // kCentre is half of.
    UiTest() { engine::Screen::SetSize(720, 1280); }

    engine::Canvas* Overlay(const std::string& name, int order = 0) {
        engine::Node* n = engine::Node::Create(name);
        auto* c = n->AddComponent<engine::Canvas>();
        c->SetSortingOrder(order);
        return c;
    }

    // The default ortho of 6.4 shows 12.8 units over 1280 px, so one world unit covers 100 px.
    engine::Camera* MakeCamera(const std::string& name, engine::Vec3 pos, float ortho = 6.4f) {
        engine::Node* n = engine::Node::Create(name);
        n->SetPosition(pos);
        auto* cam = n->AddComponent<engine::Camera>();
        cam->orthographicSize = ortho;
        return cam;
    }

    engine::Canvas* CameraCanvas(const std::string& name, engine::Camera* cam, float distance,
                                 const std::string& layer = "Default", int order = 0) {
        engine::Canvas* c = Overlay(name, order);
        c->SetMode(engine::CanvasMode::ScreenCamera);
        c->SetWorldCamera(cam);
        c->SetPlaneDistance(distance);
        c->SetSortingLayerName(layer);
        return c;
    }

    // A centre-anchored image `size` big at `pos` from its parent's centre.
    engine::Image* MakeImage(const std::string& name, engine::Node* parent, engine::Vec2 pos,
                             engine::Vec2 size) {
        engine::Node* n = engine::Node::Create(name, parent);
        auto* img = n->AddComponent<engine::Image>();
        // Nothing here adds a UiRect: the image has to bring its own, or the calls below
        // dereference null.
        engine::UiRect* r = n->GetComponent<engine::UiRect>();
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(pos);
        return img;
    }

    // Created on first use and then kept for the whole test, so presses and releases reach the
    // same input object.
    engine::ScriptedInput& In() {
        if (!input_) input_ = std::make_unique<engine::ScriptedInput>();
        return *input_;
    }

    // A finger down at `a`, moved to `b` in `steps` frames, and lifted.
    void Drag(engine::Vec2 a, engine::Vec2 b, int steps = 5, int finger = 0) {
        In().Press(finger, a);
        StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // The casts avoid integer division. With steps 0 the loop is skipped and the finger
            // lifts at `a`.
            float t = static_cast<float>(i) / static_cast<float>(steps);
            In().Move(finger, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            StepFrames(1);
        }
        In().Release(finger);
        StepFrames(1);
    }

    // Press and release fall in separate frames, so the dispatcher sees a finger down before it
    // sees it lifted.
    void Tap(engine::Vec2 p, int finger = 0) {
        In().Press(finger, p);
        StepFrames(1);
        In().Release(finger);
        StepFrames(1);
    }

    static constexpr engine::Vec2 kCentre{360, 640};

private:
    std::unique_ptr<engine::ScriptedInput> input_;
};

}  // namespace uitest
