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
        LoadHK();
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

TEST_F(HKShopTest, WhatATapOnTheKeeperDoesByTheClock) {
    struct Case {
        const char* name;
        int queueH, queueM;  // -1: not queued
        int h, m;
        bool queued, won, failed;
        std::string bubble;  // a plain bubble's line
    };
    const std::string closed = Text(3002).substr(0, Text(3002).find("\\n"));
    const std::vector<Case> cases = {
        {"too early", -1, 0, 6, 59, false, false, false,
         closed + Text(3003) + "6" + Text(3004) + "59"},
        {"queue opens", -1, 0, 7, 0, true, false, false, ""},
        {"last to queue", -1, 0, 8, 59, true, false, false, ""},
        {"opening unqueued", -1, 0, 9, 15, false, false, false, Text(3001)},
        {"closed unqueued", -1, 0, 9, 31, false, false, false,
         closed + Text(3003) + "9" + Text(3004) + "31"},
        {"served at 9:30", 8, 50, 9, 30, false, true, false, ""},
        {"turned away at 9:31", 8, 50, 9, 31, false, false, true, ""},
    };
    bool fresh = true;  // SetUp has loaded the first case's scene
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!fresh) {
            TearDown();
            SetUp();
        }
        fresh = false;
        if (c.queueH >= 0) {
            TapAt(c.queueH, c.queueM);
            ASSERT_TRUE(Queued());
            StepSeconds(2.5);  // the queue's bubble has gone
        }
        TapAt(c.h, c.m);
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_EQ(keeper_->isTaskEnd && !FailReported(0), c.won);
        EXPECT_EQ(FailReported(0), c.failed);
        if (!c.bubble.empty()) EXPECT_EQ(BubbleLines(), std::vector<std::string>{c.bubble});
    }
}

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
