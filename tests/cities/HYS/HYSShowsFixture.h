#pragma once

// Xinjiang's shipped scene for the two show games: their stages open the
// host panels, whose givers, items and buttons are played by taps.

#include <algorithm>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "tests/cities/HYS/HYSSceneFixture.h"

namespace hysshows {

class ShowsTest : public hysscene::HYSSceneTest {
protected:
    void SetUp() override {
        HYSSceneTest::SetUp();
        Finished({});
        LoadHYS();
    }
    // Opens the panel by its stage and asks its giver.
    void OpenAndAsk(const std::string& stage, const std::string& main, int slot) {
        Tap(stage);
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(main));
        Tap(main + "giver_" + std::to_string(slot));
        StepSeconds(0.5);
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
    void CloseFailure() {
        ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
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
    void TakeReward(const std::string& giver, const std::string& souvenir) {
        StepSeconds(1.5);
        Tap(giver);
        StepSeconds(0.5);
        Tap(souvenir);
        StepSeconds(0.5);
    }
};

}  // namespace hysshows
