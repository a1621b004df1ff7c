#pragma once

// Xinjiang's shipped scene for the bazaar's tasks: givers, items and their
// colliders, as a player meets them. The bazaar's objects are scene roots.

#include <string>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/tasks/AT_TaskItem.h"
#include "tests/cities/HYS/HYSSceneFixture.h"

namespace hysbazaar {

class BazaarTest : public hysscene::HYSSceneTest {
protected:
    void SetUp() override {
        HYSSceneTest::SetUp();
        if (loadOnSetUp_) LoadHYS();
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
    static bool AnyBoxOn(int slot, int items) {
        for (int i = 0; i < items; ++i)
            if (BoxOn(Item(slot, i))) return true;
        return false;
    }
    static std::string Text(int id) { return CFGMananger::Instance()->GetDynamicText(id).text; }
    std::string Reason() {
        return Failure()->txt_reason ? Failure()->txt_reason->GetText() : std::string();
    }
    // Closes the open failure pop-up once it may be closed.
    void CloseFailure() {
        StepSeconds(2.1);
        Failure()->CloseWindw();
        StepSeconds(0.3);
    }

    bool loadOnSetUp_ = true;
};

}  // namespace hysbazaar
