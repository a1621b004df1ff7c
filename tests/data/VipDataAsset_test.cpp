// The VIP free-ad card rule: a VIP's ads count 1..N and every N-th grants cards.
#include "data/VipDataAsset.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestEngine.h"

namespace {

class VipDataAssetTest : public qvtest::EngineTest {};

// The call under test both decides and counts: it raises the counter, and the ad that reaches the
// need is reported as due and sets it back to 0.
TEST_F(VipDataAssetTest, AVipCountsTowardsCardsAndTheCounterWrapsAtTheNeed) {
    VipDataAsset vip;
    vip.SetBecameVIP(true);
    struct Step {
        bool due;
        int counter;
    };
    // With a need of 3 the counter goes 1, 2, 0, and the fourth ad starts the next round at 1.
    const std::vector<Step> steps = {{false, 1}, {false, 2}, {true, 0}, {false, 1}};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(vip.IsSendFreeAdCard(3), steps[i].due) << "ad " << i;
        EXPECT_EQ(vip.SeeAdToSendFreeCount(), steps[i].counter) << "ad " << i;
    }
}

TEST_F(VipDataAssetTest, NoCardsForAPlayerWhoIsNotVipOrForAnUnsetNeed) {
    VipDataAsset plain;
    plain.seeAdToSendFreeCount = 2;
    EXPECT_FALSE(plain.IsSendFreeAdCard(3));
    EXPECT_EQ(plain.seeAdToSendFreeCount, 2);

    VipDataAsset vip;
    vip.becameVIP = true;
    EXPECT_FALSE(vip.IsSendFreeAdCard(0));
    EXPECT_EQ(vip.seeAdToSendFreeCount, 0);
    EXPECT_TRUE(log_.Contains("no free-ad cards are granted"));
    // The refused call above left the counter at 0, so a need of 1 is met by this first ad.
    EXPECT_TRUE(vip.IsSendFreeAdCard(1));
}

}  // namespace
