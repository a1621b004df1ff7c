/*
 * Checks an ice-fishing task in which each tap on the giver is a cast decided by one random draw.
 * Drawing a 1 fails the task at that cast, and five catches complete it. The test foretells the
 * draws by running the same seeded generator ahead of the game, then seeds it again and plays the
 * casts against that forecast. It goes through seeds until it has seen both a win and a failure
 * after at least one catch.
 */
#include "cities/HRB/AT_Task6_YPY_HRB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "tests/cities/HRB/HRBTasksBFixture.h"

namespace {

// The bubble's text without the breaks it cuts lines with.
std::string Flat(std::string s) {
    std::erase(s, '\n');
    return s;
}

class IceFishingTest : public hrbtasksb::HRBTasksBTest {
protected:
    void Start(uint64_t seed) {
        Visit(seed);
        task_ = Get<AT_Task6_YPY_HRB>("task_6");
        ASSERT_TRUE(task_);
        Trigger("giver_6", *task_);
    }
    AT_Task6_YPY_HRB* task_ = nullptr;
};

// The game's draws, reseeded after the trigger, decide each cast: a 1 of 1..9
// fails the task at that cast, five others complete it.
TEST_F(IceFishingTest, EachCastCatchesUnlessItDrawsOneAndFiveFishComplete) {
    bool sawWin = false, sawLateFail = false;
    // Stops early once both outcomes were seen and gives up after seed 40. A failure on the very
    // first cast is checked but counts as neither, because it shows nothing about fish caught
    // before it.
    for (uint64_t seed = 1; seed <= 40 && !(sawWin && sawLateFail); ++seed) {
        SCOPED_TRACE(seed);
        Start(seed);
        ASSERT_EQ(task_->anims, (std::vector<std::string>{"diaoyu", "shibai"}));
        engine::Random::SetSeed(seed);
        int failAt = -1;  // the cast that fails, or -1
        for (int k = 0; k < 5 && failAt < 0; ++k)
            if (engine::Random::Int(1, 10) == 1) failAt = k;
        // Winds the generator back to the sequence just read. The forecast holds only while each
        // cast takes exactly one draw from 1 to 9 and nothing else draws between casts.
        engine::Random::SetSeed(seed);
        log_.Clear();
        for (int k = 0; k < 5; ++k) {
            TapWait("giver_6", 0.2);
            const int caught = task_->fishCount;
            // Falls 0.2 s into the cast, so it must be ignored; an accepted tap would also use up
            // a draw and put the later casts out of step with the forecast.
            TapWait("giver_6", 0.2);
            EXPECT_EQ(task_->fishCount, caught) << "a tap during a cast is ignored";
            if (k == failAt) {
                // The failing cast adds no fish: with failAt 2, casts 0 and 1 caught one each and
                // the count stays at 2.
                EXPECT_EQ(caught, k);
                EXPECT_EQ(task_->state, "shibai");
                StepSeconds(4);
                EXPECT_TRUE(Failed());
                EXPECT_TRUE(task_->isTaskEnd);
                break;
            }
            EXPECT_EQ(caught, k + 1);
            EXPECT_EQ(task_->state, "diaoyu");
            EXPECT_EQ(Flat(task_->GetNowChatStr()), task_->getFishStr[k]);
            EXPECT_FALSE(task_->isTaskEnd) << "completion waits for the bubble";
            // Lets the bubble run out before the next cast; after the fifth catch this is also
            // when the task completes and the closing line appears.
            StepSeconds(4);
        }
        if (failAt < 0) {
            sawWin = true;
            EXPECT_EQ(Flat(task_->GetNowChatStr()), "嚯！够了够了，谢谢你");
            EXPECT_FALSE(Failed());
            EXPECT_TRUE(TakeReward("giver_6", *task_, 1, 1));
        } else if (failAt > 0) {
            sawLateFail = true;
            EXPECT_FALSE(TakeReward("giver_6", *task_, 1, 1));
        }
    }
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawLateFail);
}

}  // namespace
