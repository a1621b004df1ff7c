// The authored level row, texts and scene of JL, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cities/JL/ATBaseMananger_JL.h"
#include "tests/cities/JL/JLSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(JLCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(jlscene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    EXPECT_EQ(citycontent::SceneTaskTypes("JL"), want);
}

class JLScene : public jlscene::JLSceneTest {};

TEST_F(JLScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(JLScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    EXPECT_NE(dynamic_cast<ATBaseMananger_JL*>(Tasks()), nullptr);
    ExpectPlainFindPlays(0);
}

}  // namespace
