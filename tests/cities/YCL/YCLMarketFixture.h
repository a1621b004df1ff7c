#pragma once

// Yuchang tulou's shipped scene for the market's tasks, as a player meets
// them: givers, items, their colliders and the texts they read. The
// market's objects are scene roots.

#include <string>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "tests/cities/YCL/YCLSceneFixture.h"

namespace yclmarket {

class MarketTest : public yclscene::YCLSceneTest {
protected:
    void SetUp() override {
        YCLSceneTest::SetUp();
        LoadYCL();
    }
    static std::string Task(int slot) { return "task_" + std::to_string(slot); }
    static std::string Giver(int slot) { return "giver_" + std::to_string(slot); }
    static std::string Item(int slot, int i) {
        return "item_" + std::to_string(slot) + "_" + std::to_string(i);
    }
    template <class T>
    static T* TaskOf(int slot) {
        return Get<T>(Task(slot));
    }
    void Ask(int slot) {
        Tap(Giver(slot));
        StepSeconds(0.5);
    }
    void Find(int slot, int i) {
        Tap(Item(slot, i));
        StepSeconds(0.1);
    }
    static bool BoxOn(const std::string& element) {
        engine::Node* n = At(element + "/main/content");
        auto* box = n ? n->GetComponent<engine::BoxCollider2D>() : nullptr;
        return box && box->Enabled() && n->ActiveInHierarchy();
    }
    static std::string Text(int id) { return CFGMananger::Instance()->GetDynamicText(id).text; }
    // The giver's reward bubble, then its souvenir.
    void TakeReward(int slot) {
        StepSeconds(1.5);
        Tap(Giver(slot));
        StepSeconds(0.5);
        Tap("souvenir_" + std::to_string(slot));
        StepSeconds(0.5);
    }
};

}  // namespace yclmarket
