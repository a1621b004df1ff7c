// The authored level row, texts and scene of HB, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cities/HB/ATBaseMananger_HB.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/HB/HBSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(HBCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(hbscene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    EXPECT_EQ(citycontent::SceneTaskTypes("HB"), want);
}

class HBScene : public hbscene::HBSceneTest {};

TEST_F(HBScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadShipped();
    ExpectTapTargetsInReach(40);
}

TEST_F(HBScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Finished({});
    LoadShipped();
    EXPECT_NE(dynamic_cast<ATBaseMananger_HB*>(Tasks()), nullptr);
    auto* task = Get<AT_IssueTask>(TaskPath(0));
    ASSERT_TRUE(task);
    Ask(0, 2.5);
    ASSERT_TRUE(task->isTaskTrigger);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(TapOn(Item(0, i))) << i;
        StepSeconds(1);
    }
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(0);
    EXPECT_TRUE(Taken(0));
}

}  // namespace
