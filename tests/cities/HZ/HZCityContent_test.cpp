// The authored level row, texts and scene of HZ, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the framework's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>

#include "level/tasks/ATBaseMananger.h"
#include "tests/cities/HZ/HZSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(HZCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(hzscene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_IssueTask_FBTK_HZ";
    want[1] = "AT_IssueTask_DJJ_HZ";
    want[2] = "AT_TaskBase_BQLJS_HZ";
    want[3] = "AT_IssueTask_LP_HZ";
    want[4] = "AT_IssueTask_LFTMX_HZ";
    want[5] = "AT_IssueTask_WNZL_HZ";
    want[6] = "AT_TaskBase_SCBGL_HZ";
    want[7] = "AT_IssueTask_DJJS_HZ";
    want[8] = "AT_IssueTask_HHYK_HZ";
    want[9] = "AT_TaskBase_LZJB_HZ";
    EXPECT_EQ(citycontent::SceneTaskTypes("HZ"), want);
}

class HZScene : public hzscene::HZSceneTest {};

TEST_F(HZScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(HZScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    ASSERT_TRUE(Tasks());
    EXPECT_EQ(typeid(*Tasks()), typeid(ATBaseMananger));
    ExpectPlainFindPlays(10);
}

}  // namespace
