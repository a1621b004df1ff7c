// Beijing's authored level row, texts and scene, read from the real
// content files: the task classes of the scene, the configuration row and
// the texts their code asks for must agree; every tap target rests where the
// camera brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/BJ/BJSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 7;

TEST(BJCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(kCity);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[3] = "AT_IssueTask_BJZT_BJ";
    want[6] = "AT_IssueTask_BJMRL_BJ";
    want[8] = "AT_IssueTask_WMZJD_BJ";
    want[0] = "AT_IssueTask_JJLP_BJ";
    want[2] = "AT_IssueTask_SHHH_BJ";
    want[5] = "AT_IssueTask_YYNN_BJ";
    want[10] = "AT_IssueTask_GD_BJ";
    want[1] = "AT_IssueTask_JTL_BJ";
    want[4] = "AT_IssueTask_SYRTG_BJ";
    want[9] = "AT_IssueTask_LYBB_BJ";
    want[12] = "AT_IssueTask_ZLYYY_BJ";
    want[7] = "AT_IssueTask_LBJBX_BJ";
    EXPECT_EQ(citycontent::SceneTaskTypes("BJ"), want);
}

class BJSceneReach : public bjscene::BJSceneTest {};

TEST_F(BJSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadBJ();
    ExpectTapTargetsInReach(40);
}

}  // namespace
