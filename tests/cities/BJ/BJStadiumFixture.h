#pragma once

// Beijing's shipped scene for the stadium games' tests (the diving game and
// the race), with the steps they share: a reward taken from a giver who
// stands in its panel, the loss pop-ups answered, the bar slot's state.

#include <algorithm>
#include <string>
#include <vector>

#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "tests/cities/BJ/BJSceneFixture.h"

namespace bjstadium_test {

class BJStadiumTest : public bjscene::BJSceneTest {
protected:
    void TakeReward(const std::string& giver, const std::string& souvenir) {
        StepSeconds(0.5);
        Tap(giver);
        StepSeconds(0.5);
        Tap(souvenir);
        StepSeconds(0.5);
    }
    // The failure pop-up closed once it lets the player, up to the
    // try-again pop-up.
    void CloseFailure() {
        ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 3));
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
        const std::string want = "jnp_sb_n " + std::to_string(slot + 15 * bjscene::kCityID);
        return std::count(all.begin(), all.end(), want) > 0;
    }
    // The countdown of the bar slot that holds `slot` is paused.
    bool SlotPaused(int slot) {
        PassCollectBox::SlotSearch info;
        bar_->isTriggerATElement(slot, info);
        PassCollectItem* item = info.item.Get();
        return item && item->isPauseTime;
    }
    static std::string TextAt(const std::string& path) {
        engine::Text* t = Get<engine::Text>(path);
        return t ? t->GetText() : std::string("<none>");
    }
    static std::string DynamicText(int id) {
        CFGMananger* cfg = CFGMananger::Instance();
        return cfg ? cfg->GetDynamicText(id).text : std::string();
    }
};

}  // namespace bjstadium_test
