// The bird and its feather: the feather is fetched before it counts, and the
// bird flies every 10 to 29 s, a drawn left-side flight and "bird3" by turns.
#include "cities/HGSPB/AT_IssueTask_KLNL_HGSPB.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "tests/cities/HGSPB/HGSPBVillageFixture.h"

namespace {

using hgspbvillage_test::ExpectNear;
using hgspbvillage_test::HGSPBVillageTest;

// The eighth item of the slot: indices 0 to 6 are the fruits and 7 is the feather.
const std::string kFeather = "item_6_7";

class HGSPBBird : public HGSPBVillageTest {
protected:
    void SetUp() override {
        HGSPBVillageTest::SetUp();
        Finished({});
        LoadHGSPB();
        task_ = Get<AT_IssueTask_KLNL_HGSPB>("task_6");
        ASSERT_TRUE(task_);
    }
    void FindFruits() {
        for (int i = 0; i < 7; ++i) TapAndWait("item_6_" + std::to_string(i));
    }

    AT_IssueTask_KLNL_HGSPB* task_ = nullptr;
};

TEST_F(HGSPBBird, TheFeatherCountsOnlyOnATapAfterItWasFetched) {
    ExpectNear(WorldAt(kFeather), 11.25f, 2.0f, "up in the tree");
    TapAndWait("giver_6", 2.5);
    FindFruits();
    // The first tap on the feather brings it down and sets isShow. A further tap is needed to
    // collect it, even with the task running and all fruits found.
    TapAndWait(kFeather);
    EXPECT_TRUE(task_->isShow);
    ExpectNear(WorldAt(kFeather), 11.25f, 0.5f, "fetched down");
    EXPECT_EQ(task_->nowCount, 7) << "the fetching tap does not count";
    TapAndWait(kFeather);
    EXPECT_EQ(task_->nowCount, 8);
    EXPECT_TRUE(task_->isTaskEnd);
    TakeReward("giver_6", "souvenir_6");
    EXPECT_TRUE(Taken(6));
}

TEST_F(HGSPBBird, AFeatherFetchedBeforeTheTaskCountsAtItsFirstTapAfterward) {
    TapAndWait(kFeather, 3);
    EXPECT_TRUE(task_->isShow);
    ExpectNear(WorldAt(kFeather), 11.25f, 0.5f, "fetched down");
    TapAndWait("giver_6", 2.5);
    TapAndWait(kFeather);
    // Fetching is remembered from before the grant, so one tap is enough here and gives a count of
    // 1.
    EXPECT_EQ(task_->nowCount, 1);
}

TEST_F(HGSPBBird, TheBirdFliesEveryTenToTwentyNineSecondsLeftAndBackByTurns) {
    auto* bird = Get<engine::ClipPlayer>("klnl_bird");
    ASSERT_TRUE(bird);
    std::vector<std::string> flights;
    std::vector<double> at;
    const std::vector<std::string> names = {"bird1", "bird2", "bird3"};
    std::string playing;
    double t = 0;
    // The time covers at least eight flights even if each wait is the longest one, as 8 * 29 = 232
    // s is below 250 s.
    for (; t < 250; t += 0.25) {
        std::string now;
        for (const std::string& n : names)
            if (bird->IsPlaying(n)) now = n;
        // A flight is noted when the playing clip changes. An idle sample clears playing, so the
        // same clip flown again later is noted as a new flight.
        if (!now.empty() && now != playing) {
            flights.push_back(now);
            at.push_back(t);
        }
        playing = now;
        StepSeconds(0.25);
    }
    ASSERT_GE(flights.size(), 8u);
    std::set<std::string> left;
    for (size_t i = 0; i < flights.size(); ++i) {
        // Counting from 0, even flights are drawn from the two left-side clips and odd ones must
        // be the way back.
        if (i % 2 == 1) {
            EXPECT_EQ(flights[i], "bird3") << i;
        } else {
            EXPECT_TRUE(flights[i] == "bird1" || flights[i] == "bird2") << flights[i];
            left.insert(flights[i]);
        }
        if (i > 0) {
            // A start is seen up to one sample of 0.25 s late, which the tolerance of 0.3 s
            // covers.
            EXPECT_GE(at[i] - at[i - 1], 10 - 0.3) << i;
            EXPECT_LE(at[i] - at[i - 1], 29 + 0.3) << i;
        }
    }
    // Eight flights contain at least four left-side draws, among which both clips have to occur.
    EXPECT_EQ(left.size(), 2u) << "both left-side flights are drawn";
}

}  // namespace
