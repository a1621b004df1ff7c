// What Suzhou's task manager sets up at load from the souvenir flags: the
// path puzzle's giver, the slot-8 giver's later line and the fountain.
#include "cities/SZ/ATBaseMananger_SZ.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "cities/SZ/SZ_AT08.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/SZ/SZSceneFixture.h"

namespace {

// Holds slot 8's giver, whose line and bubble show what the manager decided at load.
class SZManagerTest : public szscene::SZSceneTest {
protected:
    // The finished slots go in with the visit because the manager reads them while loading. The
    // cast makes sure that the scene really runs Suzhou's own manager.
    void Load(std::initializer_list<int> finished) {
        Visit(finished);
        ASSERT_TRUE(dynamic_cast<ATBaseMananger_SZ*>(Tasks()));
        giver8_ = Get<AT_TriggerElement>(Giver(8));
        ASSERT_TRUE(giver8_);
    }
    AT_TriggerElement* giver8_ = nullptr;
};

TEST_F(SZManagerTest, AVisitAfterSlotEightsSouvenirShowsThePathGiverAndHearsTheLaterLine) {
    Load({8});
    EXPECT_TRUE(ShownAt(Giver(3)));
    EXPECT_EQ(giver8_->chatStr, Text(SZ_AT08::kLaterLineID));
    // Two missing texts would also compare as equal, so the line must have content.
    EXPECT_FALSE(Text(SZ_AT08::kLaterLineID).empty());
    EXPECT_TRUE(giver8_->isShowingChat) << "said as the level starts";
    EXPECT_FALSE(ShownAt("fountain_5"));
}

TEST_F(SZManagerTest, SlotEightTakenDuringTheVisitChangesNothingUntilTheNext) {
    Load({});
    EXPECT_FALSE(ShownAt(Giver(3)));
    EXPECT_NE(giver8_->chatStr, Text(SZ_AT08::kLaterLineID));
    Ask(8, 0.5);
    // Takes slot 8's three items one by one, after which its giver holds out the reward box.
    // Taking that reward in mid-visit is what must leave the path giver hidden.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TapOn(Item(8, i)));
        StepSeconds(0.5);
    }
    ASSERT_TRUE(StepUntil([&] { return BoxOn(Giver(8)); }, 5));
    auto* task = TaskAt<SZ_AT08>(8);
    ASSERT_TRUE(task && TakeReward(Giver(8), *task));
    StepSeconds(1);
    EXPECT_FALSE(ShownAt(Giver(3))) << "the flags are read at load only";
    EXPECT_NE(giver8_->chatStr, Text(SZ_AT08::kLaterLineID));
}

TEST_F(SZManagerTest, AVisitAfterSlotFivesSouvenirShowsTheFountainFromTheStart) {
    Load({5});
    EXPECT_TRUE(ShownAt("fountain_5"));
    // Slot 5's flag brings out the fountain but not the path giver, which hangs on slot 8.
    EXPECT_FALSE(ShownAt(Giver(3)));
}

}  // namespace
