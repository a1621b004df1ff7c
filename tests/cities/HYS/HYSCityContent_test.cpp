// Xinjiang's authored level row, texts and scene, read from the real
// content files: the task classes of the scene, the configuration row and
// the texts their code asks for must agree; every tap target rests where the
// camera brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/HYS/HYSSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 11;

TEST(HYSCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(kCity);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[3] = "AT_IssueTask_ADLSC_HYS";
    want[4] = "AT_IssueTask_SMYP_HYS";
    want[5] = "AT_IssueTask_YMS_HYS";
    want[0] = "AT_IssueTask_CJBBT_HYS";
    want[1] = "AT_IssueTask_TSGHM_HYS";
    want[2] = "AT_IssueTask_KSTT_HYS";
    want[6] = "AT_IssueTask_BJSMX_HYS";
    want[7] = "AT_IssueTask_HTMY_HYS";
    want[8] = "AT_IssueTask_MZLT_HYS";
    want[10] = "AT_IssueTask_XJDT_HYS";
    want[11] = "AT_IssueTask_YJSXD_HYS";
    want[12] = "AT_IssueTask_TBE_HYS";
    EXPECT_EQ(citycontent::SceneTaskTypes("HYS"), want);
}

class HYSSceneReach : public hysscene::HYSSceneTest {};

TEST_F(HYSSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadHYS();
    ExpectTapTargetsInReach(40);
}

}  // namespace
