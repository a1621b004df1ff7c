// The authored level row, texts and scene of QH, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cities/QH/ATBaseMananger_QH.h"
#include "tests/cities/QH/QHSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(QHCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(qhscene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 10; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_IssueTask_HXCP_QH";
    want[1] = "AT_IssueTask_TYBMX_QH";
    want[2] = "AT_TaskBase_FCMX_QH";
    want[3] = "AT_IssueTask_SMZY_QH";
    want[4] = "AT_IssueTask_MCZ_QH";
    want[5] = "AT_IssueTask_JB_QH";
    want[6] = "AT_IssueTask_KLYYS_QH";
    want[7] = "AT_IssueTask_NBEJ_QH";
    want[8] = "AT_IssueTask_YHTK_QH";
    want[9] = "AT_IssueTask_RGTK_QH";
    EXPECT_EQ(citycontent::SceneTaskTypes("QH"), want);
}

class QHScene : public qhscene::QHSceneTest {};

TEST_F(QHScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(QHScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    EXPECT_NE(dynamic_cast<ATBaseMananger_QH*>(Tasks()), nullptr);
    ExpectPlainFindPlays(10);
}

}  // namespace
