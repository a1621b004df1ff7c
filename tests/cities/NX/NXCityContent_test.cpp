// The authored level row, texts and scene of NX, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cities/NX/ATBaseManager_NX.h"
#include "tests/cities/NX/NXSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(NXCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(nxscene::kCityID);

    const std::map<int, std::string> want{
        {0, "AT_IssueTask_TYQP_NX"},   {1, "AT_IssueTask_DJJB_NX"},  {2, "AT_IssueTask_HLPY_NX"},
        {3, "AT_IssueTask_JMMO_NX"},   {4, "AT_IssueTask_YGZ_NX"},   {5, "AT_IssueTask_JXYRG_NX"},
        {6, "AT_IssueTask_ZXSL_NX"},   {7, "AT_IssueTask_YXLP_NX"},  {8, "AT_IssueTask_KZYHQ_NX"},
        {9, "AT_IssueTask_YZGQJ_NX"},  {10, "AT_IssueTask_LSD_NX"},  {11, "AT_IssueTask_HNZ_NX"},
        {12, "AT_IssueTask_LMKZT_NX"}, {13, "AT_IssueTask_MXDB_NX"}, {14, "AT_IssueTask"}};
    EXPECT_EQ(citycontent::SceneTaskTypes("NX"), want);
}

class NXScene : public nxscene::NXSceneTest {};

TEST_F(NXScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(NXScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    EXPECT_NE(dynamic_cast<ATBaseManager_NX*>(Tasks()), nullptr);
    ExpectPlainFindPlays(14);
}

}  // namespace
