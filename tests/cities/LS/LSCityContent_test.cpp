// The authored level row, texts and scene of LS, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <typeinfo>

#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/LS/LSSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(LSCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(lsscene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    EXPECT_EQ(citycontent::SceneTaskTypes("LS"), want);
}

class LSScene : public lsscene::LSSceneTest {};

TEST_F(LSScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadShipped();
    ExpectTapTargetsInReach(40);
}

TEST_F(LSScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Finished({});
    LoadShipped();
    ASSERT_NE(Tasks(), nullptr);
    EXPECT_EQ(typeid(*Tasks()), typeid(ATBaseMananger)) << "Lhasa runs on the base task manager";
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
