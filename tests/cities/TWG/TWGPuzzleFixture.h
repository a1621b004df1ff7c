#pragma once

// Tengwang pavilion's shipped scene for the puzzles' and small tasks' tests:
// the givers, the lose pop-ups and the marks, as a player meets them.

#include <string>

#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/TWG/TWGSceneFixture.h"

namespace twgpuzzle_test {

class TWGPuzzleTest : public twgscene::TWGSceneTest {
protected:
    // The giver of `slot` wears its done (QMark) or failed (WMark) mark.
    static bool MarkShown(int slot, const std::string& mark) {
        engine::Node* n =
            At(TaskPath(slot) + "/giver_" + std::to_string(slot) + "/main/taskIconPos/" + mark);
        return n && n->LocalScale().x > 0.5f;
    }
    // The try-again pop-up's retry, paid by a watched ad.
    void Retry() {
        NextAd(engine::AdResult::Completed);
        Again()->Z_Btnclick_ClickAD();
        StepSeconds(0.6);
    }
    void GiveUp() {
        Again()->Z_BtnClick_CLoseWindow();
        StepSeconds(0.8);
    }
};

}  // namespace twgpuzzle_test
