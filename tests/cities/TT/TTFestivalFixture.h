#pragma once

// The rice terraces' shipped scene for the festival's tasks: a visit, givers
// asked, items found, the bubbles on show and the failure pop-up answered.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/chat/NormalChatModel.h"
#include "tests/cities/TT/TTSceneFixture.h"

namespace ttfestival {

class TTFestivalTest : public ttscene::TTSceneTest {
protected:
    // A visit after the souvenirs of `taken` were collected.
    template <class Task>
    Task* Visit(int slot, std::initializer_list<int> taken = {}) {
        Finished(taken);
        LoadTT();
        Task* task = Get<Task>("task_" + std::to_string(slot));
        EXPECT_TRUE(task);
        return task;
    }
    void Find(int slot, int i) {
        Tap(Item(slot, i));
        StepSeconds(0.1);
    }
    // The plain bubbles on show in the middle chat layer, with where they are.
    struct Bubble {
        std::string line;
        engine::Vec3 at;  // less the bubble's own offset: its anchor
    };
    std::vector<Bubble> Bubbles() {
        std::vector<Bubble> out;
        engine::Node* layer = Level()->ChatModelMidTran();
        for (int i = 0; layer && i < layer->ChildCount(); ++i) {
            engine::Node* n = layer->GetChild(i);
            NormalChatModel* b = n->GetComponent<NormalChatModel>();
            if (!b || !n->ActiveInHierarchy() || !b->txt_Content) continue;
            std::string line = b->txt_Content->GetText();
            std::erase(line, '\n');
            out.push_back({line, n->Position() - b->chatPosOffset});
        }
        return out;
    }
    // A finger's tap on the element with the view brought as near it as the
    // view may rest.
    bool TapOnScreen(const std::string& element) {
        engine::Node* n = At(element);
        auto* cam = Get<MobileTouchCamera>("Main Camera");
        if (!n || !cam) return false;
        cam->MoveCamTo(cam->GetClampToBoundaries(n->Position(), true));
        return TapScreen(element + "/main/content");
    }
};

}  // namespace ttfestival
