#pragma once

// Emei's shipped scene for the panel games' tests, with the steps they share:
// a reward taken from its giver and the loss pop-ups answered.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/level/CitySceneFixture.h"

namespace emspanels {

class EmsPanelsTest : public cityscene::CitySceneTest {
protected:
    EmsPanelsTest() : CitySceneTest("EMS", 2) {}
    void LoadEMS(uint64_t seed = 1) { LoadShipped(seed); }

    // A giver's reward bubble opened and its souvenir taken.
    void TakeReward(const std::string& giver, const std::string& souvenir) {
        StepSeconds(0.5);
        Tap(giver);
        StepSeconds(0.5);
        Tap(souvenir);
        StepSeconds(0.5);
    }
    // The failure pop-up closed by the player once it lets them, up to the
    // try-again pop-up.
    void CloseFailure() {
        ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
        StepSeconds(2.1);
        Failure()->CloseWindw();
        ASSERT_TRUE(StepUntil([&] { return Again()->IsOpen(); }, 2));
    }
    // The task of `slot` was closed as failed (its failure was reported).
    bool FailReported(int slot) const {
        const std::vector<std::string> all = Events();
        const std::string want = "jnp_sb_n " + std::to_string(slot + 15 * cityID_);
        return std::count(all.begin(), all.end(), want) > 0;
    }
    // Rewarded ads the SDK was asked to show so far.
    int AdsShown() { return Sdk().CountCalls("show"); }
    // The try-again pop-up answered: a watched ad retries, else give up.
    void AnswerAgain(bool retry) {
        if (retry) {
            NextAd(engine::AdResult::Completed);
            Again()->Z_Btnclick_ClickAD();
        } else {
            Again()->Z_BtnClick_CLoseWindow();
        }
        StepSeconds(0.5);
    }
};

}  // namespace emspanels
