// Chongqing's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/CQ/CQSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(CQCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(cqscene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_IssueTask_JGGG_CQ";
    want[1] = "AT_IssueTask_SSQQ_CQ";
    want[2] = "AT_IssueTask_LPZLH_CQ";
    want[3] = "AT_IssueTask_JFBMX_CQ";
    want[4] = "AT_IssueTask_LSWO_CQ";
    want[5] = "AT_IssueTask_JCP_CQ";
    want[6] = "AT_IssueTask_HLZ_CQ";
    want[7] = "AT_IssueTask_SKMX_CQ";
    want[8] = "AT_IssueTask_LJXZ_CQ";
    EXPECT_EQ(citycontent::SceneTaskTypes("CQ"), want);
}

class CQSceneReach : public cqscene::CQSceneTest {};

TEST_F(CQSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

}  // namespace
