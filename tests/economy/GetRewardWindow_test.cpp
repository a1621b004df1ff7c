// The city reward box: the rows it shows, what a claim pays and the tile's
// box afterwards.
#include "economy/citybox/GetRewardWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CityCFG.h"
#include "data/LevelData.h"
#include "economy/EconomyHallLinks.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

// The hall's city tile as the window sees it.
class StandInTile : public engine::Behaviour {
public:
    // Picks the row of _cityCfgs that the window shows; the fixture sets it to 1.
    int city = 0;
    RewardBoxState state = RewardBoxState::Unaccalimed;
};

// The window reaches the tile and the gold and stamina displays through EconomyHall::links, so the
// fixture fills those with lambdas over a StandInTile and two counters. A test sets Row() and the
// tile's state, then calls Init and claims.
class GetRewardWindowTest : public hallwindows::HallWindowTest {
protected:
    void SetUp() override {
        HallWindowTest::SetUp();
        EconomyHall::links = {};
        auto& l = EconomyHall::links;
        l.tileCanGetReward = [](engine::Behaviour& t) {
            // Claimable means past AchievePurchasing in the enum's order, so Unaccalimed counts
            // and AchievePurchasing itself does not. The cast is unchecked: only a StandInTile may
            // be passed.
            return static_cast<StandInTile&>(t).state > RewardBoxState::AchievePurchasing;
        };
        l.tileReceiveReward = [](engine::Behaviour& t) {
            static_cast<StandInTile&>(t).state = RewardBoxState::Receive;
        };
        l.tileCityID = [](engine::Behaviour& t) { return static_cast<StandInTile&>(t).city; };
        // The flights are only counted. The lambda holds this, which is why TearDown empties the
        // links.
        l.flashGoldValue = [this](engine::Vec3) { ++goldFlies_; };
        l.flashPSValue = [this](engine::Vec3) { ++staminaFlies_; };
        auto* cities = CFGMananger::Instance()->GetGameCFG<CityCFGDataAsset>();
        // Row 1 belongs to the tile's city; row 0 exists only to make index and city ID agree.
        cities->_cityCfgs.resize(2);
        cities->_cityCfgs[1]._cityID = 1;

        engine::Node* node = engine::Node::Create("GetRewardWindow", Layer(0));
        window_ = node->AddComponent<GetRewardWindow>();
        // The handles come in by reference, so each call fills two fields of the window.
        auto row = [node](const char* name, engine::Handle<engine::Node>& obj,
                          engine::Handle<engine::Text>& text) {
            engine::Node* r = engine::Node::Create(name, node);
            obj = r;
            text = engine::Node::Create("txt", r)->AddComponent<engine::Text>();
        };
        row("gold", window_->_goldObj, window_->_goldVlaueText);
        row("sp", window_->_spObj, window_->_spValueText);
        row("staff", window_->_recutitementObj, window_->_recuritmentText);
        window_->_getRewardButton =
            engine::Node::Create("claim", node)->AddComponent<engine::Button>();
        tile_ = engine::Node::Create("tile")->AddComponent<StandInTile>();
        tile_->city = 1;
        StepFrames(1);
    }
    void TearDown() override {
        EconomyHall::links = {};
        HallWindowTest::TearDown();
    }
    CityCFG& Row() { return CFGMananger::Instance()->GetGameCFG<CityCFGDataAsset>()->_cityCfgs[1]; }
    PlayerDataAsset& Player() { return data_->localSaveStruct.PlayerDataAsset; }
    size_t Staff() {
        return data_->localSaveStruct.RecuitmentDataAssetNew.alreadyRecruitedPersonIDs.size();
    }

    GetRewardWindow* window_ = nullptr;
    StandInTile* tile_ = nullptr;
    int goldFlies_ = 0;
    int staminaFlies_ = 0;
};

TEST_F(GetRewardWindowTest, AClaimPaysTheRowsAboveZeroAndMarksTheBoxReceived) {
    struct Case {
        int gold, stamina, staff;
    };
    // Between them the two cases show every row once with a reward and once at zero. The zero rows
    // must be hidden, and no gold or stamina flies for them.
    for (const Case& c : std::vector<Case>{{500, 0, 2}, {0, 5, 0}}) {
        Row()._getGoldCount = c.gold;
        Row()._getPhysicalStrengthCount = c.stamina;
        Row()._getRecuritmentCount = c.staff;
        Player().goldCount = 100;
        Player().physicalStrengthCount = 11;  // of 12: the reward is not capped
        tile_->state = RewardBoxState::Unaccalimed;
        goldFlies_ = staminaFlies_ = 0;
        // The recruited list is kept from case to case, so only the difference to this count is
        // checked.
        const size_t staffBefore = Staff();

        window_->Init(tile_);
        ASSERT_TRUE(window_->IsShown());
        EXPECT_TRUE(window_->_getRewardButton->Interactable());
        EXPECT_EQ(window_->_goldObj->ActiveSelf(), c.gold > 0);
        EXPECT_EQ(window_->_spObj->ActiveSelf(), c.stamina > 0);
        EXPECT_EQ(window_->_recutitementObj->ActiveSelf(), c.staff > 0);
        EXPECT_EQ(window_->_goldVlaueText->GetText(), "+" + std::to_string(c.gold));
        EXPECT_EQ(window_->_recuritmentText->GetText(), "+" + std::to_string(c.staff));

        window_->Btn_ClickGetReward();
        EXPECT_EQ(Player().goldCount, 100 + c.gold);
        // In the second case 11 + 5 gives 16, above the maximum of 12.
        EXPECT_EQ(Player().physicalStrengthCount, 11 + c.stamina);
        EXPECT_EQ(Staff(), staffBefore + c.staff);
        EXPECT_EQ(goldFlies_, c.gold > 0 ? 1 : 0);
        EXPECT_EQ(staminaFlies_, c.stamina > 0 ? 1 : 0);
        EXPECT_EQ(tile_->state, RewardBoxState::Receive);
        EXPECT_FALSE(window_->IsShown());
    }
}

TEST_F(GetRewardWindowTest, ABoxNotYetClaimableCannotBeClaimed) {
    Row()._getGoldCount = 500;
    tile_->state = RewardBoxState::AchievePurchasing;
    window_->Init(tile_);
    // The window still opens and finds the row, but with the button off.
    EXPECT_FALSE(window_->_getRewardButton->Interactable());
    EXPECT_EQ(window_->ShownRow(), &Row());
    // Closing forgets the tile: a late claim pays nothing.
    window_->CloseWindow();
    // The handler is called directly, so the disabled button does not shield it; no payment may
    // follow even with 500 gold in the row.
    window_->Btn_ClickGetReward();
    EXPECT_EQ(Player().goldCount, 0);
    EXPECT_EQ(tile_->state, RewardBoxState::AchievePurchasing);
}

}  // namespace
