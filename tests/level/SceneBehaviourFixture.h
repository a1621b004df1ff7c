#pragma once

#include <string>

#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonValue.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/TestEngine.h"

namespace scenebehaviourtest {

// A headless engine with the scene components registered; Load builds a
// scene as scene "T" and runs its first frame (creation hooks when it
// loads, first-frame hooks in the frame after).
class SceneTest : public qvtest::EngineTest {
protected:
    void SetUp() override { engine::RegisterEngineComponents(); }

    void Load(const qvtest::scene::Scene& scene, const std::string& name = "T") {
        const engine::JsonValue doc = scene.Doc();
        E().Scenes().Register(name, [doc, name](engine::Scene& s) {
            return engine::SceneFile::BuildScene(doc, s, name);
        });
        E().Scenes().LoadScene(name);
        StepFrames(2);
    }

    template <class T>
    T* Get(const char* path) {
        engine::Node* n = Find(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? n->GetComponent<T>() : nullptr;
    }

    // Steps whole frames until `seconds` have passed since `since` (game time).
    void StepTo(double since, double seconds) {
        while (engine::Engine::Get().TimeData().time < since + seconds) StepFrames(1);
    }
    double Now() { return engine::Engine::Get().TimeData().time; }
};

}  // namespace scenebehaviourtest
