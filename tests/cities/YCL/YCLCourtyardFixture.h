#pragma once

// Yuchang tulou's shipped scene for the courtyard's four tasks, played by
// taps: the blinking finds (slot 1), the wheel (2), the windmills (3) and the
// lanterns (4).

#include <algorithm>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "tests/cities/YCL/YCLSceneFixture.h"

namespace yclcourtyard {

class CourtyardTest : public yclscene::YCLSceneTest {
protected:
    void SetUp() override {
        YCLSceneTest::SetUp();
        Finished({});
        LoadYCL();
    }
    static std::string Item(int slot, int i) {
        return "item_" + std::to_string(slot) + "_" + std::to_string(i);
    }
    void Ask(int slot) {
        Tap("giver_" + std::to_string(slot));
        StepSeconds(0.2);
    }
    static bool BoxOn(const std::string& element) {
        engine::Node* n = At(element + "/main/content");
        auto* box = n ? n->GetComponent<engine::BoxCollider2D>() : nullptr;
        return box && box->Enabled() && n->ActiveInHierarchy();
    }
    // A player's tap: only an element whose box is on takes it.
    static bool TapOn(const std::string& element) {
        if (!BoxOn(element)) return false;
        Tap(element);
        return true;
    }
    static std::string Text(int id) { return CFGMananger::Instance()->GetDynamicText(id).text; }
    // The failure pop-up with its reason, closed once it may be, and the
    // retry offer it leads to.
    void CloseFailure(int reasonText) {
        ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
        ASSERT_TRUE(Failure()->txt_reason);
        EXPECT_EQ(Failure()->txt_reason->GetText(), Text(reasonText));
        StepSeconds(2.1);
        Failure()->CloseWindw();
        ASSERT_TRUE(StepUntil([&] { return Again()->IsOpen(); }, 2));
    }
    void AnswerAgain(bool retry) {
        if (retry) {
            NextAd(engine::AdResult::Completed);
            Again()->Z_Btnclick_ClickAD();
        } else {
            Again()->Z_BtnClick_CLoseWindow();
        }
        StepSeconds(0.5);
    }
    bool FailReported(int slot) const {
        const std::vector<std::string> all = Events();
        const std::string want = "jnp_sb_n " + std::to_string(slot + 15 * cityID_);
        return std::count(all.begin(), all.end(), want) > 0;
    }
    // The giver's reward bubble and its souvenir, once the task completed.
    void TakeReward(int slot) {
        StepSeconds(1.5);
        Tap("giver_" + std::to_string(slot));
        StepSeconds(0.5);
        Tap("souvenir_" + std::to_string(slot));
        StepSeconds(0.5);
    }
};

}  // namespace yclcourtyard
