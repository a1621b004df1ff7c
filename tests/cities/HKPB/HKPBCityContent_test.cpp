// The authored level row, texts and scene of HKPB, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/HKPB/HKPBSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(HKPBCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(hkpbscene::kCityID);

    const std::map<int, std::string> want = {
        {0, "AT_Issue_QL_HKPB"},    {1, "AT_Issue_PHTMX_HKPB"}, {2, "AT_Issue_ZQ_HKPB"},
        {3, "AT_Issue_HT_HKPB"},    {4, "AT_Issue_LJ_HKPB"},    {5, "AT_Issue_RZZS_HKPB"},
        {6, "AT_Issue_LJJLH_HKPB"}, {7, "AT_Issue_BS_HKPB"},    {8, "AT_Issue_CLXP_HKPB"},
        {9, "AT_Issue_SGXR_HKPB"},  {10, "AT_Issue_HYSQ_HKPB"}, {11, "AT_IssueTask"},
        {12, "AT_IssueTask"},       {13, "AT_IssueTask"},       {14, "AT_IssueTask"}};
    EXPECT_EQ(citycontent::SceneTaskTypes("HKPB"), want);
}

class HKPBScene : public hkpbscene::HKPBSceneTest {};

TEST_F(HKPBScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(HKPBScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    EXPECT_NE(Tasks(), nullptr);
    auto* task = TaskAt<AT_IssueTask>(11);
    ASSERT_TRUE(task);
    Ask(11, 2.5);
    ASSERT_TRUE(task->isTaskTrigger);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(TapOn(Item(11, i))) << i;
        StepSeconds(1);
    }
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(11);
    EXPECT_TRUE(Taken(11));
}

}  // namespace
