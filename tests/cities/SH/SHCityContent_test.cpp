// The authored level row, texts and scene of SH, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level/tasks/ATBaseMananger.h"
#include "tests/cities/SH/SHSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(SHCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(shscene::kCityID);

    const std::map<int, std::string> want = {
        {0, "AT_IssueTask_YLYMP_SH"}, {1, "AT_IssueTask_SHRX_SH"},  {2, "AT_IssueTask_MB_SH"},
        {3, "AT_IssueTask_SHYD_SH"},  {4, "AT_IssueTask_SHCQ_SH"},  {5, "AT_IssueTask_SIXGOD_SH"},
        {6, "AT_IssueTask_LCP_SH"},   {7, "AT_IssueTask_JDHCB_SH"}, {8, "AT_IssueTask_HB_SH"},
        {9, "AT_IssueTask_QP_SH"},    {10, "AT_IssueTask_DFMZ_SH"}, {11, "AT_IssueTask"},
        {12, "AT_IssueTask"},         {13, "AT_IssueTask"},         {14, "AT_IssueTask"}};
    EXPECT_EQ(citycontent::SceneTaskTypes("SH"), want);
}

class SHScene : public shscene::SHSceneTest {};

TEST_F(SHScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(SHScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    EXPECT_EQ(Tasks()->TypeName(), "ATBaseMananger");
    ExpectPlainFindPlays(11);
}

}  // namespace
