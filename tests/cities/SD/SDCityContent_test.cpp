// Shandong's authored level row, texts and scene, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the framework's task manager; every tap
// target rests where the camera brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level/tasks/ATBaseMananger.h"
#include "tests/cities/SD/SDSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(SDCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(sdscene::kCityID);

    std::map<int, std::string> want = {
        {0, "AT_IssueTask_LFYZS_SD"}, {1, "AT_IssueTask_SGSCL_SD"}, {2, "AT_IssueTask_SGAJG_SD"},
        {3, "AT_IssueTask_LZZY_SD"},  {4, "AT_IssueTask_PD_SD"},    {5, "AT_IssueTask_SDQSP_SD"},
        {6, "AT_IssueTask_SHLCB_SD"}, {7, "AT_IssueTask_JDJZ_SD"},  {8, "AT_IssueTask_YYHS_SD"},
        {9, "AT_IssueTask_FLTT_SD"},  {10, "AT_IssueTask_WQGJ_SD"}, {11, "AT_IssueTask"},
        {12, "AT_TaskBase"},          {13, "AT_IssueTask"},         {14, "AT_IssueTask"}};
    EXPECT_EQ(citycontent::SceneTaskTypes("SD"), want);
}

class SDScene : public sdscene::SDSceneTest {};

TEST_F(SDScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(80);
    EXPECT_EQ(typeid(*Tasks()), typeid(ATBaseMananger))
        << "Shandong has no task manager of its own";
}

}  // namespace
