// The incentive card game and its praise counter: reward slots, card flips
// and taps, the bet multiplier, the time window and the flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CityCFG.h"
#include "economy/orders/OrderGotoGameService.h"
#include "economy/rewardgame/RewardGamePaiControl.h"
#include "economy/rewardgame/RewardGameRewardInfoControl.h"
#include "economy/rewardgame/RewardGameTC.h"
#include "foundation/HallTimeService.h"
#include "tests/level/windows/HallWindowRig.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr int64_t kStart = 1710475200;

// Sets the clock and builds reward slots and cards by hand from bare nodes; PraiseCounterTest
// extends it with the counter and its flag.
class IncentiveGameTest : public hallwindows::HallWindowTest {
protected:
    void SetUp() override {
        HallWindowTest::SetUp();
        HallTimeService::Instance()->SetStartTime(kStart);
    }
    OrderDataAsset& Orders() { return data_->localSaveStruct.OrderDataAsset; }

    RewardGameRewardInfoControl* MakeSlots(int count) {
        auto* slots = engine::Node::Create("Rewards")->AddComponent<RewardGameRewardInfoControl>();
        slots->sprite_Icons.resize(4);
        for (int i = 0; i < count; ++i) {
            engine::Node* n = engine::Node::Create("slot" + std::to_string(i), slots->GetNode());
            auto* item = n->AddComponent<RewardGameRewardItem>();
            item->txt_Count = engine::Node::Create("txt", n)->AddComponent<engine::Text>();
            slots->rewardItems.push_back(item);
        }
        // A frame passes between adding the items and InitRewardItem, which leaves every slot
        // hidden, as the first check of the slot test expects.
        StepFrames(1);
        slots->InitRewardItem();
        return slots;
    }
    RewardGamePocker* MakeCard(engine::Node* parent, int index) {
        engine::Node* n = engine::Node::Create("card" + std::to_string(index), parent);
        auto* card = n->AddComponent<RewardGamePocker>();
        // img_Lock is the card's back and img_Unlock its face; which one the player sees is judged
        // below by their turn about y.
        card->img_Lock = engine::Node::Create("back", n);
        card->img_Unlock = engine::Node::Create("face", n);
        card->pockerIndex = index;
        return card;
    }
};

TEST_F(IncentiveGameTest, RewardsOfOneKindSumInOneSlotAndAFullTableRefusesANewKind) {
    RewardGameRewardInfoControl* slots = MakeSlots(2);
    for (const auto& s : slots->rewardItems) EXPECT_FALSE(s->GetNode()->ActiveSelf());
    // Kind 3 takes slot 0 with 10 + 5 = 15 and kind 1 takes slot 1 with 4, so slots fill in the
    // order in which kinds first appear.
    slots->GetReward(3, 10);
    slots->GetReward(3, 5);
    slots->GetReward(1, 4);
    EXPECT_EQ(slots->GetGameReward(),
              (std::pair<std::vector<int>, std::vector<int>>{{3, 1}, {15, 4}}));
    EXPECT_EQ(slots->GetRewardGameItem(1), slots->rewardItems[1].Get());
    EXPECT_TRUE(slots->rewardItems[1]->GetNode()->ActiveSelf());
    // The shown number counts up to the total in a second.
    StepFrames(62);
    // 62 frames are a little over one second at 60 a second, so the count has arrived at 15.
    EXPECT_EQ(slots->rewardItems[0]->txt_Count->GetText(), "15");

    qvtest::LogCapture log;
    // Both slots are taken by kinds 3 and 1, so kind 2 finds no place: it is logged and the totals
    // stay as they were.
    slots->GetReward(2, 7);
    EXPECT_TRUE(log.Contains("奖励生成有问题 请检查！"));
    EXPECT_EQ(slots->GetGameReward(),
              (std::pair<std::vector<int>, std::vector<int>>{{3, 1}, {15, 4}}));
}

TEST_F(IncentiveGameTest, DealtCardsShowTheirBackAndATappableCardFlipsEveryTap) {
    auto* table = engine::Node::Create("Cards")->AddComponent<RewardGamePaiControl>();
    for (int i = 0; i < 3; ++i) table->pockers.push_back(MakeCard(table->GetNode(), i));
    StepFrames(1);
    // Turned on before dealing so that the ignored tap further down proves that InitGamePocker
    // turns it off.
    for (const auto& c : table->pockers) c->isCanClick = true;
    table->InitGamePocker({});
    RewardGamePocker* card = table->pockers[1].Get();
    std::vector<int> tapped;
    int flipped = 0;
    card->OnPockerClick.Add([&](int index) { tapped.push_back(index); });
    card->OnPockerClicked.Add([&] { ++flipped; });
    // At 0 degrees an image faces the viewer; at 90 it stands edge-on and cannot be seen.
    for (const auto& c : table->pockers) {
        EXPECT_EQ(c->disPlayState, DisPlayState::Back);
        EXPECT_NEAR(c->img_Lock->LocalEulerAngles().y, 0, 0.01);
        EXPECT_NEAR(c->img_Unlock->LocalEulerAngles().y, 90, 0.01);
    }
    card->Z_BtnClick_CLickPai();
    StepFrames(30);
    EXPECT_TRUE(tapped.empty());
    EXPECT_EQ(card->disPlayState, DisPlayState::Back);

    card->isCanClick = true;
    // The second tap hits a card that is already face up: it must report its index and finish a
    // flip again, and stay tappable.
    for (int tap = 1; tap <= 2; ++tap) {
        card->Z_BtnClick_CLickPai();
        StepFrames(30);
        EXPECT_EQ(tapped.size(), static_cast<size_t>(tap));
        EXPECT_EQ(flipped, tap);
        EXPECT_EQ(card->disPlayState, DisPlayState::Font);
        EXPECT_NEAR(card->img_Lock->LocalEulerAngles().y, 90, 0.01);
        EXPECT_NEAR(card->img_Unlock->LocalEulerAngles().y, 0, 0.01);
        EXPECT_TRUE(card->isCanClick);
    }
    EXPECT_EQ(tapped, (std::vector<int>{1, 1}));
    // ClickPai(1) must lock the whole table, not only card 1, which was the one left tappable.
    table->ClickPai(1);
    for (const auto& c : table->pockers) EXPECT_FALSE(c->isCanClick);
}

TEST_F(IncentiveGameTest, TheBetIsTheLatestCityMultipleOrOne) {
    auto* cities = CFGMananger::Instance()->GetGameCFG<CityCFGDataAsset>();
    auto bet = [this] {
        auto* game = engine::Node::Create("Game")->AddComponent<RewardGameTC>();
        StepFrames(1);
        return game->GetNowLevelBet();
    };
    cities->_cityCfgs.clear();
    EXPECT_FLOAT_EQ(bet(), 1);
    cities->_cityCfgs.resize(1);
    cities->_cityCfgs[0]._incentiveGameMultiple = 2.5f;
    EXPECT_FLOAT_EQ(bet(), 2.5f);
}

// Adds the praise counter with a 600-second window and a target of 10. Each test calls Init before
// it starts a window or taps the flag. The window's state lives in the save, reached through
// Orders().
class PraiseCounterTest : public IncentiveGameTest {
protected:
    void SetUp() override {
        IncentiveGameTest::SetUp();
        engine::Node* n = engine::Node::Create("Praise");
        counter_ = n->AddComponent<OrderGotoGameService>();
        counter_->_timeVlaue = engine::Node::Create("time", n)->AddComponent<engine::Text>();
        counter_->_sliderRotio = engine::Node::Create("ratio", n)->AddComponent<engine::Text>();
        counter_->_clickButton = engine::Node::Create("btn", n)->AddComponent<engine::Button>();
        engine::Node* flagNode = engine::Node::Create("flag", n);
        auto* flag = flagNode->AddComponent<OrderGotoGameFlagAni>();
        flag->_mainTran = engine::Node::Create("main", flagNode);
        flag->_finger = engine::Node::Create("finger", flagNode);
        counter_->_gotoGameAni = flag;
        counter_->_flashGameTime = 600;
        counter_->_allPraiseCount = 10;
        StepFrames(1);
    }
    OrderGotoGameService* counter_ = nullptr;
};

TEST_F(PraiseCounterTest, AWindowThatRanOutWhileAwayIsOverAtInit) {
    Orders().gameIsStart = true;
    // The window ended five seconds before now while gameIsStart is still set, as after a time
    // away. Init has to close it, put the stamp to -1 and clear the four praises.
    Orders().incentiveGameTimeStamp = kStart - 5;
    Orders().curGetGoodCount = 4;
    counter_->Init();
    EXPECT_FALSE(Orders().gameIsStart);
    EXPECT_EQ(Orders().incentiveGameTimeStamp, -1);
    EXPECT_EQ(Orders().curGetGoodCount, 0);
    EXPECT_EQ(counter_->_timeVlaue->GetText(), "00:00");
}

TEST_F(PraiseCounterTest, AWindowEndsAtItsTimeOrAtTheTarget) {
    counter_->Init();
    Orders().curGetGoodCount = 3;
    counter_->FlashGameData_StartGame();
    EXPECT_TRUE(Orders().gameIsStart);
    EXPECT_EQ(Orders().incentiveGameTimeStamp,
              HallTimeService::Instance()->GetCurTimeStamp() + 600);
    EXPECT_EQ(counter_->_sliderRotio->GetText(), "3/10");
    // 601 seconds go by, one more than the window lasts, and the praises collected are lost with
    // it.
    StepFrames(60 * 601);
    EXPECT_FALSE(Orders().gameIsStart);
    EXPECT_EQ(Orders().curGetGoodCount, 0);

    // Already at the target of 10 before the start, so the new window ends within the same call
    // and no stamp remains.
    Orders().curGetGoodCount = 10;
    counter_->FlashGameData_StartGame();
    EXPECT_FALSE(Orders().gameIsStart);
    EXPECT_EQ(Orders().incentiveGameTimeStamp, -1);
    EXPECT_EQ(Orders().curGetGoodCount, 0);
}

TEST_F(PraiseCounterTest, TheFlagOpensOnATapAndFoldsBackByItself) {
    counter_->Init();
    counter_->Btn_Click();
    EXPECT_FALSE(counter_->IsCanClick());
    counter_->Btn_Click();  // ignored while it moves
    StepFrames(40);
    EXPECT_TRUE(counter_->IsShow());
    EXPECT_NEAR(counter_->_gotoGameAni->_mainTran->LocalScale().x, 1, 0.01);
    // Three seconds open plus 40 frames to fold back, with no tap in between. The folded flag
    // rests at 0.7 of its size and takes taps again.
    StepFrames(60 * 3 + 40);
    EXPECT_FALSE(counter_->IsShow());
    EXPECT_TRUE(counter_->IsCanClick());
    EXPECT_NEAR(counter_->_gotoGameAni->_mainTran->LocalScale().x, 0.7, 0.01);
}

}  // namespace
