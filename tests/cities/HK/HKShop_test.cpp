// The tea house of slot 0: the keeper queues the player from 7:00 to 8:59,
// serves from 9:00:00 to 9:30:59 and turns a queued player away later; to
// anyone else he says why not, with the time of the scene clock.
#include "cities/HK/AT00_DCHDJ_HK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/HK/HKSceneFixture.h"

namespace {

class HKShopTest : public hkscene::HKSceneTest {
protected:
    void SetUp() override {
        HKSceneTest::SetUp();
        Finished({});
        LoadShipped();
        keeper_ = Get<AT00_DCHDJ_HK>(TaskPath(0));
        ASSERT_TRUE(keeper_);
    }
    // A tap on the keeper at h:m (the clock one second on), and the bubble
    // time.
    void TapAt(int h, int m) {
        SetTime(h, m, 0);
        Ask(0, 0.5);
    }
    bool Queued() { return keeper_->isTaskTrigger && !keeper_->isTaskEnd; }

    AT00_DCHDJ_HK* keeper_ = nullptr;
};

struct ShopCase {
    const char* name;
    int queueH, queueM;  // -1: not queued
    int h, m;
    bool queued, won, failed;
    int bubbleText;  // the plain bubble's text, -1: none; 3002 with the time
};

class HKShopCaseTest : public HKShopTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(HKShopCaseTest, WhatATapOnTheKeeperDoesByTheClock) {
    const ShopCase& c = GetParam();
    if (c.queueH >= 0) {
        TapAt(c.queueH, c.queueM);
        ASSERT_TRUE(Queued());
        StepSeconds(2.5);  // the queue's bubble has gone
    }
    TapAt(c.h, c.m);
    EXPECT_EQ(Queued(), c.queued);
    EXPECT_EQ(keeper_->isTaskEnd && !FailReported(0), c.won);
    EXPECT_EQ(FailReported(0), c.failed);
    if (c.bubbleText < 0) return;
    std::string line = Text(c.bubbleText);
    if (c.bubbleText == 3002)
        line = line.substr(0, line.find("\\n")) + Text(3003) + std::to_string(c.h) + Text(3004) +
               std::to_string(c.m);
    EXPECT_EQ(BubbleLines(), std::vector<std::string>{line});
}

INSTANTIATE_TEST_SUITE_P(
    HKShopTaps, HKShopCaseTest,
    ::testing::Values(ShopCase{"tooEarly", -1, 0, 6, 59, false, false, false, 3002},
                      ShopCase{"queueOpens", -1, 0, 7, 0, true, false, false, -1},
                      ShopCase{"lastToQueue", -1, 0, 8, 59, true, false, false, -1},
                      ShopCase{"openingUnqueued", -1, 0, 9, 15, false, false, false, 3001},
                      ShopCase{"closedUnqueued", -1, 0, 9, 31, false, false, false, 3002},
                      ShopCase{"servedAt0930", 8, 50, 9, 30, false, true, false, -1},
                      ShopCase{"turnedAwayAt0931", 8, 50, 9, 31, false, false, true, -1}),
    [](const ::testing::TestParamInfo<ShopCase>& info) { return std::string(info.param.name); });

TEST_F(HKShopTest, AQueuedPlayerComingTooSoonHearsTheTimeAndWaits) {
    TapAt(8, 50);
    ATTriggerChatModel* bubble = keeper_->chatModel.Get();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(keeper_->triggerChatStr, Text(3000) + Text(3003) + "8" + Text(3004) + "50");
    StepSeconds(2.5);
    TapAt(8, 55);
    EXPECT_EQ(keeper_->triggerChatStr, Text(3003) + "8" + Text(3004) + "55" + Text(3005));
    EXPECT_TRUE(Queued());
    StepSeconds(2.5);
    TapAt(9, 0);
    EXPECT_TRUE(keeper_->isTaskEnd);
    EXPECT_TRUE(TakeReward(Giver(0), *keeper_));
}

TEST_F(HKShopTest, TapsWhileTheKeeperSpeaksAreIgnored) {
    TapAt(6, 59);
    SetTime(7, 0);
    Tap(Giver(0));
    EXPECT_FALSE(keeper_->isTaskTrigger) << "the closed line still shows";
    StepSeconds(3);
    Tap(Giver(0));
    StepSeconds(0.5);
    EXPECT_TRUE(keeper_->isTaskTrigger);
}

}  // namespace
