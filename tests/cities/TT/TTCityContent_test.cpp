// The rice terraces's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/TT/TTSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 12;

TEST(TTCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(kCity);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_IssueTask_XQ_TT";
    want[1] = "AT_IssueTask_DMCH_TT";
    want[10] = "AT_IssueTask_MB_TT";
    want[7] = "AT_IssueTask_YSHS_TT";
    want[8] = "AT_IssueTask_BHBD_TT";
    want[12] = "AT_IssueTask_NXT_TT";
    want[13] = "AT_IssueTask_ZZBX_TT";
    want[14] = "AT_IssueTask_HCDMB_TT";
    want[3] = "AT_IssueTask_ZJ_TT";
    want[4] = "AT_IssueTask_ZZWW_TT";
    want[5] = "AT_IssueTask_ZZTG_TT";
    want[2] = "AT_BaseTask_LSHY_TT";
    want[6] = "AT_BaseTask_GHS_TT";
    want[9] = "AT_IssueTask_WL_TT";
    want[11] = "AT_IssueTask_DHG_TT";
    EXPECT_EQ(citycontent::SceneTaskTypes("TT"), want);
}

class TTSceneReach : public ttscene::TTSceneTest {};

TEST_F(TTSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadTT();
    ExpectTapTargetsInReach(40);
}

}  // namespace
