// Huangguoshu waterfall's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/HGSPB/HGSPBSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 9;

TEST(HGSPBCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(kCity);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_IssueTask_LS_HGSPB";
    want[1] = "AT_BaseTask_CMS_HGSPB";
    want[4] = "AT_IssueTask_MZWW_HGSPB";
    want[6] = "AT_IssueTask_KLNL_HGSPB";
    want[8] = "AT_BaseTask_LHCTX_HGSPB";
    want[11] = "AT_IssueTask_YPXD_HGSPB";
    want[13] = "AT_IssueTask_JMJZ_HGSPB";
    want[14] = "AT_IssueTask_ZBB_HGSPB";
    want[2] = "AT_BaseTask_XS_HGSPB";
    want[9] = "AT_BaseTask_GC_HGSPB";
    want[10] = "AT_IssueTask_MZJZ_HGSPB";
    want[3] = "AT_IssueTask_YH_HGSPB";
    want[5] = "AT_IssueTask_ASLR_HGSPB";
    want[7] = "AT_IssueTask_BJH_New_HGSPB";
    want[12] = "AT_IssueTask_JC_HGSPB";
    EXPECT_EQ(citycontent::SceneTaskTypes("HGSPB"), want);
}

class HGSPBSceneReach : public hgspbscene::HGSPBSceneTest {};

TEST_F(HGSPBSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadHGSPB();
    ExpectTapTargetsInReach(40);
}

}  // namespace
