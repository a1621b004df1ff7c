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
    static AT_TriggerElement* GiverOf(int slot) { return Get<AT_TriggerElement>(Giver(slot)); }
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
