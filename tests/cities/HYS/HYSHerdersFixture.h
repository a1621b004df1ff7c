#pragma once

// Xinjiang's shipped scene for the herders' tasks: the giver's request,
// element taps and colliders, as a player meets them.

#include <string>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/random/RandomGenerator.h"
#include "level/tasks/AT_TaskItem.h"
#include "tests/cities/HYS/HYSSceneFixture.h"

namespace hysherders {

class HerdersTest : public hysscene::HYSSceneTest {
protected:
    void SetUp() override {
        HYSSceneTest::SetUp();
        LoadHYS();
    }
    static std::string Task(int slot) { return "task_" + std::to_string(slot); }
    static std::string Item(int slot, int i) {
        return Task(slot) + "/item_" + std::to_string(slot) + "_" + std::to_string(i);
    }
    void Ask(int slot) {
        Tap(Task(slot) + "/giver_" + std::to_string(slot));
        StepSeconds(0.5);
    }
    static bool BoxOn(const std::string& element) {
        engine::Node* n = At(element + "/main/content");
        auto* box = n ? n->GetComponent<engine::BoxCollider2D>() : nullptr;
        return box && box->Enabled() && n->ActiveInHierarchy();
    }
    static AT_TaskItem* ItemOf(int slot, int i) { return Get<AT_TaskItem>(Item(slot, i)); }
    static std::string Text(int id) { return CFGMananger::Instance()->GetDynamicText(id).text; }
    // Seeds the generator so that its next uniform draw in [0, n) is `r`.
    static void SeedForDraw(int r, int n) {
        for (uint64_t s = 1; s < 1000; ++s) {
            engine::Random::SetSeed(s);
            if (engine::Random::Int(0, n) != r) continue;
            engine::Random::SetSeed(s);
            return;
        }
        FAIL() << "no seed draws " << r;
    }
};

}  // namespace hysherders
