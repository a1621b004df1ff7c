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
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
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
    ExpectPlainFindPlays(0);
}

}  // namespace
