#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "foundation/touch/TouchInputController.h"
#include "level/TouchElementContentController.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/TestEngine.h"

namespace touchtest {

namespace sb = qvtest::scene;

// Camera fields: the scene's boundary from (minX, minY) to (maxX, maxY).
inline engine::JsonValue Bounds(int minX, int minY, int maxX, int maxY) {
    return sb::Members(
        {{"boundaryMin", sb::List(minX, minY)}, {"boundaryMax", sb::List(maxX, maxY)}});
}

// A level-like scene: the main camera with the touch controller, the scene
// camera and the click router, built from a scene file so the registered
// fields are what the tests set. The screen is 720x1280; at zoom 8 a world
// unit is 80 pixels and the camera at the origin sees x -4.5..4.5.
class TouchRig : public qvtest::EngineTest {
protected:
    TouchRig() { engine::Screen::SetSize(720, 1280); }

    // `cameraFields`: the MobileTouchCamera's fields (an object);
    // `extraObjects`: more scene objects; `cameraExtras`: more components of
    // the camera, after the Camera itself.
    void Build(const engine::JsonValue& cameraFields = {}, float zoom = 8,
               const std::vector<sb::Obj>& extraObjects = {},
               const std::vector<sb::Comp>& cameraExtras = {}) {
        engine::RegisterEngineComponents();
        sb::Scene scene{
            sb::Obj("Main Camera")
                .Position(0, 0, -10)
                .With(sb::Comp("Camera").Field("isMain", true).Field("orthographicSize", zoom))
                .With(cameraExtras)
                .With({sb::Comp("TouchInputController"),
                       sb::Comp("MobileTouchCamera").Fields(cameraFields),
                       sb::Comp("TouchElementContentController")})};
        scene.Add(extraObjects);
        const engine::JsonValue doc = scene.Doc();
        E().Scenes().Register("Level", [doc](engine::Scene& s) {
            return engine::SceneFile::BuildScene(doc, s, "Level");
        });
        E().Scenes().LoadScene("Level");
        StepFrames(3);  // loaded, started, boundaries recomputed a frame later
        engine::Node* n = Find("Main Camera");
        ASSERT_NE(n, nullptr);
        cam_ = n->GetComponent<engine::Camera>();
        input_ = n->GetComponent<TouchInputController>();
        camera_ = n->GetComponent<MobileTouchCamera>();
        router_ = n->GetComponent<TouchElementContentController>();
        ASSERT_TRUE(cam_ && input_ && camera_ && router_);
    }

    engine::ScriptedInput& In() {
        if (!fingers_) fingers_ = std::make_unique<engine::ScriptedInput>();
        return *fingers_;
    }
    // Finger 0 down at `a`, moved to `b` over `frames` frames; held still
    // for `hold` frames; lifted unless `release` is false.
    void Drag(engine::Vec2 a, engine::Vec2 b, int frames, int hold = 0, bool release = true) {
        In().Press(0, a);
        StepFrames(1);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            In().Move(0, a + (b - a) * t);
            StepFrames(1);
        }
        StepFrames(hold);
        if (release) {
            In().Release(0);
            StepFrames(1);
        }
    }
    void Tap(engine::Vec2 p) {
        In().Press(0, p);
        StepFrames(1);
        In().Release(0);
        StepFrames(1);
    }
    // Two fingers `d0` pixels either side of `centre`, spread to `d1`.
    void Pinch(engine::Vec2 centre, float d0, float d1, int frames, int hold, bool release = true) {
        In().Press(0, centre - engine::Vec2{d0, 0});
        In().Press(1, centre + engine::Vec2{d0, 0});
        StepFrames(1);
        for (int i = 1; i <= frames; ++i) {
            float d = d0 + (d1 - d0) * static_cast<float>(i) / static_cast<float>(frames);
            In().Move(0, centre - engine::Vec2{d, 0});
            In().Move(1, centre + engine::Vec2{d, 0});
            StepFrames(1);
        }
        StepFrames(hold);
        if (release) {
            In().Release(0);
            In().Release(1);
            StepFrames(1);
        }
    }

    engine::Vec3 CamPos() const { return cam_->GetNode()->Position(); }
    float Zoom() const { return cam_->orthographicSize; }
    engine::Vec2 WorldAt(engine::Vec2 screen) const {
        return cam_->ScreenToWorldPoint({screen.x, screen.y, 0}).XY();
    }

    engine::Camera* cam_ = nullptr;
    TouchInputController* input_ = nullptr;
    MobileTouchCamera* camera_ = nullptr;
    TouchElementContentController* router_ = nullptr;

private:
    std::unique_ptr<engine::ScriptedInput> fingers_;
};

}  // namespace touchtest
