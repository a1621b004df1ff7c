#pragma once

// A scene of the first city's decorations alone, built as a scene document
// so that authored fields are set before the creation hooks run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/TestEngine.h"

namespace dhsmall {

class SceneEffectsTest : public qvtest::EngineTest {
protected:
    void SetUp() override { engine::RegisterEngineComponents(); }
    // `objects`: the scene's roots. The creation hooks have run when this
    // returns; the first frame's have not.
    void Load(const std::vector<qvtest::scene::Obj>& objects) {
        const engine::JsonValue doc = qvtest::scene::Scene().Add(objects).Doc();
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
