#pragma once

// The rice terraces' shipped scene for the village's tasks: a fresh visit
// with one task given, the bubbles on show, the loss pop-ups answered and
// the reward taken.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "level/chat/NormalChatModel.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/TT/TTSceneFixture.h"

namespace ttvillage_test {

class TTVillageTest : public ttscene::TTSceneTest {
protected:
    // A fresh visit with slot `slot`'s task given by a tap on its giver.
    template <class Task>
    Task* Start(int slot) {
        Finished({});
        LoadTT();
        Task* task = Get<Task>("task_" + std::to_string(slot));
        EXPECT_TRUE(task);
        if (!task) return nullptr;
        Tap("giver_" + std::to_string(slot));
        EXPECT_TRUE(task->isTaskTrigger);
        StepSeconds(0.1);
        return task;
    }
    // The lines of the plain bubbles on show in the middle chat layer.
    std::vector<std::string> Bubbles() {
        std::vector<std::string> out;
        engine::Node* layer = Level()->ChatModelMidTran();
        for (int i = 0; layer && i < layer->ChildCount(); ++i) {
            engine::Node* n = layer->GetChild(i);
            NormalChatModel* b = n->GetComponent<NormalChatModel>();
            if (!b || !n->ActiveInHierarchy() || !b->txt_Content) continue;
            std::string line = b->txt_Content->GetText();
            std::erase(line, '\n');
            out.push_back(line);
        }
        return out;
    }
    int Saying(const std::string& line) {
        const std::vector<std::string> all = Bubbles();
        return static_cast<int>(std::count(all.begin(), all.end(), line));
    }
    static AT_TriggerElement* GiverOf(int slot) {
        return Get<AT_TriggerElement>("giver_" + std::to_string(slot));
    }
    // A finger's tap on the element with the view brought over it.
    bool TapOnScreen(const std::string& element) {
        engine::Node* n = At(element);
        engine::Node* cam = At("Main Camera");
        if (!n || !cam) return false;
        cam->SetPosition(n->Position() + engine::Vec3{0, 0, -10});
        return TapScreen(element + "/main/content");
    }
};

}  // namespace ttvillage_test
