#pragma once

// A scene of the first city's decorations alone, built from a JSON document
// so that authored fields are set before the creation hooks run.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "tests/support/TestEngine.h"

namespace dhsmall {

class SceneEffectsTest : public qvtest::EngineTest {
protected:
    void SetUp() override { engine::RegisterEngineComponents(); }
    // `objects`: comma-separated root documents. The creation hooks have run
    // when this returns; the first frame's have not.
    void Load(const std::string& objects) {
        auto parsed = engine::JsonValue::Parse(R"({"objects": [)" + objects + "]}");
        ASSERT_TRUE(parsed) << parsed.error;
        engine::JsonValue doc = parsed.value;
        E().Scenes().Register("Effects", [doc](engine::Scene& s) {
            return engine::SceneFile::BuildScene(doc, s, "Effects");
        });
        E().Scenes().LoadScene("Effects");
    }
    static engine::Node* At(const std::string& path) {
        return engine::Node::FindInScenes(path, true);
    }
};

}  // namespace dhsmall
