#include <benchmark/benchmark.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "foundation/touch/TouchInputController.h"
#include "level/TouchElementContentController.h"

namespace {

// One frame of a level's camera while a finger drags: the touch controller
// reads the finger and raises the drag update, the scene camera follows it,
// recomputes nothing but its position, and damps at the fixed step.
void BM_TouchCameraFrame(benchmark::State& state) {
    engine::Screen::SetSize(720, 1280);
    engine::HeadlessDriver driver(1.0 / 60.0);
    engine::Node* n = engine::Node::Create("Main Camera");
    {
        engine::Engine::LifecycleHold hold(driver.GetEngine());
        auto* cam = n->AddComponent<engine::Camera>();
        cam->isMain = true;
        cam->orthographicSize = 8;
        n->AddComponent<TouchInputController>();
        auto* mtc = n->AddComponent<MobileTouchCamera>();
        mtc->boundaryMin = {-1000, -1000};
        mtc->boundaryMax = {1000, 1000};
        n->AddComponent<TouchElementContentController>();
    }
    driver.GetEngine().RunCreationPass({n});
    driver.Frames(3);
    engine::ScriptedInput fingers;
    fingers.Press(0, {200, 640});
    driver.Frames(1);
    fingers.Move(0, {300, 640});  // past the drag threshold
    driver.Frames(1);
    float x = 300;
    float step = 8;
    for (auto _ : state) {
        x += step;
        if (x > 600 || x < 100) step = -step;
        fingers.Move(0, {x, 640});
        driver.Frame(1.0 / 60.0);
    }
    state.counters["dragging"] = n->GetComponent<MobileTouchCamera>()->IsDragging() ? 1 : 0;
}
BENCHMARK(BM_TouchCameraFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
