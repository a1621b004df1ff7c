/*
 * Plays the loaded Sanya scene to check what a visit shows and when two of its tasks finish. Slots
 * 4 and 14 depend on slot 12's saved souvenir flag as it stood when LoadSY ran, so those tests
 * write the flag and then load. The castle and awning tests start from an empty save and work by
 * taps, with the awning's fade sampled between time steps.
 */
#include "cities/SY/ATMananger_SY.h"

#include <gtest/gtest.h>

#include <vector>

#include "cities/SY/AT_Task_14_ShadePeng.h"
#include "cities/SY/AT_Task_8Castle_SY.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/cities/SY/SYSceneFixture.h"

namespace {

using syscene::SYSceneTest;

class ATMananger_SYTest : public SYSceneTest {};

TEST_F(ATMananger_SYTest, SlotsFourAndFourteenWaitForSlotTwelvesSouvenir) {
    struct Case {
        const char* name;
        std::vector<int> finished;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"a new player", {}, false},
        {"their own souvenirs taken, twelve not", {4, 14}, false},
        {"twelve taken", {12}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Finished({});
        // The flags go into the save data before LoadSY, because a flag set during a visit changes
        // nothing until the next load.
        for (int s : c.finished) data_->BaseIDGetLevelData(1)->souvenirIsGet.at(s) = true;
        LoadSY();
        EXPECT_EQ(ShownAt("task_4/giver_4"), c.shown);
        EXPECT_EQ(ShownAt("task_14/SY_LanZhuang"), c.shown);
        EXPECT_TRUE(ShownAt("giver_12")) << "the other slots are there";
    }
}

TEST_F(ATMananger_SYTest, TakingTwelveDuringTheVisitBringsThemInOnlyNextVisit) {
    Finished({});
    LoadSY();
    data_->BaseIDGetLevelData(1)->souvenirIsGet.at(12) = true;
    StepSeconds(1);
    EXPECT_FALSE(ShownAt("task_4/giver_4"));
    LoadSY();
    EXPECT_TRUE(ShownAt("task_4/giver_4"));
}

TEST_F(ATMananger_SYTest, TheSandCastleIsDoneWithTheFirstBucket) {
    Finished({});
    LoadSY();
    auto* castle = Get<AT_Task_8Castle_SY>("task_8");
    ASSERT_TRUE(castle);
    // The castle asks for a setCount of 2, yet one bucket ends it: nowCount is still 1 when
    // isTaskEnd turns true.
    ASSERT_EQ(castle->setCount, 2);
    Tap("giver_8");
    ASSERT_TRUE(castle->isTaskTrigger);
    Tap("item_8_1");
    EXPECT_TRUE(castle->isTaskEnd);
    EXPECT_EQ(castle->nowCount, 1);
}

TEST_F(ATMananger_SYTest, TheAwningFadesOnceAndThenLetsTheKiteBeTapped) {
    Finished({});
    LoadSY();
    auto* awning = Get<AT_Task_14_ShadePeng>("SY_ZheYangPeng");
    ASSERT_TRUE(awning);
    ::ElementContent* content = awning->elemnt_chepeng.Get();
    ASSERT_TRUE(content);
    Tap("SY_ZheYangPeng");
    EXPECT_FALSE(content->isOpenClick) << "off before the fade";
    StepSeconds(0.4);
    // Alpha is kept from 0.4 s into the fade, before the second tap. The further 0.45 s makes 0.85
    // s in all, enough for the fade to end.
    const float halfway = content->SprteR()->color.a;
    Tap("SY_ZheYangPeng");  // nothing more
    StepSeconds(0.45);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_FLOAT_EQ(content->SprteR()->color.a, 0.0f);
    EXPECT_FALSE(content->Box2D()->Enabled()) << "the box goes when the fade ends";
}

}  // namespace
