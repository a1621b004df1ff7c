// Hangzhou's panel-less finds in the shipped scene, played by taps: the fish
// waits for the fisherman's three lines, the display keeps what was found,
// the bells' two events open the giverless find.
#include <gtest/gtest.h>

#include "cities/HZ/AT_IssueTask_HHYK_HZ.h"
#include "cities/HZ/AT_IssueTask_WNZL_HZ.h"
#include "cities/HZ/AT_TaskBase_LZJB_HZ.h"
#include "engine/core/Node.h"
#include "tests/cities/HZ/HZSceneFixture.h"

namespace {

// Plays three finds by taps, stepping time after each tap so that its reaction can run before the
// next check. Each test visits the scene, looks up its task by slot, meets what the items wait
// for, collects them and takes the reward. Slots 5 and 8 start with asking the giver, while slot 9
// opens through two bells and pays out through a souvenir.
class HZFinds : public hzscene::HZSceneTest {};

TEST_F(HZFinds, TheFishShowsOnlyAfterTheFishermansThirdLine) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_WNZL_HZ>(5);
    ASSERT_TRUE(task);
    Ask(5, 2.5);
    ASSERT_TRUE(task->isTaskTrigger);
    for (int line = 0; line < 3; ++line) {
        // The count must not be 10 before any of the three taps; it reaches 10 with the third
        // line, which lets the items be tapped.
        EXPECT_FALSE(task->clickCount == 10) << line;
        ASSERT_TRUE(TapOn("fisherman_5")) << line;
        StepSeconds(3.5);
    }
    EXPECT_EQ(task->clickCount, 10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(TapOn(Item(5, i))) << i;
        StepSeconds(1);
    }
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(5);
    EXPECT_TRUE(Taken(5));
}

TEST_F(HZFinds, TheBellsItemsTakeTapsOnlyAfterBothBellsRang) {
    Visit();
    auto* task = TaskAt<AT_TaskBase_LZJB_HZ>(9);
    ASSERT_TRUE(task);
    EXPECT_FALSE(TapOn(Item(9, 0)));
    ASSERT_TRUE(TapOn("bell_9_0"));
    StepSeconds(0.5);
    EXPECT_FALSE(TapOn(Item(9, 0)));
    ASSERT_TRUE(TapOn("bell_9_1"));
    StepSeconds(0.5);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(TapOn(Item(9, i))) << i;
        StepSeconds(1);
    }
    ASSERT_TRUE(TakeSouvenir(*task));
    StepSeconds(1);
    EXPECT_TRUE(Taken(9));
}

TEST_F(HZFinds, TheDisplaysFindsStayAtTheirPlaces) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_HHYK_HZ>(8);
    ASSERT_TRUE(task);
    Ask(8, 2.5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(TapOn(Item(8, i))) << i;
        StepSeconds(2);
    }
    EXPECT_TRUE(task->isTaskEnd);
    // Item i is compared with pos[i], so a find resting at another find's place fails too.
    for (int i = 0; i < 5; ++i) {
        engine::Node* item = At(Item(8, i) + "/main");
        ASSERT_TRUE(item && task->pos[i]) << i;
        EXPECT_NEAR(item->Position().x, task->pos[i]->Position().x, 0.01) << i;
        EXPECT_NEAR(item->Position().y, task->pos[i]->Position().y, 0.01) << i;
    }
    TakeReward(8);
    EXPECT_TRUE(Taken(8));
}

}  // namespace
