// The authored level row, texts and scene of Macao, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level/tasks/ATBaseMananger.h"
#include "tests/cities/Macao/MacaoSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(MacaoCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(macaoscene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "At_00_Macao";
    want[2] = "At_02_Macao";
    want[3] = "At_03_Macao";
    want[5] = "At_05_Macao";
    for (int slot = 8; slot <= 14; ++slot)
        want[slot] = (slot < 10 ? "At_0" : "At_") + std::to_string(slot) + "_Macao";
    EXPECT_EQ(citycontent::SceneTaskTypes("Macao"), want);
}

class MacaoScene : public macaoscene::MacaoSceneTest {};

TEST_F(MacaoScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(MacaoScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    EXPECT_NE(dynamic_cast<ATBaseMananger*>(Tasks()), nullptr);
    ExpectPlainFindPlays(1);
}

}  // namespace
