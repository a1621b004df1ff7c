// Yuchang tulou's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/YCL/YCLSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 8;

TEST(YCLCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(kCity);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_IssueTask_YZ_YCL";
    want[1] = "AT_IssueTask_JZY_YCL";
    want[2] = "AT_IssueTask_FZZS_YCL";
    want[3] = "AT_IssueTask_ZZMOT_YCL";
    want[4] = "AT_IssueTask_BDXO_YCL";
    want[5] = "AT_issueTask_HAY_YCL";
    want[6] = "AT_IssueTask_LCY_YCL";
    want[7] = "AT_IssueTask_TTQQ_YCL";
    want[8] = "AT_IssueTask_HASD_YCL";
    want[9] = "AT_IssueTask_XMZX_YCL";
    want[10] = "AT_IssueTask_YCQL_YCL";
    want[11] = "AT_IssueTask_RMH_YCL";
    want[13] = "AT_IssueTask_HPJB_YCL";
    EXPECT_EQ(citycontent::SceneTaskTypes("YCL"), want);
}

class YCLSceneReach : public yclscene::YCLSceneTest {};

TEST_F(YCLSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadYCL();
    ExpectTapTargetsInReach(40);
}

}  // namespace
