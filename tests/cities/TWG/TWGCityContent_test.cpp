// Tengwang pavilion's authored level row, texts and scene, read from the real
// content files: the task classes of the scene, the configuration row and
// the texts their code asks for must agree; every tap target rests where the
// camera brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/TWG/TWGSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 6;

TEST(TWGCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(kCity);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[13] = "AT_IssueTask_RCZB_TWG";
    want[14] = "AT_IssueTask_LWY_TWG";
    want[0] = "AT_IssueTask_JZ_TWG";
    want[1] = "AT_IssueTask_THYW_TWG";
    want[2] = "AT_IssueTask_ZNBF_TWG";
    want[3] = "AT_IssueTask_YLP_TWG";
    want[4] = "AT_TaskBase_GX_TWG";
    want[5] = "AT_IssueTask_NCCBH_TWG";
    want[6] = "AT_IssueTask_WZXB_TWG";
    want[7] = "AT_IssueTask_YFMBZ_TWG";
    want[8] = "AT_IssueTask_HHHHZ_TWG";
    want[9] = "AT_IssueTask_HRJZ_TWG";
    want[10] = "AT_IssueTask_NMJ_TWG";
    want[11] = "AT_IssueTask_LDMB_TWG";
    EXPECT_EQ(citycontent::SceneTaskTypes("TWG"), want);
}

class TWGSceneReach : public twgscene::TWGSceneTest {};

TEST_F(TWGSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadTWG();
    ExpectTapTargetsInReach(40);
}

}  // namespace
