// The authored level row, texts and scene of TW, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cities/TW/LevelSceneMananger_TW.h"
#include "tests/cities/TW/TWSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(TWCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(twscene::kCityID);

    const std::map<int, std::string> want = {
        {0, "AT_Task0_HHMPG_TW"}, {1, "AT_Task1_SJGL_TW"},   {2, "AT_Task2_WWZHB_TW"},
        {3, "AT_Task3_DJCB_TW"},  {4, "AT_Task4_GYHL_TW"},   {5, "AT_Task5_EZJZW_TW"},
        {6, "AT_Task6_OXJYD_TW"}, {7, "AT_Task7_F4HB_TW"},   {8, "AT_IssueTask"},
        {9, "AT_Task9_SGEH_TW"},  {10, "AT_Task10_PCMX_TW"}, {11, "AT_Task11_NHJC_TW"},
        {12, "AT_Task12_ZDL_TW"}, {13, "AT_IssueTask"},      {14, "AT_Task14_ZJYB_TW"}};
    EXPECT_EQ(citycontent::SceneTaskTypes("TW"), want);
}

class TWScene : public twscene::TWSceneTest {};

TEST_F(TWScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(TWScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    EXPECT_NE(dynamic_cast<LevelSceneMananger_TW*>(LevelSceneMananger::Instance()), nullptr);
    ExpectPlainFindPlays(8);
}

}  // namespace
