#pragma once

// Inner Mongolia's shipped scene for the grill, wolf, camel, red-paper and
// sand-slide tests, with the steps they share: the failure and try-again
// pop-ups answered, a reward taken, city 0's record.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "level/ElementContent.h"
#include "tests/cities/NMG/NMGSceneFixture.h"

namespace nmggamesb {

class NMGGamesBTest : public nmgscene::NMGSceneTest {
protected:
    // The failure pop-up closed once it lets the player, up to the
    // try-again pop-up.
    void CloseFailure() {
        ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
        StepSeconds(2.1);
        Failure()->CloseWindw();
        ASSERT_TRUE(StepUntil([&] { return Again()->IsOpen(); }, 2));
    }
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
    std::string FailureText() { return Failure()->txt_reason->GetText(); }
    bool FailReported(int slot) const { return FailCount(slot) > 0; }
    int FailCount(int slot) const {
        const std::vector<std::string> all = Events();
        const std::string want = "jnp_sb_n " + std::to_string(slot + 15 * nmgscene::kCityID);
        return static_cast<int>(std::count(all.begin(), all.end(), want));
    }
    void TakeReward(const std::string& giver, const std::string& souvenir) {
        StepSeconds(0.5);
        Tap(giver);
        StepSeconds(0.5);
        Tap(souvenir);
        StepSeconds(0.5);
    }
    // The element's tap area is switched on.
    bool TapOn(const std::string& element) {
        engine::Node* n = At(element + "/main/content");
        auto* e = n ? n->GetComponent<::ElementContent>() : nullptr;
        engine::BoxCollider2D* box = e ? e->Box2D() : nullptr;
        return box && box->Enabled();
    }
    // City 0's level record, where Inner Mongolia keeps its values.
    std::string& CityZeroRecord() { return data_->BaseIDGetLevelData(0)->levelInfo; }
};

}  // namespace nmggamesb
