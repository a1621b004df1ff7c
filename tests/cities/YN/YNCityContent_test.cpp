// The authored level row, texts and scene of YN, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cities/YN/ATBaseMananger_YN.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/YN/YNSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kPlain = 9;

TEST(YNCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(ynscene::kCityID);

    const std::map<int, std::string> want = {
        {0, "AT_IssueTask_BZX_YN"},   {1, "AT_IssueTask_JSZ_YN"},   {2, "AT_IssueTask_TD_YN"},
        {3, "AT_IssueTask_MYXJ_YN"},  {4, "AT_IssueTask_FYY_YN"},   {5, "AT_IssueTask_YQ_YN"},
        {6, "AT_IssueTask_LHHLS_YN"}, {7, "AT_IssueTask_JCZB_YN"},  {8, "AT_IssueTask_SL_YN"},
        {9, "AT_IssueTask"},          {10, "AT_IssueTask"},         {11, "AT_IssueTask"},
        {12, "AT_IssueTask"},         {13, "AT_IssueTask_DYTT_YN"}, {14, "AT_IssueTask"}};
    EXPECT_EQ(citycontent::SceneTaskTypes("YN"), want);
}

class YNScene : public ynscene::YNSceneTest {};

TEST_F(YNScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadShipped();
    ExpectTapTargetsInReach(40);
}

TEST_F(YNScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Finished({});
    LoadShipped();
    EXPECT_NE(dynamic_cast<ATBaseMananger_YN*>(Tasks()), nullptr);
    auto* task = Get<AT_IssueTask>(TaskPath(kPlain));
    ASSERT_TRUE(task);
    Ask(kPlain, 2.5);
    ASSERT_TRUE(task->isTaskTrigger);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(TapOn(Item(kPlain, i))) << i;
        StepSeconds(1);
    }
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(kPlain);
    EXPECT_TRUE(Taken(kPlain));
}

}  // namespace
