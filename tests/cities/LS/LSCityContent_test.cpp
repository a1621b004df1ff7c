// The authored level row, texts and scene of LS, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <typeinfo>

#include "level/tasks/ATBaseMananger.h"
#include "tests/cities/LS/LSSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(LSCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(lsscene::kCityID);

    std::map<int, std::string> want{{0, "AT_Issue_FoXiangShouBan"}, {1, "AT_Issue_ZangXiang"},
                                    {2, "AT_Issue_YouSuTong"},      {3, "AT_Issue_WuZeiJinQi"},
                                    {4, "AT_Base_XiZangBiYanHu"},   {5, "AT_Issue_GaWuHe"},
                                    {6, "AT_Issue_TianZhu"},        {7, "AT_Issue_ZhuoMaDao"},
                                    {8, "AT_Issue_SheXiang"},       {9, "AT_Issue_ZhaNangPuLu"}};
    for (int slot = 10; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    EXPECT_EQ(citycontent::SceneTaskTypes("LS"), want);
}

class LSScene : public lsscene::LSSceneTest {};

TEST_F(LSScene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

TEST_F(LSScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Visit();
    ASSERT_NE(Tasks(), nullptr);
    EXPECT_EQ(typeid(*Tasks()), typeid(ATBaseMananger)) << "Lhasa runs on the base task manager";
    ExpectPlainFindPlays(10);
}

}  // namespace
