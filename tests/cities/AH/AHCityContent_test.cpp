// The authored level row, texts and scene of AH, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cities/AH/ATBaseMananger_AH.h"
#include "tests/cities/AH/AHSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(AHCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(ahscene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_IssueTask_WFSP_AH";
    want[1] = "AT_IssueTask_XZ_AH";
    want[3] = "AT_IssueTask_HM_AH";
    want[7] = "AT_IssueTask_LAGP_AH";
    want[10] = "AT_IssueTask_XZZZZ_AH";
    want[11] = "AT_TaskBase_TWWYJ_AH";
    want[12] = "AT_IssueTask_LSG_AH";
    want[13] = "AT_IssueTask_XZSJQ_AH";
    want[14] = "AT_IssueTask_YKSPZ_AH";
    EXPECT_EQ(citycontent::SceneTaskTypes("AH"), want);
}

class AHScene : public ahscene::AHSceneTest {};

TEST_F(AHScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    // Every place shown: slot 1's after slot 10, the quiz giver after slots 1-4.
    Visit({1, 2, 3, 4, 10});
    ExpectTapTargetsInReach(40);
}

TEST_F(AHScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    EXPECT_NE(dynamic_cast<ATBaseMananger_AH*>(Tasks()), nullptr);
    ExpectPlainFindPlays(2);
}

}  // namespace
