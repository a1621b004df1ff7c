// The authored level row, texts and scene of LS, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <typeinfo>

#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_IssueTask.h"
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
    Finished({});
    LoadShipped();
    ExpectTapTargetsInReach(40);
}

TEST_F(LSScene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {
    Finished({});
    LoadShipped();
    ASSERT_NE(Tasks(), nullptr);
    EXPECT_EQ(typeid(*Tasks()), typeid(ATBaseMananger)) << "Lhasa runs on the base task manager";
    auto* task = Get<AT_IssueTask>(TaskPath(10));
    ASSERT_TRUE(task);
    Ask(10, 2.5);
    ASSERT_TRUE(task->isTaskTrigger);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(TapOn(Item(10, i))) << i;
        StepSeconds(1);
    }
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(10);
    EXPECT_TRUE(Taken(10));
}

}  // namespace
