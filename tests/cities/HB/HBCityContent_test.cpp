// The authored level row, texts and scene of HB, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's managers; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cities/HB/ATBaseMananger_HB.h"
#include "cities/HB/LevelSceneMananger_HB.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/HB/HBSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(HBCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(hbscene::kCityID);

    std::map<int, std::string> want = {
        {0, "AT_TaskBase_SC_HB"},     {1, "AT_IssueTask_LHDG_HB"}, {2, "AT_TaskBase_XXBH_HB"},
        {3, "AT_IssueTask_TJQHZ_HB"}, {4, "AT_IssueTask_GTHT_HB"}, {5, "AT_IssueTask_NJSHT_HB"},
        {6, "AT_IssueTask_FGJX_HB"},  {7, "AT_IssueTask_HPDX_HB"}, {14, "AT_IssueTask_ZZNL_HB"}};
    for (int slot = 8; slot <= 13; ++slot) want[slot] = "AT_IssueTask";
    EXPECT_EQ(citycontent::SceneTaskTypes("HB"), want);
}

class HBScene : public hbscene::HBSceneTest {};

TEST_F(HBScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(HBScene, APlainFindIsAskedFoundAndRewardedOnTheCitysManagers) {
    Visit();
    EXPECT_NE(dynamic_cast<ATBaseMananger_HB*>(Tasks()), nullptr);
    EXPECT_NE(dynamic_cast<LevelSceneMananger_HB*>(LevelSceneMananger::Instance()), nullptr);
    auto* task = TaskAt<AT_IssueTask>(8);
    ASSERT_TRUE(task);
    Ask(8, 2.5);
    ASSERT_TRUE(task->isTaskTrigger);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(TapOn(Item(8, i))) << i;
        StepSeconds(1);
    }
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(8);
    EXPECT_TRUE(Taken(8));
}

}  // namespace
