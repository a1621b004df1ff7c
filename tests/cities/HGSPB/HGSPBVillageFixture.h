#pragma once

// Huangguoshu's shipped scene for the village's tasks: the steps their tests
// share (a reward taken from a giver, the loss pop-ups answered, what the
// analytics saw, the first city's record that keeps the visit stage).

#include <algorithm>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "level/chat/ChatElement.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"

namespace hgspbvillage_test {

class HGSPBVillageTest : public hgspbscene::HGSPBSceneTest {
protected:
    // The first city's record, where the visit stage lives.
    std::string& FirstCityRecord() { return data_->BaseIDGetLevelData(0)->levelInfo; }

    // Taps that wait out the element's bubble, so the next tap counts.
    void TapAndWait(const std::string& element, double seconds = 0.3) {
        Tap(element);
        StepSeconds(seconds);
    }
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
        const std::string want = "jnp_sb_n " + std::to_string(slot + 15 * hgspbscene::kCityID);
        return std::count(all.begin(), all.end(), want) > 0;
    }
    std::string FailureText() { return Failure()->txt_reason->GetText(); }
    static std::string DynamicText(int id) {
        CFGMananger* cfg = CFGMananger::Instance();
        return cfg ? cfg->GetDynamicText(id).text : std::string();
    }
    static engine::Vec3 WorldAt(const std::string& path) {
        engine::Node* n = At(path);
        return n ? n->Position() : engine::Vec3{-99, -99, -99};
    }
    static bool Speaking(const std::string& element) {
        ChatElement* e = Get<ChatElement>(element);
        return e && e->isShowingChat;
    }
};

inline void ExpectNear(engine::Vec3 got, float x, float y, const std::string& what) {
    EXPECT_NEAR(got.x, x, 1e-3) << what;
    EXPECT_NEAR(got.y, y, 1e-3) << what;
}

}  // namespace hgspbvillage_test
